// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/coil_curve_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace asset_generator {

namespace {

// The curves are interpolated against the logarithm of the turns as well: inductance grows
// roughly as a power of the turns, so the points lie nearly on a straight line there and the
// cubic between them bends as little as a drawn curve would.
double along(double turns) {
    return std::log(turns);
}
double along(const CoilCurvePoint& p) {
    return along(p.turns);
}
double logOf(const CoilCurvePoint& p) {
    return std::log10(p.microhenries);
}

// Slopes for a shape-preserving cubic Hermite (Fritsch-Butland): a weighted harmonic mean of the
// neighbouring secants inside, the secant itself at the two ends. It never overshoots, so a
// rising set of points gives a rising curve.
std::vector<double> hermiteSlopes(const std::vector<CoilCurvePoint>& points) {
    const std::size_t n = points.size();
    std::vector<double> secants(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k)
        secants[k] =
            (logOf(points[k + 1]) - logOf(points[k])) / (along(points[k + 1]) - along(points[k]));

    std::vector<double> slopes(n);
    slopes.front() = secants.front();
    slopes.back() = secants.back();
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double left = secants[k - 1];
        const double right = secants[k];
        if (left * right <= 0.0) {
            slopes[k] = 0.0;
            continue;
        }
        const double hLeft = along(points[k]) - along(points[k - 1]);
        const double hRight = along(points[k + 1]) - along(points[k]);
        const double w1 = 2.0 * hRight + hLeft;
        const double w2 = hRight + 2.0 * hLeft;
        slopes[k] = (w1 + w2) / (w1 / left + w2 / right);
    }
    return slopes;
}

} // namespace

CoilCurve::CoilCurve(char letter, std::vector<CoilCurvePoint> points)
    : m_letter(letter), m_points(std::move(points)), m_logSlopes(hermiteSlopes(m_points)) {}

double CoilCurve::microhenriesAt(double turns) const {
    const double t = std::clamp(turns, m_points.front().turns, m_points.back().turns);
    const auto upper =
        std::upper_bound(m_points.begin() + 1, m_points.end() - 1, t,
                         [](double value, const CoilCurvePoint& p) { return value < p.turns; });
    const auto k = static_cast<std::size_t>(upper - m_points.begin()) - 1;

    const double h = along(m_points[k + 1]) - along(m_points[k]);
    const double s = (along(t) - along(m_points[k])) / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double logValue =
        (2 * s3 - 3 * s2 + 1) * logOf(m_points[k]) + (s3 - 2 * s2 + s) * h * m_logSlopes[k] +
        (-2 * s3 + 3 * s2) * logOf(m_points[k + 1]) + (s3 - s2) * h * m_logSlopes[k + 1];
    return std::pow(10.0, logValue);
}

const std::vector<CoilCurve>& coilChartCurves() {
    // Each curve: its readings at 2 and 4 turns and its end beside the letter, as the chart
    // gives them, and a start near the left edge on the power law of its first two readings.
    static const std::vector<CoilCurve> curves{
        CoilCurve('A', {{0.7, 0.013}, {2.0, 0.029}, {4.0, 0.050}, {6.5, 0.083}}),
        CoilCurve('B', {{0.6, 0.0145}, {2.0, 0.035}, {4.0, 0.058}, {6.5, 0.094}}),
        CoilCurve('C', {{0.9, 0.031}, {2.0, 0.073}, {4.0, 0.16}, {6.1, 0.30}}),
        CoilCurve('D', {{1.0, 0.058}, {2.0, 0.14}, {4.0, 0.31}, {6.3, 0.58}}),
        CoilCurve('E', {{0.7, 0.022}, {2.0, 0.055}, {4.0, 0.10}, {12.4, 0.34}}),
        CoilCurve('F', {{0.9, 0.040}, {2.0, 0.105}, {4.0, 0.24}, {11.0, 1.0}}),
    };
    return curves;
}

} // namespace asset_generator
