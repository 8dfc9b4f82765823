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
    // The font size of the default system font.
    static constexpr double defaultFontSize = 17;

    // An empty label, one line, in the system font and label colour.
    static std::shared_ptr<Label> create(const graphics::Rect& frame = {});

    // The plain text, also of attributed text that was set; absent when none is.
    const std::optional<std::string>& text() const { return m_text; }
    // Drops any attributed text; the label asks for a new size.
    void setText(std::optional<std::string> text);
    // The attributed text set last, or the plain text with the label's font and colour.
    std::optional<graphics::AttributedString> attributedText() const;
    // Also sets the plain text to the attributed text's characters.
    void setAttributedText(std::optional<graphics::AttributedString> text);
    // The system font of defaultFontSize unless one is set.
    const graphics::Font& font() const { return m_font; }
    // Absent restores the system font of defaultFontSize.
    void setFont(std::optional<graphics::Font> font);
    // The label colour unless one is set.
    const graphics::Color& textColor() const { return m_textColor; }
    // Absent restores the label colour.
    void setTextColor(std::optional<graphics::Color> color);
    // Natural by default.
    TextAlignment textAlignment() const { return m_textAlignment; }
    // Changes the alignment of plain text.
    void setTextAlignment(TextAlignment alignment);
    // 0 means as many lines as the text needs.
    int numberOfLines() const { return m_numberOfLines; }
    // Lines past the count are cut by the line break mode.
    void setNumberOfLines(int lines);
    // Truncates the tail by default.
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    // Changes how lines that do not fit are cut.
    void setLineBreakMode(LineBreakMode mode);

    // Shrinking the font, down to minimumScaleFactor of its size, so the text fits the width.
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSizeToFitWidth; }
    // Off by default.
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    // The smallest fraction of the font size shrinking may go to; 0 allows any.
    double minimumScaleFactor() const { return m_minimumScaleFactor; }
    // Only counts while adjustsFontSizeToFitWidth is on.
    void setMinimumScaleFactor(double factor);
    // Where shrunk text sits: on the original baseline by default.
    BaselineAdjustment baselineAdjustment() const { return m_baselineAdjustment; }
    // Only counts while the text is shrunk.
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
