/*
 * Keeps a weakly held, ordered list of arranged subviews alongside the ordinary subviews and lays
 * them out along one axis. Every setter and list change only calls setNeedsLayout, so frames are
 * recomputed in layoutSubviews. Inserting a view also makes it a subview, and willRemoveSubview
 * drops it from the list when it leaves, so the list tracks current subviews. Expired weak entries
 * are skipped when the list is read and pruned whenever an entry is removed.
 */
#include "platform/ui/controls/stack/StackView.h"

#include <algorithm>

namespace ui {

std::shared_ptr<StackView> StackView::create(std::vector<std::shared_ptr<View>> arrangedSubviews) {
    auto stack = adopt(new StackView);
    for (const auto& view : arrangedSubviews)
        stack->addArrangedSubview(view);
    return stack;
}

void StackView::setAxis(LayoutAxis axis) {
    m_axis = axis;
    setNeedsLayout();
}

void StackView::setSpacing(double spacing) {
    m_spacing = spacing;
    setNeedsLayout();
}

void StackView::setAlignment(StackAlignment alignment) {
    m_alignment = alignment;
    setNeedsLayout();
}

void StackView::setDistribution(StackDistribution distribution) {
    m_distribution = distribution;
    setNeedsLayout();
}

std::vector<std::shared_ptr<View>> StackView::arrangedSubviews() const {
    std::vector<std::shared_ptr<View>> views;
    // Views that have been destroyed are skipped, so the result can be shorter than m_arranged.
    for (const auto& weak : m_arranged) {
        if (auto view = weak.lock())
            views.push_back(std::move(view));
    }
    return views;
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) {
    insertArrangedSubview(view, m_arranged.size());
}

void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view)
        return;
    // Removing first makes a repeated insert a move rather than a duplicate. `index` then counts
    // positions in the list without the view.
    removeArrangedSubview(view);
    m_arranged.insert(m_arranged.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_arranged.size())),
                      view);
    // A view already in this stack is not added again, so its place among the subviews is kept.
    if (view->superview().get() != this)
        addSubview(view);
    setNeedsLayout();
}

void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) {
    std::erase_if(m_arranged, [&](const std::weak_ptr<View>& weak) {
        auto arranged = weak.lock();
        // Expired entries are dropped in the same pass.
        return !arranged || arranged == view;
    });
    setNeedsLayout();
}

void StackView::willRemoveSubview(View& view) {
    std::erase_if(m_arranged, [&](const std::weak_ptr<View>& weak) {
        auto arranged = weak.lock();
        return !arranged || arranged.get() == &view;
    });
    setNeedsLayout();
}

void StackView::layoutSubviews() {
    View::layoutSubviews();
    const bool horizontal = m_axis == LayoutAxis::horizontal;
    const graphics::Size area = bounds().size;
    std::vector<std::shared_ptr<View>> visible;
    // Hidden views get no frame and take no spacing.
    std::ranges::copy_if(arrangedSubviews(), std::back_inserter(visible),
                         [](const auto& view) { return !view->isHidden(); });
    const double cross = horizontal ? area.height : area.width;
    // Spacing counts only the gaps between visible views. For example, 3 views across 300 points
    // with spacing 10 leave 280.
    const double available = (horizontal ? area.width : area.height) -
                             m_spacing * static_cast<double>(visible.empty() ? 0 : visible.size() - 1);
    double position = 0;
    for (const auto& view : visible) {
        graphics::Size size = view->frame().size;
        double length = horizontal ? size.width : size.height;
        // With fillEqually each view gets the same share, 280 / 3 ≈ 93.3 in that example. Every
        // other distribution keeps each view's current length along the axis.
        if (m_distribution == StackDistribution::fillEqually)
            length = available / static_cast<double>(visible.size());
        double thickness = horizontal ? size.height : size.width;
        double offset = 0;
        // Alignments other than fill, center and trailing keep the view's thickness at offset 0.
        if (m_alignment == StackAlignment::fill)
            thickness = cross;
        else if (m_alignment == StackAlignment::center)
            offset = (cross - thickness) / 2;
        else if (m_alignment == StackAlignment::trailing)
            offset = cross - thickness;
        view->setFrame(horizontal ? graphics::Rect{position, offset, length, thickness}
                                  : graphics::Rect{offset, position, thickness, length});
        // Positions advance by each view's length plus the spacing, starting from 0.
        position += length + m_spacing;
    }
}

} // namespace ui
