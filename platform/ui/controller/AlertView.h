#pragma once

#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {

class AlertController;

// The picture of an alert controller over the whole window: a dimmed backdrop
// and the alert's box in the middle (title, message, text fields, then the
// buttons: two side by side when they fit, else one per row), or for an action
// sheet two boxes at the bottom, the cancel buttons in the lower one. Each
// button taps its action through the controller ("alertActionTapped:").
class PLATFORM_API AlertView : public View {
public:
    // An empty alert view; update() fills it.
    static std::shared_ptr<AlertView> create(const graphics::Rect& frame = {});

    // Rebuilds the content from the controller's title, message, fields and actions.
    void update(AlertController& controller);

    // The box that holds the title, message, fields and the buttons (for an
    // action sheet, those that do not cancel).
    const std::shared_ptr<View>& box() const { return m_box; }
    // The title in the box; hidden when the alert has none.
    const std::shared_ptr<Label>& titleLabel() const { return m_titleLabel; }
    // The message in the box; hidden when the alert has none.
    const std::shared_ptr<Label>& messageLabel() const { return m_messageLabel; }
    // One per action, in the order of the actions.
    const std::vector<std::shared_ptr<Button>>& actionButtons() const { return m_buttons; }

    void layoutSubviews() override;

protected:
    AlertView();

private:
    void layoutAlert();
    void layoutActionSheet();
    // Lays out the title and message from `top` in the box; returns the y below them.
    double layoutHeader(double top, double width, double padding);

    bool m_isActionSheet = false;
    bool m_sideBySide = false;
    std::shared_ptr<View> m_box;
    std::shared_ptr<View> m_cancelBox;
    std::shared_ptr<Label> m_titleLabel;
    std::shared_ptr<Label> m_messageLabel;
    std::vector<std::shared_ptr<TextField>> m_textFields;
    std::vector<std::shared_ptr<Button>> m_buttons;
    std::vector<bool> m_cancels;
    // The hairline above (or, side by side, before) each button.
    std::vector<std::shared_ptr<View>> m_separators;
};

} // namespace ui
