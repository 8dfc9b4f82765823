#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AttributedString.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/ui/controls/label/TextStyle.h"
#include "platform/ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

// A read-only text. Font and colour reset to their defaults (the 17-point
// system font, the label colour) when set to none. An attributed text keeps
// its own attributes; the label's fill in where it has none.
//
//     auto title = Label::create();
//     title->setText("Water today");
//     title->setNumberOfLines(0);
//     title->sizeToFit();
class PLATFORM_API Label : public View {
public:
    static constexpr double defaultFontSize = 17;

    static std::shared_ptr<Label> create(const graphics::Rect& frame = {});

    const std::optional<std::string>& text() const { return m_text; }
    void setText(std::optional<std::string> text);
    // The attributed text set last, or the plain text with the label's font and colour.
    std::optional<graphics::AttributedString> attributedText() const;
    // Also sets the plain text to the attributed text's characters.
    void setAttributedText(std::optional<graphics::AttributedString> text);
    const graphics::Font& font() const { return m_font; }
    void setFont(std::optional<graphics::Font> font);
    const graphics::Color& textColor() const { return m_textColor; }
    void setTextColor(std::optional<graphics::Color> color);
    TextAlignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(TextAlignment alignment);
    // 0 means as many lines as the text needs.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);

    // Shrinking the font, down to minimumScaleFactor of its size, so the text fits the width.
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSizeToFitWidth; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return m_minimumScaleFactor; }
    void setMinimumScaleFactor(double factor);
    BaselineAdjustment baselineAdjustment() const { return m_baselineAdjustment; }
    void setBaselineAdjustment(BaselineAdjustment adjustment);

    // The font size the text is drawn at in the current width: the font's size,
    // or smaller (not below the minimum scale) when shrinking is on and needed.
    double effectiveFontSize() const;

    graphics::Size sizeThatFits(graphics::Size size) const override;
    // The size of the text: on one line, or wrapped at the label's width when
    // it may take more lines (unwrapped while it has no width).
    graphics::Size intrinsicContentSize() const override;
    // Draws the text vertically centred in the bounds, aligned, wrapped and cut
    // after the number of lines, in the font shrunk to fit when that is on.
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    Label();

private:
    // The text with the label's font, colour, alignment and line break mode
    // wherever its own attributes do not say otherwise; fonts scaled by `fontScale`.
    graphics::AttributedString styledText(const graphics::AttributedString& text, double fontScale) const;
    std::optional<std::string> m_text;
    std::optional<graphics::AttributedString> m_attributedText;
    graphics::Font m_font;
    graphics::Color m_textColor;
    TextAlignment m_textAlignment = TextAlignment::natural;
    int m_numberOfLines = 1;
    LineBreakMode m_lineBreakMode = LineBreakMode::byTruncatingTail;
    bool m_adjustsFontSizeToFitWidth = false;
    double m_minimumScaleFactor = 0;
    BaselineAdjustment m_baselineAdjustment = BaselineAdjustment::alignBaselines;
};

} // namespace ui
