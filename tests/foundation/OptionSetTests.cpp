#include "platform/foundation/OptionSet.h"
#include "platform/graphics/RectCorner.h"
#include "platform/ui/view/AnimationOptions.h"
#include "platform/widgethost/view/Alignment.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

enum class Side : std::uint8_t { none = 0, left = 1, right = 2, top = 4, bottom = 8, sides = left | right };
using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace

template <> inline constexpr bool foundation::enableOptionSet<Side> = true;

namespace {

TEST(OptionSet, ContainsMeansEveryOptionOfTheMemberAndIntersectsMeansAnyOne) {
    struct Case {
        Side set;
        Side member;
        bool contains;
        bool intersects;
    };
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
    set &= ~Side::left;
    EXPECT_EQ(set, Side::bottom);
    set ^= Side::bottom | Side::top;
    EXPECT_EQ(set, Side::top);
    EXPECT_EQ((Side::sides & Side::right), Side::right);
}

TEST(OptionSet, TheProjectsFlagSetsKeepTheirMeaning) {
    using graphics::RectCorner;
    EXPECT_TRUE(contains(RectCorner::allCorners, RectCorner::topLeft | RectCorner::bottomRight));
    EXPECT_FALSE(contains(RectCorner::topLeft | RectCorner::topRight, RectCorner::allCorners));
    using widgethost::Edges;
    EXPECT_TRUE(contains(Edges::all, Edges::horizontal));
    EXPECT_FALSE(contains(Edges::leading, Edges::horizontal));
    // Curves are a field, not flags: the behaviour flags beside one stay apart from it.
    using ui::AnimationOptions;
    const auto options = AnimationOptions::repeat | AnimationOptions::curveLinear;
    EXPECT_TRUE(contains(options, AnimationOptions::repeat));
    EXPECT_FALSE(contains(options, AnimationOptions::autoreverse));
    EXPECT_EQ(ui::curveOf(options), AnimationOptions::curveLinear);
}

TEST(OptionSet, ASetKeptApartFromItsMembersStartsEmptyAndGrowsByMembers) {
    using Sides = foundation::OptionSet<Side>;
    Sides sides;
    EXPECT_TRUE(sides.empty());
    EXPECT_FALSE(sides.contains(Side::left));
    sides |= Side::left;
    const Sides both = sides | Side::top;
    EXPECT_FALSE(both.empty());
    EXPECT_TRUE(both.contains(Side::left) && both.contains(Side::top));
    EXPECT_FALSE(both.contains(Side::right));
    EXPECT_EQ(both & Side::top, Sides(Side::top));
    EXPECT_EQ(Sides(Side::left | Side::top), both);
}

} // namespace
