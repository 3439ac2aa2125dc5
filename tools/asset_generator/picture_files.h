// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace asset_generator {

// The BMP and icon bytes are laid out here rather than by Qt's writers, whose choices of header
// fields are not ours to fix; PNG goes through Qt with everything that could vary pinned. The
// pictures must come out byte for byte the same on every run.

// An uncompressed 8-bit BMP: palette entry i is grey level i, rows bottom-up.
[[nodiscard]] QByteArray greyBmpBytes(const QImage& grey);

// An uncompressed 24-bit BMP, rows bottom-up; empty if the image is null or not wholly opaque,
// since the format keeps no transparency.
[[nodiscard]] QByteArray rgbBmpBytes(const QImage& opaque);

// A Windows icon holding each image as a 4-bit bitmap in the standard palette with an AND mask.
// The images must already be in that palette (opaque palette colours or fully transparent).
[[nodiscard]] QByteArray icoBytes(const std::vector<QImage>& images);

// A Windows icon whose entries are each that 4-bit bitmap or a full-colour PNG, as Windows takes
// the large sizes of a program's icon. Empty if a PNG cannot be encoded.
struct IcoEntry {
    QImage image;
    bool png;
};
[[nodiscard]] QByteArray icoBytes(const std::vector<IcoEntry>& entries);

// A macOS icon file: each entry a PNG under the type code that names its pixel size.
struct IcnsEntry {
    const char* type; // e.g. "ic07" for 128 x 128
    QImage image;
};
// Empty if an entry cannot be encoded.
[[nodiscard]] QByteArray icnsBytes(const std::vector<IcnsEntry>& entries);

// A PNG with no text, time or gamma chunks and a fixed density; empty if it cannot be encoded.
[[nodiscard]] QByteArray pngBytes(const QImage& image);

// Writes the file only when its bytes differ, so unchanged pictures keep their dates.
bool writeFileIfChanged(const QString& path, const QByteArray& bytes);

} // namespace asset_generator
