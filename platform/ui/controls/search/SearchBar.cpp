/*
 * Builds a bar that owns one rounded text field, added as its subview at creation. On each layout
 * it fits the field inside the bar with a fixed margin on every side.
 */
#include "platform/ui/controls/search/SearchBar.h"

namespace ui {

namespace {
constexpr double fieldMargin = 8;
}

std::shared_ptr<SearchBar> SearchBar::create(const graphics::Rect& frame) {
    auto bar = adopt(new SearchBar);
    bar->addSubview(bar->m_searchTextField);
    bar->setFrame(frame);
    return bar;
}

SearchBar::SearchBar()
    : m_searchTextField(TextField::create()) {
    m_searchTextField->setBorderStyle(TextBorderStyle::roundedRect);
}

void SearchBar::layoutSubviews() {
    View::layoutSubviews();
    const graphics::Size size = bounds().size;
    // Sizes are floored at zero, so a bar 10 points high gives the field height 0 rather than -6.
    m_searchTextField->setFrame({fieldMargin, fieldMargin, std::max(0.0, size.width - 2 * fieldMargin),
                                 std::max(0.0, size.height - 2 * fieldMargin)});
}

} // namespace ui
