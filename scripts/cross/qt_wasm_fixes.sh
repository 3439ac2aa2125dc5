#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fixes to Qt 6.4's WebAssembly platform, made on Debian's source before Qt for wasm is built
# (scripts/cross/build_qt.sh keys its cache by this file too). Each is checked, so that a source
# where it no longer applies stops the build instead of building without it.
#   scripts/cross/qt_wasm_fixes.sh QT_SOURCE_DIR
set -eu
src=$1

# A maximised window's title bar draws no restore button, though the button is there to be
# clicked: the drawing tests the window's flags, not its state, for "maximised" and "minimised".
compositor="$src/src/plugins/platforms/wasm/qwasmcompositor.cpp"
sed -i -e 's/(tb\.flags & Qt::WindowMinimized)/(tb.state \& Qt::WindowMinimized)/' \
    -e 's/(tb\.flags & Qt::WindowMaximized)/(tb.state \& Qt::WindowMaximized)/' "$compositor"
if grep -q 'tb\.flags & Qt::WindowM[ai][xn]imized' "$compositor" ||
    [ "$(grep -c 'tb\.state & Qt::WindowM[ai][xn]imized)' "$compositor")" -lt 2 ]; then
    echo "error: the title bar's restore button could not be fixed in $compositor" >&2
    exit 1
fi

# A pinch changes the device pixel ratio, which Qt takes as the visual viewport's scale times the
# window's: the backing store is made again at each step, and below a ratio of 1 the painter
# draws unscaled into it. The ratio stays the window's, and at least 1: the canvas is drawn at a
# scale Qt draws right, and the page scales it, crisply, as it zooms.
screen="$src/src/plugins/platforms/wasm/qwasmscreen.cpp"
sed -i -e 's/double effectiveDevicePixelRatio = std::min(dpr \* scale, dpr);/double effectiveDevicePixelRatio = std::max(dpr, 1.0); Q_UNUSED(scale);/' "$screen"
if ! grep -q 'double effectiveDevicePixelRatio = std::max(dpr, 1.0); Q_UNUSED(scale);' "$screen"; then
    echo "error: the device pixel ratio could not be kept at the window's in $screen" >&2
    exit 1
fi

# A texture made again (a window resized) is filled from QImage, converted to RGBA, while every
# later update is the image's own BGRA and the compositor swaps red and blue back: what is not
# updated at once shows red and blue swapped. The whole image goes in as the updates do.
store="$src/src/plugins/platforms/wasm/qwasmbackingstore.cpp"
perl -0pi -e 's/(\n    if \(!m_texture->isCreated\(\)\) \{\n)/\n    const bool wholeImage = !m_texture->isCreated();$1/; s/(\n    m_texture->bind\(\);\n)/$1    if (wholeImage)\n        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_image.width(), m_image.height(), GL_RGBA,\n                        GL_UNSIGNED_BYTE, m_image.constBits());\n/' "$store"
if [ "$(grep -c 'wholeImage' "$store")" -ne 2 ]; then
    echo "error: the texture made again could not be filled as its updates are in $store" >&2
    exit 1
fi

# Every byte of the platform's own faces is downloaded: of the three, the program, which carries
# its faces, keeps DejaVu Sans alone, the fallback for a character its faces lack, reduced to the
# letters and signs of the languages written in Latin, Greek and Cyrillic letters and the common
# symbols (its licence lets a changed face keep its name). Bitstream Vera Sans is the face DejaVu
# Sans grew from, with fewer characters; the monospaced face is never asked for.
plugin="$src/src/plugins/platforms/wasm"
sed -i -e '/3rdparty\/wasm\/Vera\.ttf"/d' -e '/3rdparty\/wasm\/DejaVuSansMono\.ttf"/d' "$plugin/CMakeLists.txt"
sed -i -e '/QStringLiteral(":\/fonts\/DejaVuSansMono\.ttf"),/d' -e '/QStringLiteral(":\/fonts\/Vera\.ttf"),/d' \
    -e 's/wasmFallbackFonts\[\] = { "Bitstream Vera Sans", "DejaVu Sans" };/wasmFallbackFonts[] = { "DejaVu Sans" };/' \
    -e 's/return QFont("Bitstream Vera Sans"_L1);/return QFont("DejaVu Sans"_L1);/' "$plugin/qwasmfontdatabase.cpp"
if grep -q 'Vera\.ttf\|DejaVuSansMono\.ttf' "$plugin/CMakeLists.txt" "$plugin/qwasmfontdatabase.cpp" ||
    grep -q 'Bitstream Vera Sans' "$plugin/qwasmfontdatabase.cpp" ||
    ! grep -q 'wasm/DejaVuSans\.ttf"' "$plugin/CMakeLists.txt" ||
    ! grep -q 'QStringLiteral(":/fonts/DejaVuSans\.ttf"),' "$plugin/qwasmfontdatabase.cpp"; then
    echo "error: the platform's faces could not be reduced to DejaVu Sans in $plugin" >&2
    exit 1
fi
fallback="$src/src/3rdparty/wasm/DejaVuSans.ttf"
command -v pyftsubset >/dev/null || { echo "error: pyftsubset is missing: install fonttools" >&2; exit 1; }
pyftsubset "$fallback" \
    --unicodes=U+0000-052F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-218F,U+2190-21FF,U+2200-22FF,U+2500-25FF,U+FB00-FB06,U+FFFD \
    '--layout-features=*' '--name-IDs=*' '--name-languages=*' --notdef-outline --drop-tables+=FFTM \
    --output-file="$fallback.reduced"
mv "$fallback.reduced" "$fallback"
