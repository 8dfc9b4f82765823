/*
 * Builds and lays out the on-screen picture of an alert controller. update() copies the
 * controller's title, message, text fields and actions into labels, fields, buttons and
 * separators. For each button it records whether its action cancels, and it decides whether two
 * buttons fit side by side. layoutSubviews() then places everything from those records, choosing
 * the centred alert layout or the bottom action-sheet layout. update() has to run again whenever
 * the controller's content changes, because layout reads only what update() left behind.
 * m_buttons, m_separators and m_cancels stay index-aligned with the controller's actions.
 */
#include "platform/ui/controller/AlertView.h"

#include "platform/ui/controller/AlertController.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The alert box has this width on every screen; each of two side-by-side buttons gets half of it,
// 135 points.
constexpr double alertWidth = 270;
constexpr double alertButtonHeight = 44;
constexpr double sheetButtonHeight = 57;
constexpr double sheetMaximumWidth = 500;
constexpr double cornerRadius = 14;
constexpr double padding = 16;
constexpr double fieldHeight = 30;
constexpr double gap = 8;
constexpr double hairline = 0.5;

graphics::Color boxColor() {
    return {0.97, 0.97, 0.97};
}

graphics::Color dimColor() {
    return {0, 0, 0, 0.2};
}

double textHeight(const Label& label, double width) {
    const auto text = label.attributedText();
    // A hidden or empty label takes no height, so layoutHeader() adds no gap for it and the header
    // can collapse to nothing.
    if (label.isHidden() || !text || text->length() == 0)
        return 0;
    // Rounded up so the label is never shorter than its text: a measured 37.2 becomes 38.
    return std::ceil(text->boundingRect({width, 0}).height());
}

std::shared_ptr<View> makeBox() {
    auto box = View::create();
    box->setBackgroundColor(boxColor());
    box->layer()->setCornerRadius(cornerRadius);
    // Clipping keeps the square corners of the full-width buttons and separators inside the
    // rounded corners.
    box->setClipsToBounds(true);
    return box;
}

std::shared_ptr<Label> makeLabel() {
    auto label = Label::create();
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::center);
    return label;
}

} // namespace

std::shared_ptr<AlertView> AlertView::create(const graphics::Rect& frame) {
    // The main box and its two labels are attached once here; the cancel box is attached only by
    // update(), and only when it is needed.
    auto view = adopt(new AlertView);
    view->setFrame(frame);
    view->addSubview(view->m_box);
    view->m_box->addSubview(view->m_titleLabel);
    view->m_box->addSubview(view->m_messageLabel);
    return view;
}

AlertView::AlertView()
    : m_box(makeBox())
    , m_cancelBox(makeBox())
    , m_titleLabel(makeLabel())
    , m_messageLabel(makeLabel()) {
    // The dimmed backdrop is this view itself, which covers the whole frame it is given.
    setBackgroundColor(dimColor());
}

