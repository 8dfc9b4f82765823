#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zel {

// Consecutive arrays of `size` elements, the last one shorter; none for a
// size of 0 or less.
template <typename T>
std::vector<std::vector<T>> split(const std::vector<T>& array, std::ptrdiff_t intoArraysOfSize) {
    std::vector<std::vector<T>> chunks;
    if (intoArraysOfSize <= 0)
        return chunks;
    const auto size = std::size_t(intoArraysOfSize);
    for (std::size_t start = 0; start < array.size(); start += size) {
        const auto end = std::min(array.size() - start, size) + start;
        chunks.emplace_back(array.begin() + std::ptrdiff_t(start), array.begin() + std::ptrdiff_t(end));
    }
    return chunks;
}

// The elements of `array` that `other` does not hold, each once, in no
// particular order.
template <typename T> std::vector<T> difference(const std::vector<T>& array, const std::vector<T>& from) {
    std::unordered_set<T> remaining(array.begin(), array.end());
    for (const auto& element : from)
        remaining.erase(element);
    return std::vector<T>(remaining.begin(), remaining.end());
}

// True when both hold the same elements as often, in any order.
template <typename T> bool isIdenticalArray(const std::vector<T>& array, const std::vector<T>& with) {
    if (array.size() != with.size())
        return false;
    auto a = array;
    auto b = with;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Moves the element at `from` to `to`: neighbours swap; otherwise the element
// is taken out and put back at `to` of the shortened array, so in A B C D
// 0 -> 3 gives B C D A. An index outside the array changes nothing.
template <typename T> void moveFrom(std::vector<T>& array, std::size_t from, std::size_t to) {
    if (from == to || from >= array.size() || to >= array.size())
        return;
    if ((from > to ? from - to : to - from) == 1) {
        std::swap(array[from], array[to]);
        return;
    }
    T element = std::move(array[from]);
    array.erase(array.begin() + std::ptrdiff_t(from));
    array.insert(array.begin() + std::ptrdiff_t(to), std::move(element));
}

// Moves the first occurrence of `element` to `to`; nothing when it does not occur.
template <typename T> void move(std::vector<T>& array, const T& element, std::size_t to) {
    const auto found = std::find(array.begin(), array.end(), element);
    if (found != array.end())
        moveFrom(array, std::size_t(found - array.begin()), to);
}

// The element at `index`, or none outside the array.
template <typename T> std::optional<T> subscriptSafe(const std::vector<T>& array, std::ptrdiff_t index) {
    if (index < 0 || std::size_t(index) >= array.size())
        return std::nullopt;
    return array[std::size_t(index)];
}

} // namespace zel
