#include "ui/run_time_errors.h"

namespace ui {

QString runTimeErrorText(calc::CalculationFailure failure) {
    switch (failure) {
    case calc::CalculationFailure::TypeMismatch:
        return QStringLiteral("Tipo non corrispondente");
    case calc::CalculationFailure::DivisionByZero:
        return QStringLiteral("Divisione per zero");
    case calc::CalculationFailure::Overflow:
        return QStringLiteral("Overflow");
    case calc::CalculationFailure::None:
        break;
    }
    return {};
}

} // namespace ui
