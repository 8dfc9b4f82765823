#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/ParagraphStyle.h"
#include "platform/graphics/Size.h"

#include <memory>

namespace ui {

// The region a text view lays its text out in: a size (0 for an unlimited
// dimension), a line-fragment padding at both ends of every line, and limits
// on the lines.
class PLATFORM_API TextContainer {
public:
    static constexpr double defaultLineFragmentPadding = 5;

    static std::shared_ptr<TextContainer> create(graphics::Size size = {});

    graphics::Size size() const { return m_size; }
    void setSize(graphics::Size size) { m_size = size; }
    double lineFragmentPadding() const { return m_lineFragmentPadding; }
    void setLineFragmentPadding(double padding) { m_lineFragmentPadding = padding; }
    graphics::LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(graphics::LineBreakMode mode) { m_lineBreakMode = mode; }
    // 0 means no limit.
    int maximumNumberOfLines() const { return m_maximumNumberOfLines; }
    void setMaximumNumberOfLines(int lines) { m_maximumNumberOfLines = lines; }

protected:
    explicit TextContainer(graphics::Size size)
        : m_size(size) {}

private:
    graphics::Size m_size;
    double m_lineFragmentPadding = defaultLineFragmentPadding;
    graphics::LineBreakMode m_lineBreakMode = graphics::LineBreakMode::byWordWrapping;
    int m_maximumNumberOfLines = 0;
};

} // namespace ui
