/*
 * Tests the two kinds of flag enum. With enableOptionSet, the enum is itself a set that takes the
 * bitwise operators, contains and intersects. With enableOptionSetMembers, its values are members
 * of a separate OptionSet. The tests also check that flag enums from graphics, widgethost and ui
 * keep their meaning under these operators.
 */
#include "platform/foundation/OptionSet.h"
#include "platform/graphics/RectCorner.h"
#include "platform/ui/view/AnimationOptions.h"
#include "platform/widgethost/view/Alignment.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// sides is left | right = 3, a value that combines two options.
enum class Side : std::uint8_t { none = 0, left = 1, right = 2, top = 4, bottom = 8, sides = left | right };
using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace

// Makes the operators and the contains and intersects functions above usable on Side itself.
template <> inline constexpr bool foundation::enableOptionSet<Side> = true;

namespace {
enum class Unit : unsigned { day = 1, hour = 2, minute = 4 };
} // namespace

// Unit values become members of OptionSet<Unit> instead of a set of their own.
template <> inline constexpr bool foundation::enableOptionSetMembers<Unit> = true;

namespace {

TEST(OptionSet, ContainsMeansEveryOptionOfTheMemberAndIntersectsMeansAnyOne) {
    struct Case {
        Side set;
        Side member;
        bool contains;
        bool intersects;
    };
    // Take left (1) against sides (3): 1 & 3 = 1, not 3, so contains is false, but the result is
    // nonzero, so intersects is true. A member of none is contained by any set but intersects
    // nothing.
    const Case cases[] = {
        {Side::left | Side::top, Side::left, true, true},
        {Side::left | Side::top, Side::right, false, false},
        {Side::left, Side::sides, false, true},
        {Side::left | Side::right | Side::top, Side::sides, true, true},
        {Side::left, Side::none, true, false},
        {Side::none, Side::left, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.set) << " / " << int(c.member));
        EXPECT_EQ(contains(c.set, c.member), c.contains);
        EXPECT_EQ(intersects(c.set, c.member), c.intersects);
    }
}

TEST(OptionSet, CompoundAssignmentsAddRemoveAndToggleOptions) {
    Side set = Side::none;
    set |= Side::left | Side::bottom;
    EXPECT_EQ(set, Side::left | Side::bottom);
    // left | bottom is 9; & ~left clears bit 1, leaving 8, which is bottom.
    set &= ~Side::left;
    EXPECT_EQ(set, Side::bottom);
    // bottom (8) ^ (bottom | top = 12) gives 4, which is top.
    set ^= Side::bottom | Side::top;
    EXPECT_EQ(set, Side::top);
    EXPECT_EQ((Side::sides & Side::right), Side::right);
}

TEST(OptionSet, TheProjectsFlagSetsKeepTheirMeaning) {
    using graphics::RectCorner;
    EXPECT_TRUE(contains(RectCorner::allCorners, RectCorner::topLeft | RectCorner::bottomRight));
    // Two corners do not contain allCorners, because every option of the member must be present.
    EXPECT_FALSE(contains(RectCorner::topLeft | RectCorner::topRight, RectCorner::allCorners));
    using widgethost::Edges;
    EXPECT_TRUE(contains(Edges::all, Edges::horizontal));
    EXPECT_FALSE(contains(Edges::leading, Edges::horizontal));
    // Curves are a field, not flags: the behaviour flags beside one stay apart from it.
    using ui::AnimationOptions;
    const auto options = AnimationOptions::repeat | AnimationOptions::curveLinear;
    EXPECT_TRUE(contains(options, AnimationOptions::repeat));
    EXPECT_FALSE(contains(options, AnimationOptions::autoreverse));
    // curveOf reads the curve field out of the combined value.
    EXPECT_EQ(ui::curveOf(options), AnimationOptions::curveLinear);
}

using Units = foundation::OptionSet<Unit>;

TEST(OptionSet, ASetKeptApartFromItsMembersStartsEmptyAndGrowsByMembers) {
    Units units;
    EXPECT_TRUE(units.empty());
    EXPECT_FALSE(units.contains(Unit::day));
    units |= Unit::day;
    const Units more = units | Unit::minute;
    EXPECT_FALSE(more.empty());
    EXPECT_TRUE(more.contains(Unit::day) && more.contains(Unit::minute));
    EXPECT_FALSE(more.contains(Unit::hour));
    // & with a single member gives a set, compared here with a one-member Units.
    EXPECT_EQ(more & Unit::minute, Units(Unit::minute));
    // Two members combine into a set, not into a member.
    const auto combined = Unit::day | Unit::minute;
    // Checked at compile time: | on two members yields a Units, which is const here because
    // combined is const.
    static_assert(std::is_same_v<decltype(combined), const Units>);
    EXPECT_EQ(combined, more);
}

} // namespace
