#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace ui {

// The view of a container controller: it lays out its subviews by asking the
// controller (through a function that holds the controller weakly).
class ContainerView : public View {
public:
    // A container view of `frame` whose layoutSubviews() calls `layout`.
    static std::shared_ptr<ContainerView> create(const graphics::Rect& frame, std::function<void()> layout);

    void layoutSubviews() override;

private:
    explicit ContainerView(std::function<void()> layout)
        : m_layout(std::move(layout)) {}
    std::function<void()> m_layout;
};

} // namespace ui
