#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/view/LayoutAttribute.h"
#include "platform/ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {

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
enum class StackDistribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };

// Lines up its arranged subviews along an axis. Arranged subviews are also
// subviews; removing one from the arranged list keeps it as a subview, while
// removing it from its superview also takes it out of the list.
class PLATFORM_API StackView : public View {
public:
    static std::shared_ptr<StackView> create(std::vector<std::shared_ptr<View>> arrangedSubviews = {});

    LayoutAxis axis() const { return m_axis; }
    void setAxis(LayoutAxis axis);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    StackAlignment alignment() const { return m_alignment; }
    void setAlignment(StackAlignment alignment);
    StackDistribution distribution() const { return m_distribution; }
    void setDistribution(StackDistribution distribution);

    std::vector<std::shared_ptr<View>> arrangedSubviews() const;
    void addArrangedSubview(const std::shared_ptr<View>& view);
    void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);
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
