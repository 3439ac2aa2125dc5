// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The std::ranges algorithms the program uses, as std::ranges where the standard library has
// them, and over std's iterator algorithms where it does not (emscripten's libc++ 13). Only the
// forms taken here: a whole range, an optional comparator, an optional projection.

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace compat::ranges {

#if defined(__cpp_lib_ranges)
using std::ranges::all_of;
using std::ranges::find;
using std::ranges::find_if;
using std::ranges::sort;
using std::ranges::stable_sort;
#else
namespace detail {

// Default projection, used where the caller names none: it forwards the element as it came,
// without a copy, so the comparison sees the element itself.
struct Identity {
    template <class T> constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

// The lambda keeps references to both arguments, so they must outlive it. The sorts below pass
// their own by-value parameters, which live until the std algorithm has returned.
template <class Compare, class Projection>
auto projectedCompare(Compare& compare, Projection& projection) {
    return [&](const auto& left, const auto& right) {
        // std::invoke also takes pointers to members: with a projection &Item::size, items of size
        // 3 and 5 compare as 3 < 5.
        return std::invoke(compare, std::invoke(projection, left), std::invoke(projection, right));
    };
}

template <class Predicate, class Projection>
auto projectedPredicate(Predicate& predicate, Projection& projection) {
    return [&](const auto& element) {
        return std::invoke(predicate, std::invoke(projection, element));
    };
}

} // namespace detail

// The iterator points into the caller's range, or is its end where nothing matches, and is good
// only as long as that range.
template <class Range, class T, class Projection = detail::Identity>
auto find(Range&& range, const T& value, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range), [&](const auto& element) {
        return std::invoke(projection, element) == value;
    });
}

template <class Range, class Predicate, class Projection = detail::Identity>
auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        detail::projectedPredicate(predicate, projection));
}

// An empty range gives true.
template <class Range, class Predicate, class Projection = detail::Identity>
bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::all_of(std::begin(range), std::end(range),
                       detail::projectedPredicate(predicate, projection));
}

// The comparator must be a strict weak ordering, as std::sort requires. Elements that compare
// equal may change places.
template <class Range, class Compare = std::less<>, class Projection = detail::Identity>
auto sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::sort(std::begin(range), std::end(range), detail::projectedCompare(compare, projection));
    return std::end(range);
}

// Equal elements keep their order: (2,a), (1,b), (2,c) sorted by number gives (1,b), (2,a), (2,c).
template <class Range, class Compare = std::less<>, class Projection = detail::Identity>
auto stable_sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::stable_sort(std::begin(range), std::end(range),
                     detail::projectedCompare(compare, projection));
    return std::end(range);
}
#endif

} // namespace compat::ranges
