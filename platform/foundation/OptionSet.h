#pragma once

#include <type_traits>
#include <utility>

// Bit-mask enumerations as option sets: an enumeration opts in with one trait
// specialisation and its namespace brings the operators into view, so that
// argument-dependent lookup finds them wherever the enumeration is used:
//
//     namespace graphics {
//     enum class RectCorner : std::uint8_t { none = 0, topLeft = 1, topRight = 2 };
//     using foundation::operator|, foundation::operator&, foundation::contains;
//     }
//     template <> inline constexpr bool foundation::enableOptionSet<graphics::RectCorner> = true;
//
//     const auto top = RectCorner::topLeft | RectCorner::topRight;
//     contains(top, RectCorner::topLeft); // true
//
// A type that keeps the set apart from its members (a set of single units)
// uses `OptionSet<Member>` instead (below).
namespace foundation {

// Specialised to true by an enumeration that is a bit mask.
template <typename Enum> inline constexpr bool enableOptionSet = false;

template <typename Enum>
concept OptionSetEnum = std::is_enum_v<Enum> && enableOptionSet<Enum>;

// The options of either.
template <OptionSetEnum Enum> constexpr Enum operator|(Enum lhs, Enum rhs) {
    return static_cast<Enum>(std::to_underlying(lhs) | std::to_underlying(rhs));
}

// The options of both.
template <OptionSetEnum Enum> constexpr Enum operator&(Enum lhs, Enum rhs) {
    return static_cast<Enum>(std::to_underlying(lhs) & std::to_underlying(rhs));
}

// The options of one but not both.
template <OptionSetEnum Enum> constexpr Enum operator^(Enum lhs, Enum rhs) {
    return static_cast<Enum>(std::to_underlying(lhs) ^ std::to_underlying(rhs));
}

// Every bit the set lacks.
template <OptionSetEnum Enum> constexpr Enum operator~(Enum set) {
    return static_cast<Enum>(~std::to_underlying(set));
}

// Adds the options of `rhs`.
template <OptionSetEnum Enum> constexpr Enum& operator|=(Enum& lhs, Enum rhs) {
    return lhs = lhs | rhs;
}

// Keeps only the options of `rhs`.
template <OptionSetEnum Enum> constexpr Enum& operator&=(Enum& lhs, Enum rhs) {
    return lhs = lhs & rhs;
}

// Flips the options of `rhs`.
template <OptionSetEnum Enum> constexpr Enum& operator^=(Enum& lhs, Enum rhs) {
    return lhs = lhs ^ rhs;
}

// Whether every option of `member` is in `set` (a member of several bits, such
// as a combination, counts only when all of them are).
template <OptionSetEnum Enum> constexpr bool contains(Enum set, Enum member) {
    return (std::to_underlying(set) & std::to_underlying(member)) == std::to_underlying(member);
}

// Whether the two sets share at least one option.
template <OptionSetEnum Enum> constexpr bool intersects(Enum lhs, Enum rhs) {
    return (std::to_underlying(lhs) & std::to_underlying(rhs)) != 0;
}

// An enumeration whose cases each name one option can keep its sets apart, as
// `OptionSet<Member>`; it opts in with `enableOptionSetMembers`, and combining
// two members then gives a set:
//
//     template <> inline constexpr bool foundation::enableOptionSetMembers<zel::CalendarUnit> = true;
//     using CalendarUnits = foundation::OptionSet<CalendarUnit>;
//     const CalendarUnits units = CalendarUnit::minute | CalendarUnit::second;
template <typename Member> inline constexpr bool enableOptionSetMembers = false;

template <typename Member>
concept OptionSetMemberEnum = std::is_enum_v<Member> && enableOptionSetMembers<Member>;

// A set of members; a single member converts to the set that holds only it.
template <OptionSetMemberEnum Member> class OptionSet {
public:
    constexpr OptionSet() = default;
    // The set of just `member`.
    constexpr OptionSet(Member member)
        : m_bits(std::to_underlying(member)) {}

    // Whether `member` is in the set.
    constexpr bool contains(Member member) const {
        return (m_bits & std::to_underlying(member)) == std::to_underlying(member);
    }
    // Whether the set holds nothing.
    constexpr bool empty() const { return m_bits == 0; }

    // The members of either.
    friend constexpr OptionSet operator|(OptionSet lhs, OptionSet rhs) {
        return OptionSet(lhs.m_bits | rhs.m_bits);
    }
    // The members of both.
    friend constexpr OptionSet operator&(OptionSet lhs, OptionSet rhs) {
        return OptionSet(lhs.m_bits & rhs.m_bits);
    }
    // Adds the members of `other`.
    constexpr OptionSet& operator|=(OptionSet other) { return *this = *this | other; }
    // Same members.
    constexpr bool operator==(const OptionSet&) const = default;

private:
    using Bits = std::underlying_type_t<Member>;
    constexpr explicit OptionSet(Bits bits)
        : m_bits(bits) {}
    Bits m_bits = 0;
};

// Two members make a set.
template <OptionSetMemberEnum Member> constexpr OptionSet<Member> operator|(Member lhs, Member rhs) {
    return OptionSet<Member>(lhs) | rhs;
}

} // namespace foundation
