/*
 * Tests the `zelui` setters, which are piped onto a control with `|` and return that same control.
 * Each setter must set its property on a label, button, text field, text view, image view or stack
 * view. `runCases` runs a table of setters, each on a fresh control, and checks both the returned
 * reference and the property. Separate tests cover clearing text, font shrinking, per-state
 * background colours and sending added actions.
 */
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "zeluisetter/ZelUISetter.h"

#include <gtest/gtest.h>

namespace {

// One setter: applied to a fresh control, it must return that control (typed
// as its own class, checked by the function type) and leave `holds` true.
template <class Control> struct SetterCase {
    // Shown by SCOPED_TRACE, so a failure names the setter.
    const char* name;
    // Applies the setter and returns what the pipe returned. Declaring it `Control&` makes a
    // setter that returns another type fail to compile.
    std::function<Control&(Control&)> apply;
    // Reads back the property the setter should have changed.
    std::function<bool(const Control&)> holds;
};

// `make` builds each control, so no setter sees a control changed by an earlier case. Objects
// captured by the cases, such as views, are still shared between cases.
template <class Control, class Make> void runCases(const std::vector<SetterCase<Control>>& cases, Make make) {
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::shared_ptr<Control> control = make();
        // The address check proves the pipe returns the control it was given, not a copy.
        EXPECT_EQ(&testCase.apply(*control), control.get());
        EXPECT_TRUE(testCase.holds(*control));
    }
}

// A small image of one colour, distinct per colour.
graphics::Image swatch(graphics::Color color) {
    // 2 × 2 points filled with one colour. Images of different colours compare unequal, so a
    // stored image can be told from another.
    return graphics::ImageRenderer({2, 2}).image([&](graphics::GraphicsContext& context) {
        context.fill(graphics::Rect{0, 0, 2, 2}, color);
    });
}

// One font used by the font setters of every control type and by their checks.
const graphics::Font title = graphics::Font::systemFont(21, graphics::FontWeight::semibold);

TEST(LabelSetters, EachSetterSetsItsProperty) {
    // Each lambda uses `decltype(auto)` so the pipe's reference result is returned as a reference,
    // not copied.
    runCases<ui::Label>(
        {
            {"text", [](auto& l) -> decltype(auto) { return l | zelui::text("Fern"); },
             [](const auto& l) { return l.text() == "Fern"; }} // namespace
            ,
            {"attributedText",
             [](auto& l) -> decltype(auto) {
                 // Setting attributed text also makes the plain text read "Moss".
                 return l | zelui::attributedText(graphics::AttributedString("Moss"));
             },
             [](const auto& l) { return l.attributedText()->string() == "Moss" && l.text() == "Moss"; }},
            {"font", [](auto& l) -> decltype(auto) { return l | zelui::font(title); },
             [](const auto& l) { return l.font() == title; }},
            {"textColor",
             [](auto& l) -> decltype(auto) { return l | zelui::textColor(graphics::Color::systemRed()); },
             [](const auto& l) { return l.textColor() == graphics::Color::systemRed(); }},
            {"textAlignment",
             [](auto& l) -> decltype(auto) { return l | zelui::textAlignment(ui::TextAlignment::center); },
             [](const auto& l) { return l.textAlignment() == ui::TextAlignment::center; }},
            {"numberOfLines", [](auto& l) -> decltype(auto) { return l | zelui::numberOfLines(0); },
             [](const auto& l) { return l.numberOfLines() == 0; }},
            {"lineBreakMode",
             [](auto& l) -> decltype(auto) {
                 // Word wrapping is checked on a fresh label, with nothing else set.
                 return l | zelui::lineBreakMode(ui::LineBreakMode::byWordWrapping);
             },
             [](const auto& l) { return l.lineBreakMode() == ui::LineBreakMode::byWordWrapping; }},
            {"adjustsFontSizeToFitWidth",
             [](auto& l) -> decltype(auto) { return l | zelui::adjustsFontSizeToFitWidth(true); },
             [](const auto& l) { return l.adjustsFontSizeToFitWidth(); }},
            {"minimumScaleFactor",
             [](auto& l) -> decltype(auto) { return l | zelui::minimumScaleFactor(0.5); },
             [](const auto& l) { return l.adjustsFontSizeToFitWidth() && l.minimumScaleFactor() == 0.5; }},
            {"baselineAdjustment",
             [](auto& l) -> decltype(auto) {
                 // The centre baseline adjustment must read back exactly.
                 return l | zelui::baselineAdjustment(ui::BaselineAdjustment::alignCenters);
             },
             [](const auto& l) { return l.baselineAdjustment() == ui::BaselineAdjustment::alignCenters; }},
        },
        [] { return ui::Label::create(); });
}

