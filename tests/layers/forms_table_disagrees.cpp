// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: a window's table whose rows disagree with the window's enum, in the way that
// ELLITTICO_PROBE_FAULT names, cannot give the window its controls.
#include "forms/windows/form_client_area.h"
#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"

namespace {

enum class Probe { Cutoff, Impedance, Count };
enum class OtherWindow { Impedance, Count };

using forms::BoxLook;
using forms::TextBoxRow;

// clang-format off
constexpr forms::FormElement<Probe> rows[]{
    {Probe::Cutoff, TextBoxRow{"Text1", {0, 0, 600, 300}, "50", BoxLook::Input, Qt::AlignLeft, 0, nullptr}},
#if ELLITTICO_PROBE_FAULT == 1 // Cutoff twice
    {Probe::Cutoff, TextBoxRow{"Text12", {0, 450, 600, 300}, "50", BoxLook::Input, Qt::AlignLeft, 1, nullptr}},
#elif ELLITTICO_PROBE_FAULT == 2 // Impedance on no row
    TextBoxRow{"Text12", {0, 450, 600, 300}, "50", BoxLook::Input, Qt::AlignLeft, 1, nullptr},
#elif ELLITTICO_PROBE_FAULT == 3 // the enum's Count as a key
    {Probe::Count, TextBoxRow{"Text12", {0, 450, 600, 300}, "50", BoxLook::Input, Qt::AlignLeft, 1, nullptr}},
#elif ELLITTICO_PROBE_FAULT == 4 // another window's key
    {OtherWindow::Impedance, TextBoxRow{"Text12", {0, 450, 600, 300}, "50", BoxLook::Input, Qt::AlignLeft, 1, nullptr}},
#else // as the enum says: compiles
    {Probe::Impedance, TextBoxRow{"Text12", {0, 450, 600, 300}, "50", BoxLook::Input, Qt::AlignLeft, 1, nullptr}},
#endif
};
// clang-format on

constexpr forms::FormTable<Probe> probeWindow{{"Probe", "probe", {0, 0, 900, 900}, ""}, rows};

} // namespace

void build(forms::FormClientArea& area) {
    const forms::FormControls<probeWindow> controls(area);
}

int main() {
    return 0;
}
