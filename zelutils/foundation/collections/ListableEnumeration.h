#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace zel {

// An enumeration lists its cases, in declaration order, by specialising
// CaseList:
//
//     enum class Season { spring, summer, autumn, winter };
//     template <> struct zel::CaseList<Season> {
//         static constexpr std::array allCases{Season::spring, Season::summer,
//                                               Season::autumn, Season::winter};
//     };
//
//     zel::next(Season::winter) == Season::spring
template <typename Enumeration> struct CaseList;

template <typename Enumeration>
concept ListableEnumeration = requires {
    { CaseList<Enumeration>::allCases.size() } -> std::convertible_to<std::size_t>;
    { CaseList<Enumeration>::allCases[0] } -> std::convertible_to<Enumeration>;
}
&&(CaseList<Enumeration>::allCases.size() > 0);

// The index type of the case list.
using CaseIndex = std::size_t;

// Every case, in declaration order.
template <ListableEnumeration E> constexpr const auto& allCases() {
    return CaseList<E>::allCases;
}
// Every case of the value's enumeration.
template <ListableEnumeration E> constexpr const auto& allCases(E) {
    return allCases<E>();
}

// The first case of the value's enumeration.
template <ListableEnumeration E> constexpr E first(E) {
    return allCases<E>().front();
}
// The last case of the value's enumeration.
template <ListableEnumeration E> constexpr E last(E) {
    return allCases<E>().back();
}

// The index after `index`; past the end after the last case.
template <ListableEnumeration E> constexpr CaseIndex indexAfter(E, CaseIndex index) {
    return index + 1;
}
// The index before `index`; not to be asked of the first.
template <ListableEnumeration E> constexpr CaseIndex indexBefore(E, CaseIndex index) {
    return index - 1;
}

// Every case is in the list, so an index is always found.
template <ListableEnumeration E> constexpr CaseIndex firstIndex(E, E of) {
    const auto& cases = allCases<E>();
    return CaseIndex(std::find(cases.begin(), cases.end(), of) - cases.begin());
}
// Where the value sits in the case list.
template <ListableEnumeration E> constexpr CaseIndex index(E value) {
    return firstIndex(value, value);
}

// The following case; the first after the last.
template <ListableEnumeration E> constexpr E next(E value) {
    if (value == last(value))
        return first(value);
    return allCases<E>()[indexAfter(value, index(value))];
}

// The preceding case; the last before the first.
template <ListableEnumeration E> constexpr E previous(E value) {
    if (value == first(value))
        return last(value);
    return allCases<E>()[indexBefore(value, index(value))];
}

} // namespace zel
