// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures, read from the resources exactly as the windows read them.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <array>
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the picture files by decoding them with Qt, by reading their headers and pixels byte by
// byte, and by comparing related pictures pixel by pixel. Tables of expected values feed
// parameterized suites, and testName turns the file names into test names. readIcoFile decodes
// 4-bit icon bitmaps, both from the embedded icons and from the one-entry files that
// programIconEntries cuts out of the program icon. A resource that cannot be opened gives empty
// bytes here and a null image in resourceImage, which the size and null checks in the tests then
// report. The bundle and program icons are read from the asset directory on disk.
QByteArray resourceBytes(const std::string& name) {
    QFile file(QStringLiteral(":/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage resourceImage(const std::string& name) {
    return QImage(QStringLiteral(":/") + QString::fromStdString(name));
}

// Little-endian: starts at the highest byte and shifts downwards, so 36 04 00 00 gives 0x436, or
// 1078. The cast to an unsigned byte stops a char of 0x80 or more from sign-extending over the
// upper bits. The caller must ensure that four bytes exist at the offset.
std::uint32_t u32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return v;
}

// Little-endian as well; the shift binds tighter than the |, so only the second byte moves up.
std::uint16_t u16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b.at(at)) |
                                      static_cast<std::uint8_t>(b.at(at + 1)) << 8);
}

// Same four bytes, read as signed because a BMP height may be negative, which means rows stored
// top-down.
std::int32_t i32(const QByteArray& b, qsizetype at) {
    return static_cast<std::int32_t>(u32(b, at));
}

// Bitmap rows are padded to whole 32-bit words: 32 pixels of 4 bits take 16 bytes, and 16 pixels
// of 1 bit take 4 bytes rather than 2.
int paddedRowBytes(int bits) {
    return (bits + 31) / 32 * 4;
}

// ---------------------------------------------------------------------------------------------
// Every picture at its size, with its 2x twin at twice the size.

struct PictureSize {
    std::string name;
    QSize size;
};

// Six base pictures with their twins and six sides for each of two icons give 24 rows. A new base
// entry therefore also demands an @2x file.
std::vector<PictureSize> pictureSizes() {
    const std::vector<std::pair<std::string, QSize>> bases{
        {"coil_symbol.png", {291, 227}},
        {"capacitor_symbol_horizontal.png", {198, 136}},
        {"capacitor_symbol_vertical.png", {138, 209}},
        {"main_window_icon.png", {32, 32}},
        {"coil_window_icon.png", {32, 32}},
        {"coil_chart.bmp", {368, 532}},
    };
    std::vector<PictureSize> rows;
    for (const auto& [name, size] : bases) {
        rows.push_back({name, size});
        const auto dot = name.rfind('.');
        rows.push_back({name.substr(0, dot) + "@2x" + name.substr(dot), size * 2});
    }
    for (const char* icon : {"main_window_icon", "coil_window_icon"})
        for (const int side : {16, 32, 48, 64, 128, 256})
            rows.push_back({std::string(icon) + "-" + std::to_string(side) + ".png", {side, side}});
    return rows;
}

