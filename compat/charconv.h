// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std::from_chars and std::to_chars for doubles where the standard library has them, and a
// stand-in over the C library's strtod and snprintf where it does not (emscripten's libc++ 13).
// The stand-in is built everywhere, so that the native tests hold it to the standard library,
// text for text and bit for bit.

#include <charconv>

namespace compat {

namespace fallback {

// As std's: the general, fixed and scientific forms (hexadecimal is invalid_argument).
std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                  std::chars_format format = std::chars_format::general);

// As std's: the shortest text that reads back; the fixed and scientific forms, and the general
// form, which is fixed for decimal exponents from -4 to 5. Hexadecimal is not_supported.
std::to_chars_result to_chars(char* first, char* last, double value);
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format);
// As printf's %.*f, %.*e and %.*g in the C locale.
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format,
                              int precision);

} // namespace fallback

using std::from_chars; // the integer ones everywhere
using std::to_chars;
#if !defined(__cpp_lib_to_chars)
using fallback::from_chars;
using fallback::to_chars;
#endif

} // namespace compat