TEST(LabelSetters, AbsentTextClearsTheLabel) {
    auto label = ui::Label::create();
    *label | zelui::text("Fern");
    *label | zelui::text(std::nullopt);
    EXPECT_FALSE(label->text().has_value());
    EXPECT_FALSE(label->attributedText().has_value());
}

TEST(LabelSetters, MinimumScaleFactorLetsALongTextShrinkToTheWidth) {
    // A 60 × 20 label, so a long text at 20 points cannot fit its width.
    auto label = ui::Label::create({0, 0, 60, 20});
    *label | zelui::text("A rather long plant name") | zelui::font(graphics::Font::systemFont(20));
    // Without the scale-factor setter the label keeps the full 20 points even though the text
    // overflows.
    EXPECT_DOUBLE_EQ(label->effectiveFontSize(), 20) << "no shrinking before the setter";
    *label | zelui::minimumScaleFactor(0.5);
    // With a factor of 0.5 the text shrinks toward the width but stops at 20 × 0.5 = 10 points,
    // the floor.
    EXPECT_DOUBLE_EQ(label->effectiveFontSize(), 10) << "shrunk, but not below half the size";
}

TEST(ButtonSetters, EachSetterSetsItsProperty) {
    const auto icon = swatch(graphics::Color::blue());
    // The action target, shared by the addAction case's setter and its check.
    const auto target = ui::View::create();
    using ui::ControlState;
    runCases<ui::Button>(
        {
            {"title",
             [](auto& b) -> decltype(auto) { return b | zelui::title("Water", ControlState::selected); },
             [](const auto& b) {
                 // A title set for the selected state leaves the normal state with no title.
                 return b.title(ControlState::selected) == "Water" && !b.title(ControlState::normal);
             }},
            {"titleFont", [](auto& b) -> decltype(auto) { return b | zelui::titleFont(title); },
             [](const auto& b) { return b.titleLabel()->font() == title; }},
            {"titleColor",
             [](auto& b) -> decltype(auto) {
                 // A colour set for the normal state must read back for that state.
                 return b | zelui::titleColor(graphics::Color::systemRed(), ControlState::normal);
             },
             [](const auto& b) {
                 return b.titleColor(ControlState::normal) == graphics::Color::systemRed();
             }},
            {"titleShadowColor",
             [](auto& b) -> decltype(auto) {
                 // The shadow colour is per state, like the title colour.
                 return b | zelui::titleShadowColor(graphics::Color::black(), ControlState::normal);
             },
             [](const auto& b) {
                 return b.titleShadowColor(ControlState::normal) == graphics::Color::black();
             }},
            {"image", [&](auto& b) -> decltype(auto) { return b | zelui::image(icon, ControlState::normal); },
             [&](const auto& b) { return b.image(ControlState::normal) == icon; }},
            {"backgroundImage",
             [&](auto& b) -> decltype(auto) {
                 // The image is set for the disabled state and read back for that state.
                 return b | zelui::backgroundImage(icon, ControlState::disabled);
             },
             [&](const auto& b) { return b.backgroundImage(ControlState::disabled) == icon; }},
            {"tintColor",
             [](auto& b) -> decltype(auto) { return b | zelui::tintColor(graphics::Color::systemPink()); },
             [](const auto& b) { return b.tintColor() == graphics::Color::systemPink(); }},
            {"contentEdgeInsets",
             [](auto& b) -> decltype(auto) {
                 // Insets in the order top, left, bottom, right, as with `graphics::EdgeInsets`
                 // elsewhere.
                 return b | zelui::contentEdgeInsets({1, 2, 3, 4});
             },
             [](const auto& b) {
                 return b.contentEdgeInsets() == graphics::EdgeInsets{1, 2, 3, 4};
             }},
            {"titleEdgeInsets",
             [](auto& b) -> decltype(auto) {
                 // The title is shifted by a left inset of 8.
                 return b | zelui::titleEdgeInsets({0, 8, 0, 0});
             },
             [](const auto& b) {
                 return b.titleEdgeInsets() == graphics::EdgeInsets{0, 8, 0, 0};
             }},
            {"imageEdgeInsets",
             [](auto& b) -> decltype(auto) {
                 // The image is shifted by a right inset of 8.
                 return b | zelui::imageEdgeInsets({0, 0, 0, 8});
             },
             [](const auto& b) {
                 return b.imageEdgeInsets() == graphics::EdgeInsets{0, 0, 0, 8};
             }},
            {"contentHorizontalAlignment",
             [](auto& b) -> decltype(auto) {
                 // Left alignment of the content must read back.
                 return b | zelui::contentHorizontalAlignment(ui::ContentHorizontalAlignment::left);
             },
             [](const auto& b) {
                 return b.contentHorizontalAlignment() == ui::ContentHorizontalAlignment::left;
             }},
            {"addAction",
             [&](auto& b) -> decltype(auto) {
                 return b | zelui::addAction(target, "water:", ui::ControlEvents::touchUpInside);
             },
             [&](const auto& b) {
                 // The selector is bound only to touchUpInside, so touchDown has no actions for
                 // that target.
                 return b.actions(target.get(), ui::ControlEvents::touchUpInside) ==
                            std::vector<std::string>{"water:"} &&
                        b.actions(target.get(), ui::ControlEvents::touchDown).empty();
             }},
        },
        [] { return ui::Button::create(); });
}

