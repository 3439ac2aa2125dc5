// SPDX-License-Identifier: GPL-3.0-or-later
// "Calcola" pressed on the default inputs, from the click to the ten boxes written, beside the
// bare calculation of the same inputs: what the window adds to a calculation.

#include "forms/run_time/application_start.h"

#include "calc/filter_calculation.h"
#include "ui/main_window.h"
#include "ui/program_identity.h"

#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void clickCalcola(benchmark::State& state) {
    ui::MainWindow form1(forms::windowEnvironment(ui::programStart()));
    auto* button = form1.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* lastBox = form1.findChild<QLineEdit*>(QStringLiteral("Text8"));
    if (!button || !lastBox) {
        state.SkipWithError("Form1 has no Command1 or Text8");
        return;
    }
    for (auto _ : state) {
        button->click();
        benchmark::DoNotOptimize(lastBox->text().size());
    }
}

void bareCalculation(benchmark::State& state) {
    const calc::FilterInputs inputs{"50", "35", "50"};
    for (auto _ : state) {
        calc::FilterResult result = calc::calculateFilter(inputs, ".");
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(clickCalcola);
BENCHMARK(bareCalculation);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto application = forms::startApplication(argc, argv, ui::programStart());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
