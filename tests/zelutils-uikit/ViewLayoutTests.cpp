/*
 * Tests the zel layout helpers: autoSizeWidth, the two edge-pinning helpers and loadNib. The small
 * view classes are receivers for loadNib. It looks for an interface file named after the
 * receiver's class, as the missing case's message naming MissingNibView.nib shows. The static
 * initializer registers ProfileHeaderView and LayoutSettings with ClassRegistry and a "setAvatar:"
 * selector, so the loader can create these classes and connect the outlet to the owner.
 * attributesOf flattens a view's constraints into attribute pairs so tests can check the order in
 * which they were added.
 */
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/view/ImageView.h"
#include "zelutils/uikit/view/ViewLayout.h"

#include <gtest/gtest.h>

using graphics::Rect;
using ui::LayoutAttribute;

namespace {

// A view designed in its own interface file, beside the test program. The
// file hands its image view to the owner through the "avatar" outlet.
class ProfileHeaderView : public ui::View {
public:
    static std::shared_ptr<ProfileHeaderView> create() { return adopt(new ProfileHeaderView); }
    // Null until loading calls "setAvatar:" on this view as owner.
    std::shared_ptr<ui::ImageView> avatar;
};

// Its interface file has no top-level object.
class EmptyNibView : public ui::View {
public:
    static std::shared_ptr<EmptyNibView> create() { return adopt(new EmptyNibView); }
};

// The first top-level object in its interface file is not a view.
class ObjectFirstView : public ui::View {
public:
    static std::shared_ptr<ObjectFirstView> create() { return adopt(new ObjectFirstView); }
};

// It has no interface file.
class MissingNibView : public ui::View {
public:
    static std::shared_ptr<MissingNibView> create() { return adopt(new MissingNibView); }
};

class LayoutSettings : public ui::Object {
public:
    static std::shared_ptr<LayoutSettings> create() {
        return std::shared_ptr<LayoutSettings>(new LayoutSettings);
    }
};

// A namespace-scope initializer runs before main, so the registrations exist before any test loads
// a file.
const bool registered = [] {
    ui::ClassRegistry::shared().add<ProfileHeaderView>();
    ui::ClassRegistry::shared().add<LayoutSettings>();
    ui::SelectorTable::shared().add<ProfileHeaderView>(
        "setAvatar:", [](ProfileHeaderView& owner, const ui::Arguments& arguments) {
            // A missing or wrongly typed argument gives nullptr, and a non-ImageView object also
            // leaves avatar null after the cast.
            auto object = ui::argument<std::shared_ptr<ui::Object>>(arguments, 0).value_or(nullptr);
            owner.avatar = std::dynamic_pointer_cast<ui::ImageView>(object);
            return std::any{};
        });
    return true;
}();

std::vector<std::pair<LayoutAttribute, LayoutAttribute>> attributesOf(const ui::View& holder) {
    std::vector<std::pair<LayoutAttribute, LayoutAttribute>> pairs;
    for (const auto& constraint : holder.constraints())
        pairs.emplace_back(constraint->firstAttribute(), *constraint->secondAttribute());
    return pairs;
}

} // namespace

