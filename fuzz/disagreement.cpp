// SPDX-License-Identifier: GPL-3.0-or-later
#include "disagreement.h"

#include "compat/bit.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Turns values into unambiguous text for a finding and ends the process with it; callers build the
// message from shown() and pass it to disagree().
std::string shown(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped too, so the closing quote cannot be mistaken; a tab
        // becomes \x09.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
            out += escape.data();
        }
    }
    return out + "\"";
}

std::string shown(double value) {
    std::array<char, 80> buffer{};
    // Seventeen significant digits tell any two finite doubles apart.
    std::snprintf(buffer.data(), buffer.size(), "%.17g (bits 0x%016llX)", value,
                  static_cast<unsigned long long>(compat::bit_cast<std::uint64_t>(value)));
    return buffer.data();
}

void disagree(const std::string& what) {
    std::fprintf(stderr, "\n==== disagreement: %s\n", what.c_str());
    // abort() need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