void AlertView::update(AlertController& controller) {
    m_isActionSheet = controller.preferredStyle() == AlertControllerStyle::actionSheet;
    const double buttonFontSize = m_isActionSheet ? 20 : 17;

    m_titleLabel->setText(controller.title());
    // With no title the label is hidden, and textHeight() then gives it zero height.
    m_titleLabel->setHidden(!controller.title());
    m_titleLabel->setFont(
        graphics::Font::systemFont(m_isActionSheet ? 13 : 17, graphics::FontWeight::semibold));
    m_titleLabel->setTextColor(m_isActionSheet ? graphics::Color::secondaryLabel()
                                               : graphics::Color::label());
    m_messageLabel->setFont(graphics::Font::systemFont(13));
    m_messageLabel->setTextColor(m_isActionSheet ? graphics::Color::secondaryLabel()
                                                 : graphics::Color::label());
    // An attributed message wins over the plain one; the label is hidden only when both are
    // absent.
    if (controller.attributedMessage())
        m_messageLabel->setAttributedText(controller.attributedMessage());
    else
        m_messageLabel->setText(controller.message());
    m_messageLabel->setHidden(!controller.attributedMessage() && !controller.message());

    // The old fields are detached before the controller's current list is taken, so a field
    // dropped from the controller does not linger in the box.
    for (const auto& field : m_textFields)
        field->removeFromSuperview();
    m_textFields = controller.textFields();
    for (const auto& field : m_textFields)
        m_box->addSubview(field);

    // Buttons and separators are rebuilt from scratch on every update. The three vectors are
    // cleared together so they stay aligned by index.
    for (const auto& button : m_buttons)
        button->removeFromSuperview();
    for (const auto& separator : m_separators)
        separator->removeFromSuperview();
    m_buttons.clear();
    m_separators.clear();
    m_cancels.clear();
    // shared_from_this() requires the controller to be owned by a shared_ptr; every button sends
    // "alertActionTapped:" to it.
    const auto target = std::static_pointer_cast<AlertController>(controller.shared_from_this());
    const auto& actions = controller.actions();
    const auto preferred = controller.preferredAction();
    const bool hasPreferred = preferred != nullptr;
    // Only an alert with exactly two actions can go side by side; below, each title must also fit.
    bool fitsSideBySide = !m_isActionSheet && actions.size() == 2;
    for (std::size_t index = 0; index < actions.size(); ++index) {
        const AlertAction& action = *actions[index];
        const bool cancels = action.style() == AlertActionStyle::cancel;
        // The preferred action stands out; without one, so does the cancel action.
        const bool emphasised = hasPreferred ? actions[index] == preferred : cancels;
        auto button = Button::create(ButtonType::system);
        // The tag is the action's index in controller.actions(), the same as the button's index in
        // m_buttons.
        button->setTag(static_cast<long>(index));
        button->setTitle(action.title(), ControlState::normal);
        // Disabled gray takes precedence over destructive red, and red over the default blue.
        button->setTitleColor(!action.isEnabled() ? graphics::Color::systemGray()
                              : action.style() == AlertActionStyle::destructive
                                  ? graphics::Color::systemRed()
                                  : graphics::Color::systemBlue(),
                              ControlState::normal);
        button->setEnabled(action.isEnabled());
        button->titleLabel()->setFont(graphics::Font::systemFont(
            buttonFontSize, emphasised ? graphics::FontWeight::semibold : graphics::FontWeight::regular));
        button->addTarget(target, "alertActionTapped:", ControlEvents::touchUpInside);
        const double titleWidth = button->titleLabel()->sizeThatFits({}).width;
        // Each title may be at most 270 / 2 − 2 × 8 = 119 points wide; one wider title puts the
        // pair on two rows.
        fitsSideBySide = fitsSideBySide && titleWidth <= alertWidth / 2 - 2 * gap;
        auto separator = View::create();
        separator->setBackgroundColor(graphics::Color::separator());
        // Cancel actions move to the lower box only in an action sheet; in an alert they stay in
        // the main box.
        const bool inCancelBox = m_isActionSheet && cancels;
        (inCancelBox ? m_cancelBox : m_box)->addSubview(separator);
        (inCancelBox ? m_cancelBox : m_box)->addSubview(button);
        m_buttons.push_back(button);
        m_separators.push_back(separator);
        m_cancels.push_back(cancels);
    }
    m_sideBySide = fitsSideBySide;
    // The cancel box is attached only for an action sheet with a cancel action. Otherwise it is
    // detached, so a box left from an earlier update does not stay on screen.
    const bool usesCancelBox = m_isActionSheet && std::ranges::find(m_cancels, true) != m_cancels.end();
    if (usesCancelBox && !m_cancelBox->superview())
        addSubview(m_cancelBox);
    else if (!usesCancelBox)
        m_cancelBox->removeFromSuperview();
    // Frames are set on the next layout pass, from the state recorded above.
    setNeedsLayout();
}

void AlertView::layoutSubviews() {
    View::layoutSubviews();
    if (m_isActionSheet)
        layoutActionSheet();
    else
        layoutAlert();
}

