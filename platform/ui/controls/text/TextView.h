#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AttributedString.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/ui/controls/label/TextStyle.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/controls/text/TextContainer.h"
#include "platform/ui/controls/text/TextViewDelegate.h"
#include "platform/ui/event/KeyInput.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace graphics {
class TextLayout;
} // namespace graphics

namespace ui {

// A scrollable, optionally editable multi-line text. The text is laid out in
// the text container, which sits inside the bounds inset by
// textContainerInset; the content size follows the laid-out text.
//
// While it is first responder it takes typed text (KeyInput): what is typed
// replaces the selection, Return starts a new line and Tab types a tab
// (Shift-Tab goes to the window's previous field), and the delegate hears of
// each change. A tap makes an editable view first responder with the caret
// where the tap fell. Typing into attributed text keeps its attributes
// around the edit; what is typed takes those of the text before it.
class PLATFORM_API TextView : public ScrollView, public KeyInput {
public:
    // Room above and below the text by default.
    static constexpr graphics::EdgeInsets defaultTextContainerInset{8, 0, 8, 0};

    // An empty, editable and selectable text view.
    static std::shared_ptr<TextView> create(const graphics::Rect& frame = {});

    // The plain text, also of attributed text that was set.
    const std::string& text() const { return m_text; }
    // Drops any attributed text; the content size follows the new text.
    void setText(std::string text);
    // The attributed text set, else the plain text with the view's font and colour.
    std::optional<graphics::AttributedString> attributedText() const;
    // Also sets the plain text to its characters.
    void setAttributedText(graphics::AttributedString text);
    // None until set; the text is then drawn in the 12-point system font.
    const std::optional<graphics::Font>& font() const { return m_font; }
    // Absent draws in the 12-point system font.
    void setFont(std::optional<graphics::Font> font);
    // Absent draws in the label colour.
    const std::optional<graphics::Color>& textColor() const { return m_textColor; }
    // Applies to plain text; attributed text keeps its own colours.
    void setTextColor(std::optional<graphics::Color> color);
    // Natural by default.
    TextAlignment textAlignment() const { return m_textAlignment; }
    // Changes the alignment of the whole text.
    void setTextAlignment(TextAlignment alignment);

    // Whether typing changes the text; on by default.
    bool isEditable() const { return m_editable; }
    // Turns typing on or off; turning it off ends editing.
    void setEditable(bool editable);
    // On by default.
    bool isSelectable() const { return m_selectable; }
    // Turns selection on or off.
    void setSelectable(bool selectable) { m_selectable = selectable; }

    // The delegate, or null once it has gone.
    std::shared_ptr<TextViewDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained: the caller keeps the delegate alive.
    void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) { m_delegate = delegate; }

    // Whether the view is first responder now.
    bool isEditing() const { return m_editing; }
    // Starts editing an editable view unless the delegate refuses; the view
    // becomes its window's first responder and keeps its selection (the end
    // of the text, unless one was set).
    bool becomeFirstResponder() override;
    // Ends editing.
    bool resignFirstResponder() override;
    // The selection: byte offsets into the text, start first.
    std::pair<std::size_t, std::size_t> selectedRange() const;
    // Selects [start, end) of the text, clamped to it and to character boundaries.
    void setSelectedRange(std::size_t start, std::size_t end);
    void insertText(const std::string& text) override;
    bool performKeyCommand(KeyCommand command) override;
    std::string selectedText() const override;

    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;

    // Where the text is laid out; owned by the view for its life.
    const std::shared_ptr<TextContainer>& textContainer() const { return m_textContainer; }
    // Room between the bounds and the text container.
    const graphics::EdgeInsets& textContainerInset() const { return m_textContainerInset; }
    // The content size follows.
    void setTextContainerInset(const graphics::EdgeInsets& inset);

    // Shown instead of the keyboard, and above it, while the view is editing.
    const std::shared_ptr<View>& inputView() const { return m_inputView; }
    // Takes effect the next time editing begins.
    void setInputView(std::shared_ptr<View> view) { m_inputView = std::move(view); }
    // Shown above the keyboard while editing, or null.
    const std::shared_ptr<View>& inputAccessoryView() const { return m_inputAccessoryView; }
    // Takes effect the next time editing begins.
    void setInputAccessoryView(std::shared_ptr<View> view) { m_inputAccessoryView = std::move(view); }

    // Members a library may replace for every text view under "bounds" and
    // "setBounds:" (a replacement reads the bounds through
    // `view.ScrollView::bounds()` and stores them through applyBounds()).
    graphics::Rect bounds() const override;
    void setBounds(const graphics::Rect& bounds) override;
    // The text view's own bounds setter, without any replacement: stores the
    // bounds and updates the content size.
    void applyBounds(const graphics::Rect& bounds);

    // While it does not scroll, the height of its text laid out at its
    // width with the container insets; nothing while it scrolls.
    graphics::Size intrinsicContentSize() const override;
    // Draws the text laid out in the text container, placed at the container
    // inset in the content (so it scrolls with the content offset), and while
    // editing the caret or the selection behind it.
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    TextView();

private:
    void updateContentSize();
    // The text as drawn: the view's font, colour and alignment where the
    // text has none of its own.
    graphics::AttributedString shownText() const;
    // The shown text laid out in the text container.
    graphics::TextLayout layOut() const;
    // Loads the text and selection into an editor, applies `change`, keeps
    // what it made and tells the delegate of a changed text.
    template <class Change> void edit(Change&& change);
    void replaceText(std::string edited);
    void drawSelection(graphics::GraphicsContext& context, const graphics::TextLayout& layout) const;
    void scrollCaretIntoView();

    std::string m_text;
    std::optional<graphics::AttributedString> m_attributedText;
    std::optional<graphics::Font> m_font;
    std::optional<graphics::Color> m_textColor;
    TextAlignment m_textAlignment = TextAlignment::natural;
    bool m_editable = true;
    bool m_selectable = true;
    std::shared_ptr<TextContainer> m_textContainer;
    graphics::EdgeInsets m_textContainerInset = defaultTextContainerInset;
    std::shared_ptr<View> m_inputView;
    std::shared_ptr<View> m_inputAccessoryView;
    std::weak_ptr<TextViewDelegate> m_delegate;
    bool m_editing = false;
    std::size_t m_selectionAnchor = 0;
    std::size_t m_selectionCaret = 0;
    graphics::Point m_touchStart;
};

} // namespace ui
