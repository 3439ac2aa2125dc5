// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/picture_files.h"

#include "tools/asset_generator/standard_palette.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>

namespace asset_generator {

namespace {

// Encodes images in memory as BMP, ICO, ICNS and PNG, and puts the bytes on disk. The BMPs and the
// 4-bit icon bitmaps share the little-endian writers, the row padding and the info header, while
// ICNS entries and the large ICO entries wrap complete PNGs from pngBytes. The containers encode
// their entries before writing the sizes that describe them. Where an encoder can fail it returns
// an empty array, and a container with one such entry comes out empty as a whole.
constexpr int dotsPerMetre = 3780; // 96 dots per inch

// Low byte first, as the BMP and ICO formats require.
void putU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void putU32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xff));
}

// The icns container is big-endian, unlike the Windows formats.
void putU32BigEndian(QByteArray& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((v >> shift) & 0xff));
}

// The fields below add up to the 40 bytes announced first, so their order and widths are fixed. A
// positive height means the rows run from the bottom up, which is why the callers walk y
// downwards.
void putBitmapInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel,
                         std::uint32_t imageBytes, std::uint32_t coloursUsed, bool withDensity) {
    putU32(out, 40);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(height));
    putU16(out, 1);
    putU16(out, static_cast<std::uint16_t>(bitsPerPixel));
    putU32(out, 0); // BI_RGB: uncompressed
    putU32(out, imageBytes);
    putU32(out, withDensity ? dotsPerMetre : 0);
    putU32(out, withDensity ? dotsPerMetre : 0);
    putU32(out, coloursUsed);
    putU32(out, 0);
}

// Bytes in a row of the given number of bits, rounded up to a multiple of four as BMP rows must
// be. Five pixels of 24 bits are 120 bits: 151 / 32 = 4 words, so 16 bytes with one of padding.
int paddedRowBytes(int bits) {
    return (bits + 31) / 32 * 4;
}

