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
    // Keeps text off the very edges of a line, in points.
    static constexpr double defaultLineFragmentPadding = 5;

    // A container of `size`; zero in a dimension leaves it unlimited.
    static std::shared_ptr<TextContainer> create(graphics::Size size = {});

    // Zero in a dimension means unlimited.
    graphics::Size size() const { return m_size; }
    // The owning text view lays the text out again when it next updates.
    void setSize(graphics::Size size) { m_size = size; }
    // Room at both ends of every line; defaultLineFragmentPadding by default.
    double lineFragmentPadding() const { return m_lineFragmentPadding; }
    // Changes the room at the line ends.
    void setLineFragmentPadding(double padding) { m_lineFragmentPadding = padding; }
    // How a line too long for the width breaks.
    graphics::LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    // Changes how long lines break.
    void setLineBreakMode(graphics::LineBreakMode mode) { m_lineBreakMode = mode; }
    // 0 means no limit.
    int maximumNumberOfLines() const { return m_maximumNumberOfLines; }
    // 0 lifts the limit.
    void setMaximumNumberOfLines(int lines) { m_maximumNumberOfLines = lines; }

protected:
    // For subclasses; callers use create().
    explicit TextContainer(graphics::Size size)
        : m_size(size) {}

private:
    graphics::Size m_size;
    double m_lineFragmentPadding = defaultLineFragmentPadding;
    graphics::LineBreakMode m_lineBreakMode = graphics::LineBreakMode::byWordWrapping;
    int m_maximumNumberOfLines = 0;
};

} // namespace ui
