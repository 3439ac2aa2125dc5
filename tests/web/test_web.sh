#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build's tests, after make web:
# 1. the calculation's tests and the number differential under node, on the WebAssembly build;
# 2. the differential's figures and digests, which must be the native build's, line for line;
# 3. the browser test (tests/web/browser_test.mjs) in the machine's Chromium, against the Linux
#    renderings of the same fonts, made here by tools/screenshot; its screenshots go to
#    build/web-screenshots/;
# 4. Form1 at desktop zoom, on a small phone and through a pinch against the same renderings
#    (tests/web/scale_test.mjs).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
jobs=${JOBS:-$(nproc)}

echo "== the calculation's tests and the number differential, WebAssembly under node"
scripts/cross/with_qt.sh wasm -- ctest --preset web --parallel "$jobs"

echo "== the number differential, WebAssembly against native"
cmake --preset web-reference >/dev/null
cmake --build --preset web-reference
native=$(build/web-reference/fuzz/ellittico_number_differential)
wasm=$(scripts/cross/with_qt.sh wasm -- sh -c 'node --no-experimental-fetch build/web/fuzz/ellittico_number_differential.js')
printf 'native: %s\n' "$native" | sed '2,$s/^/        /'
printf 'wasm:   %s\n' "$wasm" | sed '2,$s/^/        /'
if [ "$native" != "$wasm" ]; then
    echo "error: the WebAssembly build reads or writes a number text otherwise than the native one" >&2
    exit 1
fi

echo "== the site's licences"
# Every text the program carries the licence of: its own, its faces', and Qt's with the code Qt
# builds in (the Qt it was built on names them).
qt_licences=$(scripts/cross/with_qt.sh wasm -- sh -c 'echo "$ELLITTICO_QT_WASM/licences"')
for licence in LICENSE bundled_fonts_notice.txt fonts-liberation2.copyright fonts-dejavu-extra.copyright \
    $(cd "$qt_licences" && ls -- *.txt *.copyright); do
    [ -s "build/web/site/licences/$licence" ] ||
        { echo "error: the site lacks licences/$licence" >&2; exit 1; }
done
echo "every licence is there: $(ls build/web/site/licences | wc -l) files"

echo "== the browser test"
renderings=build/web-reference/renderings
screenshot=build/web-reference/tools/screenshot/ellittico_screenshot
rm -rf "$renderings"
render() {
    locale=$1
    name=$2
    shift 2
    LC_ALL=$locale QT_QPA_PLATFORM=offscreen "$screenshot" "$@" "$renderings/$name" >/dev/null 2>&1 ||
        { echo "error: tools/screenshot could not render $name" >&2; exit 1; }
}
render it_IT.UTF-8 start
render it_IT.UTF-8 calc-it --calculate
render en_US.UTF-8 calc-en --calculate
render it_IT.UTF-8 typed-it --cutoff 7,1 --attenuation 40 --impedance 75 --calculate
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/browser_test.mjs build/web/site build/web/bare-site "$renderings" build/web-screenshots

echo "== Form1 at the scales of zoom, a phone and a pinch"
node tests/web/scale_test.mjs build/web/site "$renderings" build/web-screenshots