// Expects a 32-bit format, since the rows are read as QRgb. An image without rows counts as
// opaque, so a null image has to be ruled out separately.
bool isOpaque(const QImage& argb) {
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (!std::all_of(line, line + argb.width(),
                         [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

// The file header and the info header of an uncompressed BMP whose palette and pixels follow.
QByteArray bmpHeaders(const QImage& image, int bitsPerPixel, std::uint32_t paletteEntries,
                      std::uint32_t pixelBytes) {
    // The pixels start after this many bytes: 14 + 40 + 1024 = 1078 with a grey palette, 54 with
    // none.
    const std::uint32_t headerBytes = 14 + 40 + paletteEntries * 4;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(headerBytes + pixelBytes));
    out.append("BM", 2);
    // The size of the whole file, then a reserved field, then the offset of the pixels.
    putU32(out, headerBytes + pixelBytes);
    putU32(out, 0);
    putU32(out, headerBytes);
    putBitmapInfoHeader(out, image.width(), image.height(), bitsPerPixel, pixelBytes,
                        paletteEntries, true);
    return out;
}

} // namespace

QByteArray greyBmpBytes(const QImage& grey) {
    const QImage image = grey.convertToFormat(QImage::Format_Grayscale8);
    const int rowBytes = paddedRowBytes(image.width() * 8);
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * image.height());
    QByteArray out = bmpHeaders(image, 8, 256, pixelBytes);
    for (int level = 0; level < 256; ++level) {
        const auto c = static_cast<char>(level);
        out.append(c).append(c).append(c).append('\0');
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        // Starting from zeros gives the padding bytes a fixed value. Only the width is copied,
        // since the tail of a QImage scan line is not picture data.
        QByteArray row(rowBytes, '\0');
        std::copy_n(image.constScanLine(y), image.width(), row.data());
        out.append(row);
    }
    return out;
}

QByteArray rgbBmpBytes(const QImage& opaque) {
    // One known layout for both the alpha test and the pixel loop, whatever format came in.
    const QImage image = opaque.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || !isOpaque(image))
        return {};
    const int rowBytes = paddedRowBytes(image.width() * 24);
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * image.height());
    QByteArray out = bmpHeaders(image, 24, 0, pixelBytes);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The format stores blue first, then green and red.
            row[3 * x] = static_cast<char>(qBlue(line[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(line[x]));
            row[3 * x + 2] = static_cast<char>(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

QByteArray icnsBytes(const std::vector<IcnsEntry>& entries) {
    QByteArray body;
    for (const IcnsEntry& entry : entries) {
        const QByteArray png = pngBytes(entry.image);
        if (png.isEmpty())
            return {};
        // Exactly four characters are read, so the type code must have at least that many.
        body.append(entry.type, 4);
        // The length counts its own eight bytes of code and length: a PNG of 100 bytes is entered
        // as 108. The outer header below counts itself the same way.
        putU32BigEndian(body, static_cast<std::uint32_t>(8 + png.size()));
        body.append(png);
    }
    QByteArray out("icns");
    putU32BigEndian(out, static_cast<std::uint32_t>(8 + body.size()));
    return out + body;
}

QByteArray icoBytes(const std::vector<QImage>& images) {
    std::vector<IcoEntry> entries;
    for (const QImage& image : images)
        entries.push_back({image, false});
    return icoBytes(entries);
}

namespace {

// Builds an icon entry as header, palette, colour rows and mask rows, in that order. Both sets of
// rows are collected in one pass from the bottom up and joined at the end, because the header
// needs their total size.
QByteArray palettedIcoBody(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Each kind of row is padded on its own: 16 pixels take 8 bytes of colour, and 2 bytes of mask
    // padded to 4.
    const int colourRow = paddedRowBytes(w * 4);
    const int maskRow = paddedRowBytes(w);

    QByteArray colours;
    QByteArray mask;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray colourLine(colourRow, '\0');
        QByteArray maskLine(maskRow, '\0');
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Transparent pixels: colour 0 under a set mask bit, so the screen shows through.
            const bool transparent = qAlpha(pixels[x]) < 128;
            const int index = transparent ? 0 : nearestStandardColour(pixels[x]);
            // Two pixels share a byte, the left one in the high half: indexes 3 and 12 give 0x3c.
            // An index above 15 would spill into its neighbour.
            colourLine[x / 2] =
                static_cast<char>(colourLine[x / 2] | (x % 2 == 0 ? index << 4 : index));
            // The leftmost pixel is the top bit, so x = 10 sets 0x20 in byte 1.
            if (transparent)
                maskLine[x / 8] = static_cast<char>(maskLine[x / 8] | (0x80 >> (x % 8)));
        }
        colours.append(colourLine);
        mask.append(maskLine);
    }

    QByteArray body;
    // An icon's bitmap header counts the colour rows and the mask rows together.
    putBitmapInfoHeader(body, w, 2 * h, 4, static_cast<std::uint32_t>(colours.size() + mask.size()),
                        16, false);
    // The header announces 16 colours, so the palette must supply exactly that many or the pixel
    // rows would be read from the wrong place.
    for (const QRgb c : standardPalette()) {
        body.append(static_cast<char>(qBlue(c))).append(static_cast<char>(qGreen(c)));
        body.append(static_cast<char>(qRed(c))).append('\0');
    }
    body.append(colours).append(mask);
    return body;
}

} // namespace

QByteArray icoBytes(const std::vector<IcoEntry>& entries) {
    // All bodies come first, since the directory ahead of them records the size and offset of
    // each.
    std::vector<QByteArray> bodies;
    for (const IcoEntry& entry : entries) {
        bodies.push_back(entry.png ? pngBytes(entry.image) : palettedIcoBody(entry.image));
        if (bodies.back().isEmpty())
            return {};
    }

    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // icon, not cursor
    putU16(out, static_cast<std::uint16_t>(entries.size()));
    // The first body follows the 6-byte header and one 16-byte record per entry: with four entries
    // it starts at 70. Each record then moves the offset on by its body's size, so the bodies must
    // be appended in the same order.
    auto offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A side of 256 is written as 0.
        out.append(static_cast<char>(entries[i].image.width() & 0xff));
        out.append(static_cast<char>(entries[i].image.height() & 0xff));
        // A PNG entry has no palette, hence 0 colours and 32 bits per pixel against 16 colours and
        // 4 bits.
        out.append(static_cast<char>(entries[i].png ? 0 : 16)); // colours in the palette
        out.append('\0');
        putU16(out, 1);
        putU16(out, entries[i].png ? 32 : 4);
        putU32(out, static_cast<std::uint32_t>(bodies[i].size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

namespace {

// The same pixels with a palette, where there are few enough colours for one: a paletted PNG
// decodes in a fraction of the time, and the pictures are decoded at every start.
QImage withPaletteIfFew(const QImage& drawn) {
    if (drawn.format() == QImage::Format_Indexed8)
        return drawn;
    // Only opaque pictures: a decoded picture with transparency is painted another way.
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    if (!isOpaque(image))
        return drawn;
    QList<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A linear search is enough because the list never exceeds 256 entries; the 257th
            // colour ends the attempt and the picture stays in 32 bits.
            if (!colours.contains(pixel)) {
                if (colours.size() == 256)
                    return image;
                colours.append(pixel);
            }
        }
    }
    // Sorting makes the palette depend only on which colours occur, not on where they are met
    // first, and the binary search below needs it. Every pixel's colour was collected above, so
    // the search always finds an exact match.
    std::sort(colours.begin(), colours.end());
    QImage paletted(image.size(), QImage::Format_Indexed8);
    paletted.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = paletted.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = static_cast<uchar>(
                std::lower_bound(colours.begin(), colours.end(), image.pixel(x, y)) -
                colours.begin());
    }
    return paletted;
}

} // namespace

QByteArray pngBytes(const QImage& image) {
    // The density is set on a copy, so the caller's image keeps its own metadata.
    QImage copy = withPaletteIfFew(image);
    copy.setDotsPerMeterX(dotsPerMetre);
    copy.setDotsPerMeterY(dotsPerMetre);
    for (const QString& key : copy.textKeys())
        copy.setText(key, QString());

    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "png");
    // PNG is lossless, so the strongest compression costs time but no quality.
    writer.setCompression(100);
    if (!writer.write(copy))
        return {};
    return out;
}

// True means the file now holds these bytes, whether or not anything was written.
bool writeFileIfChanged(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    // The file may still be open from the comparison and must be closed before it is opened for
    // writing. A missing file fails the first open and is created here.
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure, and flushing brings out errors that QFile's buffer would
    // otherwise hold back until closing.
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace asset_generator