TEST(ButtonSetters, BackgroundColorForAStateIsAOnePixelImageAndLeavesOtherStatesAlone) {
    auto button = ui::Button::create();
    const auto normal = swatch(graphics::Color::green());
    *button | zelui::backgroundImage(normal, ui::ControlState::normal) |
        zelui::backgroundColor(graphics::Color::white());

    // With a state, `backgroundColor` becomes a background image for that state and returns the
    // button itself.
    auto& returned = *button | zelui::backgroundColor(graphics::Color::red(), ui::ControlState::highlighted);
    EXPECT_EQ(&returned, button.get());
    auto highlighted = button->backgroundImage(ui::ControlState::highlighted);
    ASSERT_TRUE(highlighted.has_value());
    // The colour is stored as a 1 × 1 pixel image at scale 1, whose only pixel is red.
    EXPECT_EQ(highlighted->pixelWidth(), 1);
    EXPECT_EQ(highlighted->pixelHeight(), 1);
    EXPECT_EQ(highlighted->scale(), 1);
    EXPECT_EQ(highlighted->pixelColor(0, 0), graphics::Color::red());
    // The normal state keeps the green swatch set before it.
    EXPECT_EQ(button->backgroundImage(ui::ControlState::normal), normal);
    // The colour shows per state through the image; the view's own background stays.
    EXPECT_EQ(button->backgroundColor(), graphics::Color::white());
}

TEST(ButtonSetters, AddedActionIsSentToTheTargetForItsEvents) {
    // A local object type that counts how often its selector is sent.
    class Counter : public ui::Object {
    public:
        static std::shared_ptr<Counter> create() { return std::shared_ptr<Counter>(new Counter); }
        int taps = 0;
    };
    // A static initialiser, so the handler is added to the shared table once per process even if
    // the test runs again.
    static const bool installed = [] {
        // The handler ignores its arguments, adds one tap and returns an empty `std::any`.
        ui::SelectorTable::shared().add<Counter>("tap:", [](Counter& counter, const ui::Arguments&) {
            ++counter.taps;
            return std::any{};
        });
        return true;
    }();
    ASSERT_TRUE(installed);
    auto counter = Counter::create();
    auto button = ui::Button::create();
    *button | zelui::addAction(counter, "tap:",
                               ui::ControlEvents::touchUpInside | ui::ControlEvents::primaryActionTriggered);

    button->sendActions(ui::ControlEvents::touchUpInside);
    button->sendActions(ui::ControlEvents::touchDown);
    // touchUpInside is one of the bound events and brings one tap. touchDown is not bound and
    // brings none.
    EXPECT_EQ(counter->taps, 1);
}

