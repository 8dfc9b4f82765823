#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>

namespace zel {

// A lazy sequence of consecutive slices of at most `limit` elements, each a
// view into the collection's own storage. A limit of 0 or less gives no slices.
template <std::forward_iterator Iterator>
class SubSequences : public std::ranges::view_interface<SubSequences<Iterator>> {
public:
    using Slice = std::ranges::subrange<Iterator>;

    class iterator {
    public:
        using value_type = Slice;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;

        iterator() = default;
        iterator(Iterator start, Iterator end, std::ptrdiff_t limit)
            : m_start(start)
            , m_chunkEnd(chunkEnd(start, end, limit))
            , m_end(end)
            , m_limit(limit) {}

        Slice operator*() const { return Slice(m_start, m_chunkEnd); }
        iterator& operator++() {
            m_start = m_chunkEnd;
            m_chunkEnd = chunkEnd(m_start, m_end, m_limit);
            return *this;
        }
        iterator operator++(int) {
            iterator previous = *this;
            ++*this;
            return previous;
        }
        bool operator==(const iterator& other) const { return m_start == other.m_start; }

    private:
        static Iterator chunkEnd(Iterator start, Iterator end, std::ptrdiff_t limit) {
            return std::ranges::next(start, limit, end);
        }

        Iterator m_start{};
        Iterator m_chunkEnd{};
        Iterator m_end{};
        std::ptrdiff_t m_limit = 0;
    };

    SubSequences() = default;
    SubSequences(Iterator first, Iterator last, std::ptrdiff_t limit)
        : m_first(limit > 0 ? first : last)
        , m_last(last)
        , m_limit(limit) {}

    iterator begin() const { return iterator(m_first, m_last, m_limit); }
    iterator end() const { return iterator(m_last, m_last, m_limit); }

private:
    Iterator m_first{};
    Iterator m_last{};
    std::ptrdiff_t m_limit = 0;
};

// Seven elements with limit 3 give slices of 3, 3 and 1 elements:
//
//     for (auto chunk : zel::unfoldSubSequences(values, 3)) { ... }
template <std::ranges::forward_range Collection>
auto unfoldSubSequences(Collection& collection, std::ptrdiff_t limitedTo) {
    return SubSequences<std::ranges::iterator_t<Collection>>(std::ranges::begin(collection),
                                                             std::ranges::end(collection), limitedTo);
}
// The slices point into the collection: a temporary one would vanish under them.
template <std::ranges::forward_range Collection>
void unfoldSubSequences(const Collection&& collection, std::ptrdiff_t limitedTo) = delete;

} // namespace zel