TEST(ViewLayout, AutoSizeWidthTakesTheContentWidthAndTheMaximumHeight) {
    // The view knows its own width from a constraint of its content.
    auto chip = ui::View::create({0, 0, 10, 10});
    chip->widthAnchor().constraintEqualToConstant(137)->setActive(true);
    auto parent = ui::View::create({0, 0, 400, 400});
    parent->addSubview(chip);

    // The width 137 comes from the chip's own constraint and the height 24 from the last argument,
    // placed at (12, 30). The chip is also removed from its parent.
    zel::autoSizeWidth(*chip, 12, 30, 24);
    EXPECT_EQ(chip->frame(), (Rect{12, 30, 137, 24}));
    EXPECT_TRUE(chip->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(chip->superview(), nullptr) << "taken out of the container, which is discarded";
}

TEST(ViewLayout, AutoSizeWidthOfALabelIsTheWidthOfItsText) {
    auto label = ui::Label::create();
    label->setText("Monstera deliciosa");
    // An empty size asks for the unconstrained text width. Requiring more than 100 keeps the test
    // from passing on a trivially small width.
    const double textWidth = label->sizeThatFits({}).width;
    ASSERT_GT(textWidth, 100);
    zel::autoSizeWidth(*label, 4, 8, 30);
    EXPECT_EQ(label->frame(), (Rect{4, 8, textWidth, 30}));
}

TEST(ViewLayout, EdgesAndPinFillTheSuperviewWithTheirOwnOrders) {
    struct Case {
        const char* name;
        void (*pin)(ui::View&);
        std::vector<std::pair<LayoutAttribute, LayoutAttribute>> order;
    };
    // Both helpers add the same four equal constraints on the parent, each in its own order.
    const Case cases[] = {
        {"edgesToSuperview",
         zel::edgesToSuperview,
         {{LayoutAttribute::top, LayoutAttribute::top},
          {LayoutAttribute::leading, LayoutAttribute::leading},
          {LayoutAttribute::trailing, LayoutAttribute::trailing},
          {LayoutAttribute::bottom, LayoutAttribute::bottom}}},
        {"pinToSuperView",
         zel::pinToSuperView,
         {{LayoutAttribute::top, LayoutAttribute::top},
          {LayoutAttribute::bottom, LayoutAttribute::bottom},
          {LayoutAttribute::leading, LayoutAttribute::leading},
          {LayoutAttribute::trailing, LayoutAttribute::trailing}}},
    };
    for (const auto& c : cases) {
        auto parent = ui::View::create({0, 0, 200, 120});
        auto child = ui::View::create({5, 5, 10, 10});
        parent->addSubview(child);
        c.pin(*child);
        EXPECT_FALSE(child->translatesAutoresizingMaskIntoConstraints()) << c.name;
        EXPECT_EQ(attributesOf(*parent), c.order) << c.name;
        // The constraints take effect in the child's frame only after layout runs.
        parent->layoutIfNeeded();
        EXPECT_EQ(child->frame(), (Rect{0, 0, 200, 120})) << c.name;

        // Without a superview nothing changes.
        auto loose = ui::View::create({5, 5, 10, 10});
        // Without a superview, no constraints are made and the flag stays true.
        c.pin(*loose);
        EXPECT_TRUE(loose->translatesAutoresizingMaskIntoConstraints()) << c.name;
    }
}

TEST(ViewLayout, LoadNibGivesTheFirstTopLevelViewWithTheReceiverAsOwner) {
    auto owner = ProfileHeaderView::create();
    auto loaded = zel::loadNib(*owner);
    ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
    auto header = std::dynamic_pointer_cast<ProfileHeaderView>(*loaded);
    ASSERT_NE(header, nullptr);
    // The loaded header is a new instance, while the receiver acts only as the file's owner.
    EXPECT_NE(header, owner);
    EXPECT_EQ(header->frame(), (Rect{0, 0, 320, 96}));
    ASSERT_NE(owner->avatar, nullptr) << "the outlet reaches the owner";
    EXPECT_EQ(owner->avatar, header->viewWithTag(1));
}

TEST(ViewLayout, LoadNibReportsFilesItCannotTurnIntoAView) {
    struct Case {
        std::shared_ptr<ui::View> receiver;
        ui::NibError::Kind kind;
        const char* says;
    };
    const Case cases[] = {
        {MissingNibView::create(), ui::NibError::Kind::fileNotFound, "MissingNibView.nib"},
        {EmptyNibView::create(), ui::NibError::Kind::malformed, "no top-level object"},
        {ObjectFirstView::create(), ui::NibError::Kind::malformed, "not a view"},
    };
    for (const auto& c : cases) {
        auto loaded = zel::loadNib(*c.receiver);
        ASSERT_FALSE(loaded.has_value()) << c.says;
        EXPECT_EQ(loaded.error().kind, c.kind) << c.says;
        // The message must name the cause: the missing file name or the malformed-file reason.
        EXPECT_NE(loaded.error().message.find(c.says), std::string::npos) << loaded.error().message;
    }
}
