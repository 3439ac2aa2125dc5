// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in conversions held to the standard library's, where it has them: every form of
// to_chars text for text, from_chars bit for bit, on the values where they are hardest to get
// right (powers of two, the ends of the range, the halfway texts) and on many random ones.

#include "compat/bit.h"
#include "compat/charconv.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// These are added to the 23 listed values and 2098 powers of two, and hardValues then triples the
// lot: 156363 doubles for each form.
constexpr std::size_t randomValues = 50000;
constexpr int failuresShown = 5;

// Moves the caller's state on by a fixed odd step and scrambles the sum, so one starting value
// gives the same sequence on every run. The arithmetic is unsigned and wraps by definition.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Every power of two, the ends of the range, whole numbers about 2^53 and 1E23, the places where
// general switches form; then random bit patterns, infinities and NaNs among them.
std::vector<double> hardValues() {
    std::vector<double> values{
        0.0,  -0.0,    DBL_MAX,  DBL_MIN,  DBL_TRUE_MIN, 1e23,  9007199254740993.0,
        1e15, 1e16,    999999.5, 123456.0, 1234567.0,    1e-4,  9.99999e-5,
        0.1,  1.0 / 3, 100.0,    1e22,     5e-324,       1e308, HUGE_VAL,
        NAN,  -NAN};
    // 2^-1074 is the smallest subnormal and 2^1023 the largest finite power, so ldexp is exact
    // throughout. Among normal numbers the doubles just under a power of two lie closer together
    // than those above it, which makes the shortest digits harder to choose.
    for (int e = -1074; e <= 1023; ++e)
        values.push_back(std::ldexp(1.0, e));
    std::uint64_t state = 20261224;
    for (std::size_t n = 0; n < randomValues; ++n)
        values.push_back(compat::bit_cast<double>(splitMix(state)));
    // The loop appends to the vector it reads, so its bound is taken beforehand; with
    // values.size() in the condition it would never end.
    const std::size_t count = values.size();
    for (std::size_t n = 0; n < count; ++n) {
        values.push_back(-values[n]);
        // The neighbour nearer zero: infinity gives DBL_MAX, the smallest subnormal gives zero,
        // and a NaN stays a NaN.
        values.push_back(std::nextafter(values[n], 0.0));
    }
    return values;
}

// The text is the range up to result.ptr, as to_chars writes no terminating null. On failure the
// buffer holds nothing to compare, so the error code stands in for it and two equal failures count
// as agreement.
std::string text(char* first, std::to_chars_result result) {
    if (result.ec != std::errc{})
        return "error " + std::to_string(static_cast<int>(result.ec));
    return {first, result.ptr};
}

struct ToCharsForm {
    const char* name;
    // Empty means the overload without a format, and the precision is then not looked at; with a
    // format, an empty precision means the shortest digits.
    std::optional<std::chars_format> format;
    std::optional<int> precision;
};

void PrintTo(const ToCharsForm& form, std::ostream* out) {
    *out << form.name;
}

class ToChars : public testing::TestWithParam<ToCharsForm> {};

