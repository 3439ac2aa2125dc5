// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The events the program dispatches on the page's window, and what each hands the page in its
// detail. The page's script listens for these names; the build checks that it names each of them
// and no other of the program's (check_page_events.cmake reads the PageEvent lines below).
namespace forms::page {

struct PageEvent {
    const char* name;
};

// The program has ended ("Chiudi", or the end after a failure's box); no detail.
inline constexpr PageEvent programEnded{"programended"};
// A window was shown; detail {width, height}: the area from the page's corner the windows take.
inline constexpr PageEvent programArea{"programarea"};
// The windows changed; detail {mirror, act}: the mirror's description as JSON text, and the
// function by which the page does to a control what a screen reader asks, act(id, action, text).
inline constexpr PageEvent programAccessibility{"programaccessibility"};

// The name under which that function is bound on the program's module.
inline constexpr char accessibleAction[] = "formsAccessibleAction";

} // namespace forms::page
