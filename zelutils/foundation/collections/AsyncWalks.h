#pragma once

#include "zelutils/foundation/collections/Task.h"

#include <expected>
#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace zel {

// Walks over a sequence that await one operation per element, in order: the
// next element's operation starts only after the previous one has finished,
// and nothing runs in parallel. An operation returns
// Task<std::expected<R, Error>>; its first error ends the walk at once, drops
// what was collected and is handed to the caller.
//
//     zel::Task<std::expected<std::vector<Image>, Error>> images = zel::asyncMap(urls, download);
//
// The walks take the sequence and the operation by value: they are kept
// until the walk ends, however late it is started.

namespace detail {
template <typename Operation, typename Sequence>
using OperationResult =
    typename std::invoke_result_t<Operation&, std::ranges::range_reference_t<Sequence>>::value_type;
} // namespace detail

// Awaits `operation` on each element in turn; ends at the first error.
template <std::ranges::input_range Sequence, typename Operation>
auto asyncForEach(Sequence sequence, Operation operation)
    -> Task<std::expected<void, typename detail::OperationResult<Operation, Sequence>::error_type>> {
    for (auto&& element : sequence) {
        auto done = co_await std::invoke(operation, element);
        if (!done)
            co_return std::unexpected(std::move(done.error()));
    }
    co_return {};
}

// Awaits `transform` on each element in turn and collects the results in order;
// the first error ends the walk and drops them.
template <std::ranges::input_range Sequence, typename Transform>
auto asyncMap(Sequence sequence, Transform transform)
    -> Task<std::expected<std::vector<typename detail::OperationResult<Transform, Sequence>::value_type>,
                          typename detail::OperationResult<Transform, Sequence>::error_type>> {
    std::vector<typename detail::OperationResult<Transform, Sequence>::value_type> results;
    for (auto&& element : sequence) {
        auto result = co_await std::invoke(transform, element);
        if (!result)
            co_return std::unexpected(std::move(result.error()));
        results.push_back(std::move(*result));
    }
    co_return results;
}

// True at the first element whose predicate yields true; later elements are
// not asked. False for an empty sequence.
template <std::ranges::input_range Sequence, typename Predicate>
auto asyncContains(Sequence sequence, Predicate predicate)
    -> Task<std::expected<bool, typename detail::OperationResult<Predicate, Sequence>::error_type>> {
    for (auto&& element : sequence) {
        auto found = co_await std::invoke(predicate, element);
        if (!found)
            co_return std::unexpected(std::move(found.error()));
        if (*found)
            co_return true;
    }
    co_return false;
}

} // namespace zel