TEST(TextFieldSetters, EachSetterSetsItsProperty) {
    // One 17 × 17 badge is shared by the leftView and rightView cases, each on its own field.
    const auto badge = ui::View::create({0, 0, 17, 17});
    const auto keyboard = ui::View::create();
    using Mode = ui::TextFieldViewMode;
    runCases<ui::TextField>(
        {
            {"text", [](auto& f) -> decltype(auto) { return f | zelui::text("Basil"); },
             [](const auto& f) { return f.text() == "Basil"; }},
            {"text absent",
             [](auto& f) -> decltype(auto) { return f | zelui::text("Basil") | zelui::text(std::nullopt); },
             [](const auto& f) { return !f.text(); }},
            {"placeholder", [](auto& f) -> decltype(auto) { return f | zelui::placeholder("Plant name"); },
             [](const auto& f) { return f.placeholder() == "Plant name"; }},
            {"font", [](auto& f) -> decltype(auto) { return f | zelui::font(title); },
             [](const auto& f) { return f.font() == title; }},
            {"textColor",
             [](auto& f) -> decltype(auto) { return f | zelui::textColor(graphics::Color::darkGray()); },
             [](const auto& f) { return f.textColor() == graphics::Color::darkGray(); }},
            {"textAlignment",
             [](auto& f) -> decltype(auto) { return f | zelui::textAlignment(ui::TextAlignment::right); },
             [](const auto& f) { return f.textAlignment() == ui::TextAlignment::right; }},
            {"borderStyle",
             [](auto& f) -> decltype(auto) {
                 return f | zelui::borderStyle(ui::TextBorderStyle::roundedRect);
             },
             [](const auto& f) { return f.borderStyle() == ui::TextBorderStyle::roundedRect; }},
            {"adjustsFontSizeToFitWidth",
             [](auto& f) -> decltype(auto) { return f | zelui::adjustsFontSizeToFitWidth(true); },
             [](const auto& f) { return f.adjustsFontSizeToFitWidth(); }},
            {"minimumFontSize", [](auto& f) -> decltype(auto) { return f | zelui::minimumFontSize(11); },
             [](const auto& f) { return f.minimumFontSize() == 11; }},
            {"leftView", [&](auto& f) -> decltype(auto) { return f | zelui::leftView(badge, Mode::always); },
             [&](const auto& f) {
                 // With the mode `always`, the badge becomes a subview of the field and is shown.
                 return f.leftView() == badge && f.leftViewMode() == Mode::always &&
                        badge->superview().get() == &f && !badge->isHidden();
             }},
            {"rightView",
             [&](auto& f) -> decltype(auto) { return f | zelui::rightView(badge, Mode::whileEditing); },
             [&](const auto& f) {
                 // With the mode `whileEditing` on a field that is not being edited, the badge is
                 // hidden.
                 return f.rightView() == badge && f.rightViewMode() == Mode::whileEditing &&
                        badge->isHidden();
             }},
            {"inputView", [&](auto& f) -> decltype(auto) { return f | zelui::inputView(keyboard); },
             [&](const auto& f) { return f.inputView() == keyboard; }},
            {"inputAccessoryView",
             [&](auto& f) -> decltype(auto) { return f | zelui::inputAccessoryView(keyboard); },
             [&](const auto& f) { return f.inputAccessoryView() == keyboard; }},
        },
        [] {
            // A 200 × 36 field, so the side views have a frame to go into.
            return ui::TextField::create({0, 0, 200, 36});
        });
}

