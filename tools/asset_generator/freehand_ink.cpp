// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/freehand_ink.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace asset_generator {

namespace {

// A hash of our own rather than a library generator, so the pictures stay byte-for-byte the same
// whatever the standard library does with its distributions.
double latticeValue(std::uint32_t seed, std::int64_t index) {
    // The seed fills the upper half of the word and the index is mixed over it. A negative index
    // sign-extends into the upper half as well, which still gives one fixed value per pair.
    std::uint64_t x = (static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint64_t>(index);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    // The top 53 bits fit a double exactly, so the quotient lies in [0, 1) and the result in [-1,
    // 1).
    return static_cast<double>(x >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
}

// Smooth noise in [-1, 1] along the stroke; period is the distance between lattice points.
double smoothNoise(std::uint32_t seed, double position, double period) {
    const double u = position / period;
    // Floor rather than a cast, so f stays in [0, 1) for negative positions too.
    const double cell = std::floor(u);
    const double f = u - cell;
    // The blend has zero slope at both ends of a cell, so neighbouring cells join without a kink;
    // f = 0.25 gives 0.15625.
    const double blend = f * f * (3.0 - 2.0 * f);
    const auto i = static_cast<std::int64_t>(cell);
    return latticeValue(seed, i) * (1.0 - blend) + latticeValue(seed, i + 1) * blend;
}

} // namespace

FreehandInk::FreehandInk(QSize logicalSize, int scale)
    : m_logicalSize(logicalSize), m_scale(scale),
      m_mask(logicalSize * scale * oversampling, QImage::Format_RGB32) {
    // A new QImage has undefined pixels, and composite() counts every bright one as ink.
    m_mask.fill(Qt::black);
}

void FreehandInk::stroke(const QPainterPath& ideal, std::uint32_t seed, double minWidth,
                         double maxWidth) {
    constexpr double step = 0.5;
    constexpr double wobble = 1.3;
    constexpr double steady = 10.0;
    constexpr double fade = 14.0;

    const double length = ideal.length();
    // A length of 10 gives 21 samples 0.5 apart. At least two are taken, so count - 1 below never
    // becomes zero.
    const int count = std::max(2, static_cast<int>(std::ceil(length / step)) + 1);

    struct Sample {
        QPointF point;
        double width;
    };
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double s = length * i / (count - 1);
        // Percent along a Bézier curve is not proportional to distance, so the even spacing in s
        // has to be converted.
        const double percent = ideal.percentAtLength(s);
        const QPointF p = ideal.pointAtPercent(percent);
        const double angle = qDegreesToRadians(ideal.angleAtPercent(percent));
        // angleAtPercent counts anticlockwise with y pointing up.
        const QPointF normal(std::sin(angle), std::cos(angle));
        // Zero for the first 10 units from the nearer end, full from 24 on; s = 17 gives 0.5. A
        // path of 20 or less does not wobble at all.
        const double envelope = std::clamp((std::min(s, length - s) - steady) / fade, 0.0, 1.0);
        const double offset =
            wobble * envelope *
            (0.7 * smoothNoise(seed, s, 37.0) + 0.3 * smoothNoise(seed + 7919U, s, 11.0));
        // Maps the noise from [-1, 1] to [0, 1], which keeps the width between its two limits.
        const double swell = 0.5 + 0.5 * smoothNoise(seed + 104729U, s, 23.0);
        samples.push_back({p + normal * offset, minWidth + (maxWidth - minWidth) * swell});
    }

    QPainter painter(&m_mask);
    // Mask pixels must be plainly ink or not, because composite() makes the soft edges by counting
    // them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(m_scale * oversampling, m_scale * oversampling);
    // Each short segment takes the mean width of its two samples, and the round caps fill the
    // joints where the direction or width changes.
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        QPen pen(Qt::white, (samples[i].width + samples[i + 1].width) / 2.0, Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(samples[i].point, samples[i + 1].point);
    }
}

QImage FreehandInk::composite(QColor paper, QColor ink) const {
    const QSize size = m_logicalSize * m_scale;
    QImage picture(size, QImage::Format_RGB32);
    constexpr int cells = oversampling * oversampling;
    for (int y = 0; y < size.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            int covered = 0;
            for (int dy = 0; dy < oversampling; ++dy) {
                const auto* row =
                    reinterpret_cast<const QRgb*>(m_mask.constScanLine(y * oversampling + dy));
                for (int dx = 0; dx < oversampling; ++dx)
                    covered += qRed(row[x * oversampling + dx]) > 127 ? 1 : 0;
            }
            // Weighted mean of the 16 mask cells, with half a divisor added to round. Paper 255
            // and ink 0 with 4 cells covered give (3060 + 8) / 16 = 191.
            const auto mix = [&](int a, int b) {
                return (a * (cells - covered) + b * covered + cells / 2) / cells;
            };
            out[x] = qRgb(mix(paper.red(), ink.red()), mix(paper.green(), ink.green()),
                          mix(paper.blue(), ink.blue()));
        }
    }
    return picture;
}

} // namespace asset_generator
