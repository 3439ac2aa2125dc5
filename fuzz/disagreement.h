// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// The text in quotes with every byte outside printable ASCII escaped, so a finding reads plainly.
[[nodiscard]] std::string shown(std::string_view text);

// The number with all its digits and its bits, so a finding reproduces exactly.
[[nodiscard]] std::string shown(double value);

// Prints what disagrees and aborts, which libFuzzer reports as a crash and keeps the input of.
[[noreturn]] void disagree(const std::string& what);

} // namespace fuzz