// The title sits at `top` and the message below it, with a 4-point gap only when both have height.
double AlertView::layoutHeader(double top, double width, double inset) {
    const double textWidth = width - 2 * inset;
    double y = top;
    const double titleHeight = textHeight(*m_titleLabel, textWidth);
    m_titleLabel->setFrame({inset, y, textWidth, titleHeight});
    y += titleHeight;
    const double messageHeight = textHeight(*m_messageLabel, textWidth);
    if (titleHeight > 0 && messageHeight > 0)
        y += 4;
    m_messageLabel->setFrame({inset, y, textWidth, messageHeight});
    return y + messageHeight;
}

void AlertView::layoutAlert() {
    const graphics::Rect area = bounds();
    m_box->setHidden(false);
    const bool hasHeader = !m_titleLabel->isHidden() || !m_messageLabel->isHidden();
    // A header gets 20 points above and below it; with no header, the content starts at 0.
    double y = hasHeader ? layoutHeader(20, alertWidth, padding) + 20 : 0;
    if (!m_textFields.empty()) {
        // Fields with no header above them still get padding at the top.
        if (!hasHeader)
            y += padding;
        for (const auto& field : m_textFields) {
            field->setFrame({padding, y, alertWidth - 2 * padding, fieldHeight});
            y += fieldHeight + gap;
        }
        // The gap after the last field is traded for padding: two fields starting at y = 0 end at
        // 2 × (30 + 8) − 8 + 16 = 84.
        y += padding - gap;
    }
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        // The second button of a pair shares the first one's row: a vertical hairline at the
        // middle, the right half for the button, and only now does y advance.
        if (m_sideBySide && index == 1) {
            const double half = alertWidth / 2;
            m_separators[index]->setFrame({half - hairline / 2, y, hairline, alertButtonHeight});
            m_buttons[index]->setFrame({half, y, half, alertButtonHeight});
            y += alertButtonHeight;
            continue;
        }
        // The first button of a pair takes the left half and leaves y unchanged; its horizontal
        // separator spans the whole width above both buttons.
        const bool twoAfter = m_sideBySide && index == 0;
        m_separators[index]->setFrame({0, y, alertWidth, hairline});
        m_buttons[index]->setFrame({0, y, twoAfter ? alertWidth / 2 : alertWidth, alertButtonHeight});
        if (!twoAfter)
            y += alertButtonHeight;
    }
    // y has grown to the content height, and the box is centred on it within the bounds.
    m_box->setFrame({area.minX() + (area.width() - alertWidth) / 2, area.minY() + (area.height() - y) / 2,
                     alertWidth, y});
}

void AlertView::layoutActionSheet() {
    const graphics::Rect area = bounds();
    // The sheet width is the bounds minus 8 on each side, capped at 500: a 390-point screen gives
    // 374.
    const double width = std::min(area.width() - 2 * gap, sheetMaximumWidth);
    const double x = area.minX() + (area.width() - width) / 2;
    const bool hasHeader = !m_titleLabel->isHidden() || !m_messageLabel->isHidden();
    double y = hasHeader ? layoutHeader(14, width, padding) + 14 : 0;
    double cancelY = 0;
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        // The reference selects which running height this row advances: the cancel box's or the
        // main box's.
        double& top = m_cancels[index] ? cancelY : y;
        // The first row in each box has nothing above it, so its separator is hidden.
        m_separators[index]->setHidden(top == 0);
        m_separators[index]->setFrame({0, top, width, hairline});
        m_buttons[index]->setFrame({0, top, width, sheetButtonHeight});
        top += sheetButtonHeight;
    }
    // The sheet ends above the bottom safe-area inset, and at least 8 points above the edge.
    double bottom = area.maxY() - std::max(safeAreaInsets().bottom, gap);
    // The cancel box sits lowest and the main box 8 points above it. One cancel action makes
    // cancelY 57.
    if (cancelY > 0) {
        m_cancelBox->setFrame({x, bottom - cancelY, width, cancelY});
        bottom -= cancelY + gap;
    }
    // The main box is hidden when it holds nothing, e.g. a sheet with only a cancel action and no
    // title or message.
    m_box->setHidden(y == 0);
    m_box->setFrame({x, bottom - y, width, y});
}

} // namespace ui