std::string testName(const std::string& fileName) {
    std::string name;
    for (const char c : fileName)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PictureSize; a failure then shows the file name instead of raw bytes.
void PrintTo(const PictureSize& row, std::ostream* os) {
    *os << row.name;
}

class PictureSizeTest : public testing::TestWithParam<PictureSize> {};

TEST_P(PictureSizeTest, DecodesAtItsSize) {
    const PictureSize& row = GetParam();
    // A reader instead of resourceImage, because it can say why decoding failed.
    QImageReader reader(QStringLiteral(":/") + QString::fromStdString(row.name));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << row.name << ": " << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), row.size) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureSizeTest, testing::ValuesIn(pictureSizes()),
                         [](const testing::TestParamInfo<PictureSize>& info) {
                             return testName(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// Stretched into their boxes on the schematic, the symbols' leads must land on the wires.

enum class LeadEdges { LeftAndRight, TopAndBottom };

// Only the ratio of the two twip lengths is used, so a picture and its 2x twin share the same
// numbers.
struct LeadCase {
    std::string picture;
    // The two opposite picture edges that the leads must reach.
    LeadEdges edges;
    int boxTwips;  // the box's extent across the leads
    int wireTwips; // where the wire crosses that extent, from the box's edge
};

// Coils: boxes 495 high from y 5040, wires at y 5280. Series capacitors: 375 high from y 5640,
// wires at y 5760. Shunt capacitors: 375 wide from x 1320 (3120, 4920), node wires at x 1440.
const LeadCase leadCases[] = {
    {"coil_symbol.png", LeadEdges::LeftAndRight, 495, 240},
    {"coil_symbol@2x.png", LeadEdges::LeftAndRight, 495, 240},
    {"capacitor_symbol_horizontal.png", LeadEdges::LeftAndRight, 375, 120},
    {"capacitor_symbol_horizontal@2x.png", LeadEdges::LeftAndRight, 375, 120},
    {"capacitor_symbol_vertical.png", LeadEdges::TopAndBottom, 375, 120},
    {"capacitor_symbol_vertical@2x.png", LeadEdges::TopAndBottom, 375, 120},
};

void PrintTo(const LeadCase& c, std::ostream* os) {
    *os << c.picture;
}

// Both ends are inclusive, so a finished run has count equal to last - first + 1.
struct DarkRun {
    int first = -1;
    int last = -1;
    int count = 0;
};

// The dark stretches along one edge line of the picture.
std::vector<DarkRun> darkRuns(const QImage& image, LeadEdges edges, bool farEdge) {
    // Leads leaving left and right cross the outermost columns, so the scan goes down a column;
    // for top and bottom it goes along a row.
    const bool alongColumn = edges == LeadEdges::LeftAndRight;
    const int length = alongColumn ? image.height() : image.width();
    const int fixed = farEdge ? (alongColumn ? image.width() - 1 : image.height() - 1) : 0;
    std::vector<DarkRun> runs;
    bool inRun = false;
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = alongColumn ? image.pixel(fixed, i) : image.pixel(i, fixed);
        // The symbols' background, about 223 in grey, is well above this limit.
        const bool dark = qGray(pixel) < 128;
        // Pushed with count 0 because the block below counts this pixel too. That block updates
        // last at each dark pixel, so a run reaching the end of the line needs no closing step.
        if (dark && !inRun)
            runs.push_back({i, i, 0});
        if (dark) {
            runs.back().last = i;
            ++runs.back().count;
        }
        inRun = dark;
    }
    return runs;
}

class LeadTest : public testing::TestWithParam<LeadCase> {};

TEST_P(LeadTest, LeadsCrossTheWireRowOnBothEdges) {
    const LeadCase& c = GetParam();
    const QImage image = resourceImage(c.picture);
    ASSERT_FALSE(image.isNull()) << c.picture;
    const int across = c.edges == LeadEdges::LeftAndRight ? image.height() : image.width();
    // The one-pixel wire covers 15 twips of the box, which is this band of the picture.
    const double bandFirst = across * static_cast<double>(c.wireTwips) / c.boxTwips;
    // For the coil, 227 pixels high, the band is 227 * 240 / 495 = 110.06 to 227 * 255 / 495 =
    // 116.94. Both ends stay fractional, since rounding could move the band by a pixel.
    const double bandLast = across * static_cast<double>(c.wireTwips + 15) / c.boxTwips;

    for (const bool farEdge : {false, true}) {
        const std::vector<DarkRun> runs = darkRuns(image, c.edges, farEdge);
        // Fatal, because the lines below index runs[0].
        ASSERT_EQ(runs.size(), 1u)
            << c.picture << (farEdge ? " far edge" : " near edge") << ": one lead";
        // Together with the next check this asks for overlap, not containment: the lead covers
        // first to last + 1, so for that coil any dark row from 110 to 116 is enough.
        EXPECT_LT(runs[0].first, bandLast) << c.picture;
        EXPECT_GT(runs[0].last + 1, bandFirst) << c.picture;
        // A lead, not a plate reaching the edge: about the thickness of a stroke.
        EXPECT_LE(runs[0].count, across / 10) << c.picture;
    }
}

TEST_P(LeadTest, DrawnOnTheLightGreyOfTheSymbols) {
    const QImage image = resourceImage(GetParam().picture);
    ASSERT_FALSE(image.isNull());
    // Two opposite corners, which the leads do not touch, must have this exact colour; a lossy or
    // recoloured picture fails.
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(226, 222, 221));
    EXPECT_EQ(QColor(image.pixel(image.width() - 1, image.height() - 1)), QColor(226, 222, 221));
}

