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
    // One slice: a view into the collection, not a copy.
    using Slice = std::ranges::subrange<Iterator>;

    // Walks the slices; the slice it points at is made when dereferenced.
    class iterator {
    public:
        // A slice.
        using value_type = Slice;
        // The distance between two iterators, in slices.
        using difference_type = std::ptrdiff_t;
        // Slices can be walked forwards, and walked again.
        using iterator_concept = std::forward_iterator_tag;

        iterator() = default;
        // At the slice that starts at `start`.
        iterator(Iterator start, Iterator end, std::ptrdiff_t limit)
            : m_start(start)
            , m_chunkEnd(chunkEnd(start, end, limit))
            , m_end(end)
            , m_limit(limit) {}

        // The current slice.
        Slice operator*() const { return Slice(m_start, m_chunkEnd); }
        // To the next slice.
        iterator& operator++() {
            m_start = m_chunkEnd;
            m_chunkEnd = chunkEnd(m_start, m_end, m_limit);
            return *this;
        }
        // To the next slice; answers where it was.
        iterator operator++(int) {
            iterator previous = *this;
            ++*this;
            return previous;
        }
        // Both at the same slice.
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
    // The slices of [first, last); unfoldSubSequences() makes them from a collection.
    SubSequences(Iterator first, Iterator last, std::ptrdiff_t limit)
        : m_first(limit > 0 ? first : last)
        , m_last(last)
        , m_limit(limit) {}

    // The first slice.
    iterator begin() const { return iterator(m_first, m_last, m_limit); }
    // Past the last slice.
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