TEST(TextViewSetters, EachSetterSetsItsProperty) {
    const auto keyboard = ui::View::create();
    // Text view cases; the cornerRadius case expects the radius on the layer while masksToBounds
    // stays false.
    runCases<ui::TextView>(
        {
            {"text", [](auto& t) -> decltype(auto) { return t | zelui::text("Notes"); },
             [](const auto& t) { return t.text() == "Notes"; }},
            {"attributedText",
             [](auto& t) -> decltype(auto) {
                 // Attributed text is checked through the plain text it yields.
                 return t | zelui::attributedText(graphics::AttributedString("Log"));
             },
             [](const auto& t) { return t.text() == "Log"; }},
            {"font", [](auto& t) -> decltype(auto) { return t | zelui::font(title); },
             [](const auto& t) { return t.font() == title; }},
            {"textColor",
             [](auto& t) -> decltype(auto) { return t | zelui::textColor(graphics::Color::gray()); },
             [](const auto& t) { return t.textColor() == graphics::Color::gray(); }},
            {"textAlignment",
             [](auto& t) -> decltype(auto) { return t | zelui::textAlignment(ui::TextAlignment::justified); },
             [](const auto& t) { return t.textAlignment() == ui::TextAlignment::justified; }},
            {"isEditable", [](auto& t) -> decltype(auto) { return t | zelui::isEditable(false); },
             [](const auto& t) { return !t.isEditable(); }},
            {"isSelectable", [](auto& t) -> decltype(auto) { return t | zelui::isSelectable(false); },
             [](const auto& t) { return !t.isSelectable(); }},
            {"textContainerInset",
             [](auto& t) -> decltype(auto) {
                 // Container insets, in the same top, left, bottom, right order.
                 return t | zelui::textContainerInset({10, 5, 10, 5});
             },
             [](const auto& t) {
                 return t.textContainerInset() == graphics::EdgeInsets{10, 5, 10, 5};
             }},
            {"cornerRadius", [](auto& t) -> decltype(auto) { return t | zelui::cornerRadius(12); },
             [](const auto& t) { return t.layer()->cornerRadius() == 12 && !t.layer()->masksToBounds(); }},
            {"inputView", [&](auto& t) -> decltype(auto) { return t | zelui::inputView(keyboard); },
             [&](const auto& t) { return t.inputView() == keyboard; }},
            {"inputAccessoryView",
             [&](auto& t) -> decltype(auto) { return t | zelui::inputAccessoryView(keyboard); },
             [&](const auto& t) { return t.inputAccessoryView() == keyboard; }},
        },
        [] {
            // A 200 × 120 text view for each case.
            return ui::TextView::create({0, 0, 200, 120});
        });
}

TEST(ImageAndStackViewSetters, EachSetterSetsItsProperty) {
    const auto icon = swatch(graphics::Color::green());
    // Image view cases, including clearing the image by piping `std::nullopt` after one was set.
    runCases<ui::ImageView>(
        {
            {"image", [&](auto& i) -> decltype(auto) { return i | zelui::image(icon); },
             [&](const auto& i) { return i.image() == icon; }},
            {"image absent",
             [&](auto& i) -> decltype(auto) { return i | zelui::image(icon) | zelui::image(std::nullopt); },
             [](const auto& i) { return !i.image(); }},
            {"tintColor",
             [](auto& i) -> decltype(auto) { return i | zelui::tintColor(graphics::Color::systemGreen()); },
             [](const auto& i) { return i.tintColor() == graphics::Color::systemGreen(); }},
            {"contentMode",
             [](auto& i) -> decltype(auto) { return i | zelui::contentMode(ui::ContentMode::center); },
             [](const auto& i) { return i.contentMode() == ui::ContentMode::center; }},
        },
        [] { return ui::ImageView::create(); });
    // Stack view cases; the `backgroundColor` here has no state and sets the view's own colour.
    runCases<ui::StackView>(
        {
            {"axis", [](auto& s) -> decltype(auto) { return s | zelui::axis(ui::LayoutAxis::vertical); },
             [](const auto& s) { return s.axis() == ui::LayoutAxis::vertical; }},
            {"spacing", [](auto& s) -> decltype(auto) { return s | zelui::spacing(6); },
             [](const auto& s) { return s.spacing() == 6; }},
            {"alignment",
             [](auto& s) -> decltype(auto) { return s | zelui::alignment(ui::StackAlignment::center); },
             [](const auto& s) { return s.alignment() == ui::StackAlignment::center; }},
            {"distribution",
             [](auto& s) -> decltype(auto) {
                 // The fill-equally distribution must read back.
                 return s | zelui::distribution(ui::StackDistribution::fillEqually);
             },
             [](const auto& s) { return s.distribution() == ui::StackDistribution::fillEqually; }},
            {"backgroundColor",
             [](auto& s) -> decltype(auto) { return s | zelui::backgroundColor(graphics::Color::yellow()); },
             [](const auto& s) { return s.backgroundColor() == graphics::Color::yellow(); }},
        },
        [] { return ui::StackView::create(); });
}

} // namespace
