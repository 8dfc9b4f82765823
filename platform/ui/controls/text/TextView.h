#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AttributedString.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/ui/controls/label/TextStyle.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/controls/text/TextContainer.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

// A scrollable, optionally editable multi-line text. The text is laid out in
// the text container, which sits inside the bounds inset by
// textContainerInset; the content size follows the laid-out text.
class PLATFORM_API TextView : public ScrollView {
public:
    static constexpr graphics::EdgeInsets defaultTextContainerInset{8, 0, 8, 0};

    static std::shared_ptr<TextView> create(const graphics::Rect& frame = {});

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    std::optional<graphics::AttributedString> attributedText() const;
    void setAttributedText(graphics::AttributedString text);
    // None until set; the text is then drawn in the 12-point system font.
    const std::optional<graphics::Font>& font() const { return m_font; }
    void setFont(std::optional<graphics::Font> font);
    const std::optional<graphics::Color>& textColor() const { return m_textColor; }
    void setTextColor(std::optional<graphics::Color> color);
    TextAlignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(TextAlignment alignment);

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }

    const std::shared_ptr<TextContainer>& textContainer() const { return m_textContainer; }
    const graphics::EdgeInsets& textContainerInset() const { return m_textContainerInset; }
    void setTextContainerInset(const graphics::EdgeInsets& inset);

    // Shown instead of the keyboard, and above it, while the view is editing.
    const std::shared_ptr<View>& inputView() const { return m_inputView; }
    void setInputView(std::shared_ptr<View> view) { m_inputView = std::move(view); }
    const std::shared_ptr<View>& inputAccessoryView() const { return m_inputAccessoryView; }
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
    // inset in the content (so it scrolls with the content offset).
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    TextView();

private:
    void updateContentSize();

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
};

} // namespace ui