TEST_P(ToChars, WritesWhatTheStandardLibraryWrites) {
    const ToCharsForm form = GetParam();
    int failures = 0;
    for (const double value : hardValues()) {
        // Room to spare for these forms: -5e-324 in fixed notation, among the longest, takes 327
        // characters.
        std::array<char, 1200> ours{};
        std::array<char, 1200> theirs{};
        const auto write = [&](auto convert, std::array<char, 1200>& buffer) {
            char* const first = buffer.data();
            char* const last = first + buffer.size();
            // The returns pick the overload by argument count. The plain call is not the general
            // form under another name: it chooses between fixed and scientific by length, general
            // by the exponent.
            if (!form.format)
                return text(first, convert(first, last, value));
            if (!form.precision)
                return text(first, convert(first, last, value, *form.format));
            return text(first, convert(first, last, value, *form.format, *form.precision));
        };
        const std::string expected =
            write([](auto... arguments) { return std::to_chars(arguments...); }, theirs);
        const std::string written =
            write([](auto... arguments) { return compat::fallback::to_chars(arguments...); }, ours);
        // Comparing texts rather than values lets NaNs and signed zeros be checked too. Mismatches
        // past the fifth are counted but not printed, and hexfloat names the failing double
        // exactly.
        if (written != expected && ++failures <= failuresShown)
            ADD_FAILURE() << std::hexfloat << value << ": wrote " << written << ", std "
                          << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, ToChars,
    testing::Values(ToCharsForm{"shortest", {}, {}},
                    ToCharsForm{"shortest_general", std::chars_format::general, {}},
                    ToCharsForm{"shortest_fixed", std::chars_format::fixed, {}},
                    ToCharsForm{"shortest_scientific", std::chars_format::scientific, {}},
                    ToCharsForm{"general_15", std::chars_format::general, 15},
                    ToCharsForm{"general_0", std::chars_format::general, 0},
                    ToCharsForm{"scientific_16", std::chars_format::scientific, 16},
                    ToCharsForm{"fixed_3", std::chars_format::fixed, 3}),
    [](const testing::TestParamInfo<ToCharsForm>& info) { return info.param.name; });

std::vector<std::string> hardTexts() {
    // Near the limits, 1.7976931348623158e308 still rounds down to DBL_MAX, while
    // 1.7976931348623159e308 lies past the halfway point to 2^1024 and is out of range.
    // 9007199254740993 is halfway between two doubles and goes to the even one, 9007199254740992.
    std::vector<std::string> texts{
        "0",
        "-0",
        "0e99999",
        ".5",
        "5.",
        "-.5e-3",
        "1e",
        "1e+",
        "1e-x",
        "+1",
        " 1",
        "",
        "-",
        ".",
        "e5",
        "inf",
        "-Infinity",
        "infin",
        "nan",
        "-nan(abc_1)",
        "nan(",
        "NaN()",
        "0x1p3",
        "1e400",
        "-1e400",
        "1e-400",
        "5E3",
        "-5E3",
        "1E-2",
        "2.5E+1",
        "-.5E-3",
        "1E",
        "1E+",
        "1E400",
        "1E-400",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.797693134862315807e308",
        "1.7976931348623159e308",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "2."
        "470328229206232720882843964341106861825299013071623822127928412503377536351043759326499181"
        "808179961898982823477228588654633283551779698981993873980053909390631503565951557022639229"
        "085839244910518443593180284993653615250031937045767824921936562366986365848075700158576926"
        "990370631192827955855133292783433840935197801553124659726357957462276646527282722005637400"
        "648549997709659947045402082816622623785739345073633900796776193057750674017632467360096895"
        "134053553745851666113422376667860416215968046191446729184030053005753084904876539171138659"
        "164623952491262365388187963623937328042389101867234849766823508986338858792562830275599565"
        "752445550725518931369083625477918694866799496832404970582102851318545139621383772282614543"
        "76934125320985913276672363281255",
        "4.9406564584124654e-324",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "9007199254740993",
        "9007199254740992.9999999999999999999",
        "123456789012345678901234567890e-30",
        "0.000000000000000000000000000000000000000000000001e48",
        "1e2147483648",
        "1e-2147483649",
        "00000000000000000000000000000000000000001.5",
        "12.5e3 tail"};
    std::uint64_t state = 424242;
    for (std::size_t n = 0; n < randomValues / 4; ++n) {
        const double value = compat::bit_cast<double>(splitMix(state));
        if (!std::isfinite(value))
            continue;
        // Seventeen digits identify any double; 15 and 16 may name a neighbour, and 25 go past
        // what is needed. The precision counts digits after the point, hence digits - 1.
        for (const int digits : {15, 16, 17, 25}) {
            std::array<char, 64> buffer{};
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                              std::chars_format::scientific, digits - 1);
            texts.emplace_back(buffer.data(), result.ptr);
        }
    }
    return texts;
}

TEST(FromChars, ReadsWhatTheStandardLibraryReads) {
    int failures = 0;
    // The format decides how far a text is read: 5E3 is 5000 over three characters in general and
    // scientific, but 5 over one in fixed, which stops at the E.
    for (const std::chars_format format :
         {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
        for (const std::string& text : hardTexts()) {
            const char* const first = text.data();
            const char* const last = first + text.size();
            // A failed read leaves the value alone, so both start from the same number and a stray
            // write shows as a difference.
            double ours = 42.0;
            double theirs = 42.0;
            const auto read = compat::fallback::from_chars(first, last, ours, format);
            const auto expected = std::from_chars(first, last, theirs, format);
            // Bits are compared so that -0 and 0 differ; two NaNs agree whatever their sign or
            // payload. Both reads run over the same text, so their stopping places compare
            // directly.
            const bool same = read.ptr == expected.ptr && read.ec == expected.ec &&
                              (std::isnan(ours) ? std::isnan(theirs)
                                                : compat::bit_cast<std::uint64_t>(ours) ==
                                                      compat::bit_cast<std::uint64_t>(theirs));
            if (!same && ++failures <= failuresShown)
                ADD_FAILURE() << '"' << text.substr(0, 60) << "\" as format "
                              << static_cast<int>(format) << ": read " << std::hexfloat << ours
                              << " to " << read.ptr - first << " (" << static_cast<int>(read.ec)
                              << "), std " << theirs << " to " << expected.ptr - first << " ("
                              << static_cast<int>(expected.ec) << ")";
        }
    }
}

} // namespace
