// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six winding curves of the coil chart as data: each a monotone cubic through a few chosen
// points on a logarithmic inductance scale, so the chart and its tests read the same curves.
// Plain C++.

#include <vector>

namespace asset_generator {

struct CoilCurvePoint {
    double turns;
    double microhenries;
};

class CoilCurve {
public:
    // points: at least two, turns positive and strictly ascending, inductances positive and
    // ascending.
    CoilCurve(char letter, std::vector<CoilCurvePoint> points);

    [[nodiscard]] char letter() const { return m_letter; }
    [[nodiscard]] CoilCurvePoint start() const { return m_points.front(); }
    [[nodiscard]] CoilCurvePoint end() const { return m_points.back(); }

    // Clamped to the curve's own span of turns.
    [[nodiscard]] double microhenriesAt(double turns) const;

private:
    char m_letter;
    std::vector<CoilCurvePoint> m_points;
    std::vector<double> m_logSlopes; // d log10(uH) / d turns at each point
};

// A to F, in letter order.
[[nodiscard]] const std::vector<CoilCurve>& coilChartCurves();

} // namespace asset_generator
