#pragma once

#include <expected>
#include <functional>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace zel {

namespace detail {
template <typename T> struct IsExpected : std::false_type {};
template <typename T, typename E> struct IsExpected<std::expected<T, E>> : std::true_type {};
} // namespace detail

// The elements by key, each list in the sequence's order. A key function that
// may fail returns std::expected<Key, Error>; its first error stops the walk
// and is handed back instead of a table.
//
//     auto byLength = zel::grouped(words, [](const std::string& word) { return word.size(); });
template <std::ranges::input_range Sequence, typename KeyFunction>
auto grouped(Sequence&& sequence, KeyFunction key) {
    using Element = std::ranges::range_value_t<Sequence>;
    using KeyResult = std::invoke_result_t<KeyFunction&, std::ranges::range_reference_t<Sequence>>;
    if constexpr (detail::IsExpected<KeyResult>::value) {
        using Key = typename KeyResult::value_type;
        using Table = std::unordered_map<Key, std::vector<Element>>;
        Table table;
        for (auto&& element : sequence) {
            auto found = std::invoke(key, element);
            if (!found)
                return std::expected<Table, typename KeyResult::error_type>(std::unexpect,
                                                                            std::move(found.error()));
            table[std::move(*found)].push_back(element);
        }
        return std::expected<Table, typename KeyResult::error_type>(std::move(table));
    } else {
        std::unordered_map<std::decay_t<KeyResult>, std::vector<Element>> table;
        for (auto&& element : sequence)
            table[std::invoke(key, element)].push_back(element);
        return table;
    }
}

} // namespace zel
