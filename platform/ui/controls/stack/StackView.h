#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/view/LayoutAttribute.h"
#include "platform/ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {

// Where arranged subviews sit across the axis; `fill` stretches them to the stack's breadth.
enum class StackAlignment {
    fill,
    leading,
    top = leading,
    firstBaseline,
    center,
    trailing,
    bottom = trailing,
    lastBaseline
};
// How arranged subviews share the length along the axis.
enum class StackDistribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };

// Lines up its arranged subviews along an axis. Arranged subviews are also
// subviews; removing one from the arranged list keeps it as a subview, while
// removing it from its superview also takes it out of the list.
class PLATFORM_API StackView : public View {
public:
    // A horizontal stack of `arrangedSubviews`, which become its subviews.
    static std::shared_ptr<StackView> create(std::vector<std::shared_ptr<View>> arrangedSubviews = {});

    // Horizontal by default.
    LayoutAxis axis() const { return m_axis; }
    // Lays the arranged subviews out again.
    void setAxis(LayoutAxis axis);
    // The gap between neighbours along the axis; 0 by default.
    double spacing() const { return m_spacing; }
    // Lays the arranged subviews out again.
    void setSpacing(double spacing);
    // Fill by default.
    StackAlignment alignment() const { return m_alignment; }
    // Lays the arranged subviews out again.
    void setAlignment(StackAlignment alignment);
    // Fill by default.
    StackDistribution distribution() const { return m_distribution; }
    // Lays the arranged subviews out again.
    void setDistribution(StackDistribution distribution);

    // In order along the axis; the stack does not keep them alive (as subviews they are kept).
    std::vector<std::shared_ptr<View>> arrangedSubviews() const;
    // Appends `view`, adding it as a subview; a view already arranged moves to the end.
    void addArrangedSubview(const std::shared_ptr<View>& view);
    // Puts `view` at `index` (clamped to the end), adding it as a subview; null is ignored.
    void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);
    // Takes `view` out of the list, leaving it a subview.
    void removeArrangedSubview(const std::shared_ptr<View>& view);

    void willRemoveSubview(View& view) override;
    // Places the visible arranged subviews one after another along the axis;
    // `fill` alignment stretches them across it, the others keep their size.
    void layoutSubviews() override;

protected:
    StackView() = default;

private:
    LayoutAxis m_axis = LayoutAxis::horizontal;
    double m_spacing = 0;
    StackAlignment m_alignment = StackAlignment::fill;
    StackDistribution m_distribution = StackDistribution::fill;
    std::vector<std::weak_ptr<View>> m_arranged;
};

} // namespace ui