INSTANTIATE_TEST_SUITE_P(Assets, LeadTest, testing::ValuesIn(leadCases),
                         [](const testing::TestParamInfo<LeadCase>& info) {
                             return testName(info.param.picture);
                         });

// ---------------------------------------------------------------------------------------------
// The chart: an uncompressed 8-bit greyscale BMP, rows bottom-up, of an exact byte count.

struct ChartCase {
    // Doubles as the resource name and, through testName, as the test's name.
    std::string name;
    int width;
    int height;
    // Headers and palette take 1078 bytes, then one byte per pixel: 1078 + 368 * 532 = 196854.
    // This holds without padding because both widths are multiples of 4.
    qsizetype bytes;
};

const ChartCase chartCases[] = {
    {"coil_chart.bmp", 368, 532, 196854},
    {"coil_chart@2x.bmp", 736, 1064, 1078 + 736 * 1064},
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartBitmapTest : public testing::TestWithParam<ChartCase> {};

TEST_P(ChartBitmapTest, HeaderPaletteAndByteCount) {
    const ChartCase& c = GetParam();
    const QByteArray bmp = resourceBytes(c.name);
    // Fatal, since the fixed offsets below need these bytes; a missing resource has size 0 and
    // stops here.
    ASSERT_EQ(bmp.size(), c.bytes);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(bmp, 2), static_cast<std::uint32_t>(c.bytes)) << "file size field";
    // File header, info header and 256 palette entries of 4 bytes: the pixels start at 1078.
    EXPECT_EQ(u32(bmp, 10), 14u + 40u + 1024u) << "pixel data offset";
    EXPECT_EQ(u32(bmp, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(i32(bmp, 18), c.width);
    EXPECT_EQ(i32(bmp, 22), c.height) << "positive: rows bottom-up";
    EXPECT_EQ(u16(bmp, 26), 1u) << "planes";
    EXPECT_EQ(u16(bmp, 28), 8u) << "bits per pixel";
    EXPECT_EQ(u32(bmp, 30), 0u) << "uncompressed";
    // In an 8-bit bitmap 0 means the full 256 colours, so both spellings are accepted.
    const std::uint32_t used = u32(bmp, 46);
    EXPECT_TRUE(used == 0 || used == 256) << "colours used " << used;
    for (int level = 0; level < 256; ++level) {
        // The palette follows the 54 header bytes, each entry being blue, green, red and a zero.
        // With the three colours equal to the index, a pixel's byte is its grey level. The last
        // entry ends at byte 1077, just before the pixels.
        const qsizetype at = 54 + 4 * level;
        ASSERT_EQ(static_cast<std::uint8_t>(bmp.at(at)), level) << "palette entry " << level;
        ASSERT_EQ(static_cast<std::uint8_t>(bmp.at(at + 1)), level) << "palette entry " << level;
        ASSERT_EQ(static_cast<std::uint8_t>(bmp.at(at + 2)), level) << "palette entry " << level;
        ASSERT_EQ(static_cast<std::uint8_t>(bmp.at(at + 3)), 0) << "palette entry " << level;
    }
}

TEST_P(ChartBitmapTest, StandsUprightWithThePlotFrameNearTheTop) {
    const ChartCase& c = GetParam();
    const QImage chart = resourceImage(c.name);
    ASSERT_EQ(chart.size(), QSize(c.width, c.height));
    // The first row that is dark right across the plot is the frame's top edge; upside down it
    // would be the bottom edge, which lies further from its picture edge than the top one.
    int firstDarkRow = -1;
    for (int y = 0; y < chart.height() && firstDarkRow < 0; ++y) {
        int dark = 0;
        // Only the middle half is sampled, which keeps the margins out. At width 368 that is
        // columns 92 to 275, 184 in all.
        for (int x = c.width / 4; x < 3 * c.width / 4; ++x)
            dark += qGray(chart.pixel(x, y)) < 64 ? 1 : 0;
        // Equal to the number of columns sampled, so a single light pixel disqualifies the row.
        // The equality relies on a width divisible by 4.
        if (dark == c.width / 2)
            firstDarkRow = y;
    }
    ASSERT_GE(firstDarkRow, 0);
    // The limit is row 26 for the 532-pixel chart and row 53 for its twin.
    EXPECT_LT(firstDarkRow, c.height / 20);
}

INSTANTIATE_TEST_SUITE_P(Assets, ChartBitmapTest, testing::ValuesIn(chartCases),
                         [](const testing::TestParamInfo<ChartCase>& info) {
                             return testName(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The Windows icon files: 32 and 16 pixels, 4-bit standard palette, AND mask; the same pictures
// as the PNGs the other platforms use.

constexpr std::array<QRgb, 16> standardPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

// One decoded entry of an icon file, turned upright and with its mask folded into the alpha
// channel.
struct IconImage {
    int side = 0;
    QImage picture; // ARGB32, transparent where the mask is set
    // Cleared by the first masked pixel whose index is not 0. Windows combines such a colour with
    // the background by XOR, so anything but black would tint what should show through.
    bool maskedPixelsAreBlack = true;
};

// Reads the icon directory and each of its bitmaps; failures are reported through gtest.
std::vector<IconImage> readIcoFile(const QByteArray& ico) {
    // Entries that run past the file are left out, so the result can be shorter than the
    // directory's count; callers check the sizes they get.
    std::vector<IconImage> images;
    EXPECT_GE(ico.size(), 6);
    if (ico.size() < 6)
        return images;
    EXPECT_EQ(u16(ico, 0), 0u) << "reserved";
    EXPECT_EQ(u16(ico, 2), 1u) << "type: icon";
    const int count = u16(ico, 4);
    for (int i = 0; i < count; ++i) {
        // A 6-byte header, then 16 bytes per entry: the second entry starts at byte 22.
        const qsizetype entry = 6 + 16 * i;
        const int width = static_cast<std::uint8_t>(ico.at(entry));
        const int height = static_cast<std::uint8_t>(ico.at(entry + 1));
        EXPECT_EQ(width, height);
        EXPECT_EQ(static_cast<std::uint8_t>(ico.at(entry + 2)), 16) << "colour count";
        EXPECT_EQ(u16(ico, entry + 4), 1u) << "planes";
        EXPECT_EQ(u16(ico, entry + 6), 4u) << "bits per pixel";
        const std::uint32_t bytes = u32(ico, entry + 8);
        const std::uint32_t offset = u32(ico, entry + 12);
        // Colours use 4 bits a pixel and the mask 1, each padded separately: 16 and 4 bytes at 32
        // pixels, 8 and 4 at 16.
        const int colourRow = paddedRowBytes(width * 4);
        const int maskRow = paddedRowBytes(width);
        // Header, palette, colour rows and mask rows: 104 + 32 * 20 = 744 bytes for the large
        // image and 104 + 16 * 12 = 296 for the small one.
        EXPECT_EQ(bytes, static_cast<std::uint32_t>(40 + 16 * 4 + height * (colourRow + maskRow)));
        if (offset + bytes > static_cast<std::uint32_t>(ico.size())) {
            ADD_FAILURE() << "image " << i << " runs past the end of the file";
            // Drops only this image, so the entries after it are still examined.
            continue;
        }
        EXPECT_EQ(u32(ico, offset), 40u);
        EXPECT_EQ(i32(ico, offset + 4), width);
        // An icon's bitmap header counts both stacked bitmaps in its height, so a 32-pixel icon
        // says 64.
        EXPECT_EQ(i32(ico, offset + 8), 2 * height) << "colour rows and mask rows";
        EXPECT_EQ(u16(ico, offset + 14), 4u);
        EXPECT_EQ(u32(ico, offset + 16), 0u) << "uncompressed";
        for (int p = 0; p < 16; ++p) {
            // Palette bytes run blue, green, red, which is why red comes from at + 2.
            const qsizetype at = offset + 40 + 4 * p;
            const QRgb rgb = qRgb(static_cast<std::uint8_t>(ico.at(at + 2)),
                                  static_cast<std::uint8_t>(ico.at(at + 1)),
                                  static_cast<std::uint8_t>(ico.at(at)));
            // qRgb sets the alpha byte to 0xff while the table has none, so it is masked off
            // first.
            EXPECT_EQ(rgb & 0xffffff, standardPalette[static_cast<std::size_t>(p)])
                << "palette entry " << p;
        }

        IconImage image{width, QImage(width, height, QImage::Format_ARGB32), true};
        // Past the 40-byte header and the 16 palette entries of 4 bytes.
        const qsizetype colours = offset + 40 + 64;
        // The mask begins where the last colour row ends, padding included.
        const qsizetype mask = colours + height * colourRow;
        for (int row = 0; row < height; ++row) {
            // Rows are stored bottom-up in both bitmaps, so stored row 0 is the lowest line of the
            // picture.
            const int y = height - 1 - row;
            for (int x = 0; x < width; ++x) {
                const auto packed =
                    static_cast<std::uint8_t>(ico.at(colours + row * colourRow + x / 2));
                // Two pixels share a byte, the left one in the high half: 0x4f gives index 4, then
                // 15.
                const int index = x % 2 == 0 ? packed >> 4 : packed & 0x0f;
                // Mask bits run from the highest down: x = 10 is byte 1, bit 0x20. A set bit means
                // transparent.
                const bool transparent =
                    (static_cast<std::uint8_t>(ico.at(mask + row * maskRow + x / 8)) &
                     (0x80 >> (x % 8))) != 0;
                if (transparent && index != 0)
                    image.maskedPixelsAreBlack = false;
                // Masked pixels become fully zero whatever their index was, which is why the index
                // had to be checked before this.
                image.picture.setPixel(
                    x, y,
                    transparent ? qRgba(0, 0, 0, 0)
                                : (0xff000000 | standardPalette[static_cast<std::size_t>(index)]));
            }
        }
        images.push_back(image);
    }
    return images;
}

// The parameter is the base name without extension; the tests add ".ico" or a size and ".png".
class IconFileTest : public testing::TestWithParam<std::string> {};

TEST_P(IconFileTest, HoldsBothSizesInSixteenColoursWithAMask) {
    const std::vector<IconImage> images = readIcoFile(resourceBytes(GetParam() + ".ico"));
    // A multiset, so the order in the file is free but a size held twice fails.
    std::multiset<int> sides;
    for (const IconImage& image : images) {
        sides.insert(image.side);
        int transparent = 0;
        for (int y = 0; y < image.side; ++y)
            for (int x = 0; x < image.side; ++x)
                transparent += qAlpha(image.picture.pixel(x, y)) == 0 ? 1 : 0;
        // Both bounds are needed: a mask of all zeros would give a solid square, one of all ones
        // an invisible icon.
        EXPECT_GT(transparent, 0) << image.side
                                  << " px: the mask lets the background through somewhere";
        EXPECT_LT(transparent, image.side * image.side) << image.side << " px: something is drawn";
        EXPECT_TRUE(image.maskedPixelsAreBlack)
            << image.side << " px: masked pixels must be colour 0";
    }
    EXPECT_EQ(sides, (std::multiset<int>{16, 32}));
}

TEST_P(IconFileTest, ShowsTheSamePicturesAsThePngs) {
    for (const IconImage& image : readIcoFile(resourceBytes(GetParam() + ".ico"))) {
        // Brought to the format of the decoded icon, so pixel values compare directly whatever
        // depth the PNG was saved in.
        const QImage png = resourceImage(GetParam() + "-" + std::to_string(image.side) + ".png")
                               .convertToFormat(QImage::Format_ARGB32);
        // Fatal, as the loops read both pictures at the same coordinates.
        ASSERT_EQ(png.size(), image.picture.size());
        for (int y = 0; y < image.side; ++y)
            for (int x = 0; x < image.side; ++x) {
                const QRgb fromIco = image.picture.pixel(x, y);
                const QRgb fromPng = png.pixel(x, y);
                // Under a transparent pixel only the alpha counts, since a PNG may keep any colour
                // there. Elsewhere the whole value must match, so the PNG has to be fully opaque
                // at those places.
                if (qAlpha(fromIco) == 0)
                    ASSERT_EQ(qAlpha(fromPng), 0) << image.side << " px at " << x << "," << y;
                else
                    ASSERT_EQ(fromPng, fromIco) << image.side << " px at " << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, IconFileTest,
                         testing::Values("main_window_icon", "coil_window_icon"));

// Ties the plain names to the numbered ones: the base picture must equal the 32-pixel file and its
// 2x twin the 64-pixel file, so redrawing one without the other fails.
TEST(IconPng, TheWindowSizeIsTheThirtyTwoPixelPicture) {
    for (const char* icon : {"main_window_icon", "coil_window_icon"}) {
        EXPECT_EQ(resourceImage(std::string(icon) + ".png"),
                  resourceImage(std::string(icon) + "-32.png"))
            << icon;
        EXPECT_EQ(resourceImage(std::string(icon) + "@2x.png"),
                  resourceImage(std::string(icon) + "-64.png"))
            << icon;
    }
}

} // namespace

namespace {

// Icns numbers are stored highest byte first, the reverse of u32: here 00 00 01 00 is 256.
std::uint32_t bigEndianU32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return v;
}

} // namespace

// The macOS bundle icon is not embedded: the bundle carries the file itself.
TEST(BundleIconFile, HoldsEachSizeItsTypeNamesAsPng) {
    QFile file(QStringLiteral(ELLITTICO_ASSET_DIR "/main_window_icon.icns"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray icns = file.readAll();
    // The magic and the length take 8 bytes, which the next two checks read.
    ASSERT_GE(icns.size(), 8);
    EXPECT_EQ(icns.left(4), QByteArray("icns"));
    // The stored length counts the whole file, this header included.
    EXPECT_EQ(bigEndianU32(icns, 4), static_cast<std::uint32_t>(icns.size()));

    // Vectors compare in order, so the file must keep this sequence. Sizes repeat because some
    // types hold the double-density picture of a smaller icon: ic11 is 16 points at 2x, hence 32
    // pixels.
    const std::vector<std::pair<QByteArray, int>> expected{
        {"icp4", 16},  {"icp5", 32}, {"icp6", 64}, {"ic07", 128},
        {"ic08", 256}, {"ic11", 32}, {"ic12", 64}, {"ic13", 256}};
    std::vector<std::pair<QByteArray, int>> found;
    // Walks from chunk to chunk; the condition guarantees that a chunk's type and length can be
    // read.
    for (qsizetype at = 8; at + 8 <= icns.size();) {
        const std::uint32_t length = bigEndianU32(icns, at + 4);
        // A chunk's length includes its own 8-byte header. Besides keeping length - 8 from
        // wrapping, this makes the walk advance: a length of 0 would loop forever.
        ASSERT_GE(length, 8u);
        ASSERT_LE(at + length, static_cast<std::uint64_t>(icns.size()));
        // Naming the format keeps Qt from accepting a picture of another kind.
        const QImage image = QImage::fromData(icns.mid(at + 8, length - 8), "PNG");
        ASSERT_FALSE(image.isNull()) << icns.mid(at, 4).toStdString();
        EXPECT_EQ(image.width(), image.height());
        found.emplace_back(icns.mid(at, 4), image.width());
        at += length;
    }
    EXPECT_EQ(found, expected);
}

namespace {

// One entry of the program's icon file, cut out as an icon file of its own.
struct ProgramIconEntry {
    // In pixels, with the directory's 0 already turned into 256.
    int side;
    // Taken from the first bytes of the body, since the directory does not say how an image is
    // encoded.
    bool png;
    QByteArray body;
    QByteArray alone; // header, the one directory entry, the body
};

// Returns nothing for a file not marked as an icon and stops at the first entry that overruns it;
// the caller notices through the list of sizes it expects.
std::vector<ProgramIconEntry> programIconEntries(const QByteArray& ico) {
    std::vector<ProgramIconEntry> entries;
    if (ico.size() < 6 || u16(ico, 2) != 1)
        return entries;
    const int count = u16(ico, 4);
    // Requires the whole 16-byte directory entry to be present before it is read.
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const std::uint32_t bytes = u32(ico, entry + 8);
        const std::uint32_t offset = u32(ico, entry + 12);
        if (offset + bytes > static_cast<std::uint32_t>(ico.size()))
            break;
        ProgramIconEntry found;
        const int width = static_cast<std::uint8_t>(ico.at(entry));
        // The width is a single byte, so 256 does not fit and is written as 0.
        found.side = width == 0 ? 256 : width;
        found.body = ico.mid(offset, bytes);
        found.png = found.body.startsWith("\x89PNG");
        // Keeps the reserved and type words; the count of 1 is appended next, low byte first. Only
        // 12 bytes of the directory entry are copied, because its last 4 hold the offset in the
        // old file.
        found.alone = ico.left(4);
        found.alone.append('\1').append('\0').append(ico.mid(entry, 12));
        // At this point alone holds 6 + 12 = 18 bytes, and the offset itself adds 4, so the body
        // starts at 22.
        const qsizetype bodyAt = found.alone.size() + 4;
        // Appends the new offset low byte first: 22 becomes 16 00 00 00 in hex.
        for (int shift = 0; shift < 32; shift += 8)
            found.alone.append(static_cast<char>((bodyAt >> shift) & 0xff));
        found.alone.append(found.body);
        entries.push_back(found);
    }
    return entries;
}

// Pixels that differ, counting any two fully transparent ones alike, whatever colour they hold.
int differingPixels(const QImage& a, const QImage& b) {
    // Pictures of different sizes have no matching coordinates, so the whole area of a is returned
    // instead.
    if (a.size() != b.size())
        return a.width() * a.height();
    // One common format, so that palette or premultiplied pictures compare by the colour they
    // show.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb l = left.pixel(x, y);
            const QRgb r = right.pixel(x, y);
            // The conditional applies to the whole || expression. Partly transparent pixels, as
            // antialiasing produces, must match exactly in colour and alpha.
            differing += (qAlpha(l) == 0 && qAlpha(r) == 0) || l == r ? 0 : 1;
        }
    return differing;
}

} // namespace

// The icon Explorer and the Start menu show for the program file: the window's own pictures at
// the small sizes and antialiased ones at the large, every size a 32-bit PNG.
TEST(ProgramIconFile, HoldsTheWindowIconAtTheSizesWindowsShows) {
    QFile file(QStringLiteral(ELLITTICO_ASSET_DIR "/program_icon.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<ProgramIconEntry> entries = programIconEntries(file.readAll());

    // Side and encoding, in file order.
    const std::vector<std::pair<int, bool>> expected{
        {16, true}, {32, true}, {48, true}, {256, true}};
    std::vector<std::pair<int, bool>> found;
    for (const ProgramIconEntry& entry : entries) {
        found.emplace_back(entry.side, entry.png);
        QImage picture;
        if (entry.png) {
            picture = QImage::fromData(entry.body, "PNG");
        } else {
            // An entry that is not a PNG still gets decoded and compared, so its picture is
            // checked even though the encoding fails the list at the end. readIcoFile expects a
            // complete file, hence alone and not body.
            const std::vector<IconImage> decoded = readIcoFile(entry.alone);
            ASSERT_EQ(decoded.size(), 1u) << entry.side << " px";
            picture = decoded.front().picture;
        }
        // Fatal, and placed before the comparison so that a picture that failed to decode is
        // reported by its size.
        ASSERT_EQ(picture.size(), QSize(entry.side, entry.side)) << entry.side << " px";
        const QImage png = resourceImage("main_window_icon-" + std::to_string(entry.side) + ".png");
        EXPECT_EQ(differingPixels(picture, png), 0) << entry.side << " px";
    }
    // Checked last, so a wrong list does not keep the pictures from being compared.
    EXPECT_EQ(found, expected);
}
