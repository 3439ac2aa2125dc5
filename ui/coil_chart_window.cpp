// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coil_chart_window.h"

#include "ui/coil_chart_window_table.h"

namespace ui {

namespace {

// The chart is a single picture: a screen reader hears what it shows from this.
const char* const chartDescription =
    "Grafico per avvolgere bobine in aria: l'induttanza in µH in funzione del numero di spire, "
    "con una curva per ciascuno di sei tipi di bobina, dalla A alla F. La legenda dà per ogni "
    "curva il diametro interno, il filo (in swg), la spaziatura delle spire (\"1 dia\": "
    "distanziate di un diametro del filo; \"CW\": serrate, l'una accanto all'altra) e la "
    "lunghezza dei terminali.";

} // namespace

CoilChartWindow::CoilChartWindow(const forms::WindowEnvironment& environment)
    : forms::FormWindow(environment, form2::settings) {
    setAccessibleDescription(QString::fromUtf8(chartDescription));
}

} // namespace ui
