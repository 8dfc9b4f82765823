#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/ui/controls/control/Control.h"
#include "platform/ui/controls/label/TextStyle.h"
#include "platform/ui/controls/text/TextFieldDelegate.h"
#include "platform/ui/event/KeyInput.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ui {

// The frame around the field's text; none by default.
enum class TextBorderStyle { none, line, bezel, roundedRect };
// When an overlay view (left or right view) is shown.
enum class TextFieldViewMode { never, whileEditing, unlessEditing, always };

// A one-line editable text with a placeholder and optional overlay views at
// either end. The delegate is a weak reference. Without a colour of its own
// the text is drawn in the label colour.
//
// While it is first responder it takes typed text (KeyInput): what is typed
// replaces the selection and sends editingChanged; Return asks the delegate
// (textFieldShouldReturn), then sends editingDidEndOnExit and
// primaryActionTriggered and ends editing; Tab goes to the window's next
// field. A tap inside makes it first responder.
class PLATFORM_API TextField : public Control, public KeyInput {
public:
    // The default font's size, in points.
    static constexpr double defaultFontSize = 17;

    // An empty field with the default font and no border.
    static std::shared_ptr<TextField> create(const graphics::Rect& frame = {});

    // Absent until something is typed or set.
    const std::optional<std::string>& text() const { return m_text; }
    // Does not send editingChanged; only typing does.
    void setText(std::optional<std::string> text);
    // Shown in the placeholder colour while the text is empty.
    const std::optional<std::string>& placeholder() const { return m_placeholder; }
    // Absent shows nothing when the field is empty.
    void setPlaceholder(std::optional<std::string> placeholder);
    // The default font of defaultFontSize unless one is set.
    const graphics::Font& font() const { return m_font; }
    // None restores the default font.
    void setFont(std::optional<graphics::Font> font);
    // Absent draws the text in the label colour.
    const std::optional<graphics::Color>& textColor() const { return m_textColor; }
    // Absent restores the label colour.
    void setTextColor(std::optional<graphics::Color> color);
    // Natural by default.
    TextAlignment textAlignment() const { return m_textAlignment; }
    // Changes the alignment of text and placeholder.
    void setTextAlignment(TextAlignment alignment);
    // None by default.
    TextBorderStyle borderStyle() const { return m_borderStyle; }
    // Changes the frame drawn around the text.
    void setBorderStyle(TextBorderStyle style);

    // Whether the font shrinks (down to minimumFontSize) so the text fits.
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSizeToFitWidth; }
    // Off by default.
    void setAdjustsFontSizeToFitWidth(bool adjusts) { m_adjustsFontSizeToFitWidth = adjusts; }
    // The smallest size the font may shrink to.
    double minimumFontSize() const { return m_minimumFontSize; }
    // Only counts while adjustsFontSizeToFitWidth is on.
    void setMinimumFontSize(double size) { m_minimumFontSize = size; }

    // Overlay views become subviews of the field; the mode decides when they show.
    const std::shared_ptr<View>& leftView() const { return m_leftView; }
    // Replaces (and removes) the previous left view; null removes it.
    void setLeftView(std::shared_ptr<View> view);
    // Never by default.
    TextFieldViewMode leftViewMode() const { return m_leftViewMode; }
    // Changes when the left view shows.
    void setLeftViewMode(TextFieldViewMode mode);
    // The overlay at the trailing end, or null.
    const std::shared_ptr<View>& rightView() const { return m_rightView; }
    // Replaces (and removes) the previous right view; null removes it.
    void setRightView(std::shared_ptr<View> view);
    // Never by default.
    TextFieldViewMode rightViewMode() const { return m_rightViewMode; }
    // Changes when the right view shows.
    void setRightViewMode(TextFieldViewMode mode);

    // Shown instead of the system keyboard while editing; null uses the keyboard.
    const std::shared_ptr<View>& inputView() const { return m_inputView; }
    // Takes effect the next time editing begins.
    void setInputView(std::shared_ptr<View> view) { m_inputView = std::move(view); }
    // Shown above the keyboard while editing, or null.
    const std::shared_ptr<View>& inputAccessoryView() const { return m_inputAccessoryView; }
    // Takes effect the next time editing begins.
    void setInputAccessoryView(std::shared_ptr<View> view) { m_inputAccessoryView = std::move(view); }

    // The delegate, or null once it has gone.
    std::shared_ptr<TextFieldDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained: the caller keeps the delegate alive.
    void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { m_delegate = delegate; }

    // Whether the field is first responder now.
    bool isEditing() const { return m_editing; }
    // Starts editing unless the delegate refuses, with the caret at the end
    // of the text; the field becomes its window's first responder; sends editingDidBegin.
    bool becomeFirstResponder() override;
    // Ends editing; sends editingDidEnd.
    bool resignFirstResponder() override;

    // The selection while editing: byte offsets into the text, start first.
    std::pair<std::size_t, std::size_t> selectedRange() const;
    // Selects [start, end) of the text, clamped to it.
    void setSelectedRange(std::size_t start, std::size_t end);
    void insertText(const std::string& text) override;
    bool performKeyCommand(KeyCommand command) override;
    std::string selectedText() const override;

    void touchesEnded(const Touch& touch) override;

    // The part of the bounds the text is drawn in: inside the border and
    // beside the overlay views that show.
    graphics::Rect textRect() const;

    void layoutSubviews() override;
    // The text, or the placeholder while there is none, on one line in the
    // font, inside the border's inset on every side and beside the overlay
    // views that show.
    graphics::Size intrinsicContentSize() const override;
    // Draws the border, then the text, or the placeholder (in the placeholder
    // colour) when there is no text, on one line vertically centred in textRect().
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    TextField();

private:
    void replaceOverlay(std::shared_ptr<View>& slot, std::shared_ptr<View> view);
    void updateOverlayVisibility();
    // Loads the text and selection into an editor, applies `change`, keeps
    // what it made; returns what `change` returned.
    template <class Change> bool edit(Change&& change);
    void drawSelection(graphics::GraphicsContext& context, const std::string& text) const;

    std::optional<std::string> m_text;
    std::optional<std::string> m_placeholder;
    graphics::Font m_font;
    std::optional<graphics::Color> m_textColor;
    TextAlignment m_textAlignment = TextAlignment::natural;
    TextBorderStyle m_borderStyle = TextBorderStyle::none;
    bool m_adjustsFontSizeToFitWidth = false;
    double m_minimumFontSize = 0;
    std::shared_ptr<View> m_leftView;
    TextFieldViewMode m_leftViewMode = TextFieldViewMode::never;
    std::shared_ptr<View> m_rightView;
    TextFieldViewMode m_rightViewMode = TextFieldViewMode::never;
    std::shared_ptr<View> m_inputView;
    std::shared_ptr<View> m_inputAccessoryView;
    std::weak_ptr<TextFieldDelegate> m_delegate;
    bool m_editing = false;
    std::size_t m_selectionAnchor = 0;
    std::size_t m_selectionCaret = 0;
};

} // namespace ui
