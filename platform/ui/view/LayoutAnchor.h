#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/view/LayoutAttribute.h"

#include <memory>

namespace ui {

class LayoutItem;
class LayoutConstraint;

// One attribute of a layout item, from which constraints are made (inactive
// until activated):
//
//     LayoutConstraint::activate({
//         child->topAnchor().constraintEqualTo(parent->topAnchor(), 8),
//         child->widthAnchor().constraintEqualToConstant(120),
//     });
struct PLATFORM_API LayoutAnchor {
    // The item the attribute belongs to; not retained, so an anchor does not keep its view alive.
    std::weak_ptr<LayoutItem> item;
    // Which edge, size or centre of the item.
    LayoutAttribute attribute;

    // This = other + constant.
    std::shared_ptr<LayoutConstraint> constraintEqualTo(const LayoutAnchor& other, double constant = 0) const;
    // This ≥ other + constant.
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const LayoutAnchor& other,
                                                                     double constant = 0) const;
    // This ≤ other + constant.
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const LayoutAnchor& other,
                                                                  double constant = 0) const;
    // For sizes: this = multiplier × other + constant.
    std::shared_ptr<LayoutConstraint> constraintEqualTo(const LayoutAnchor& other, double multiplier,
                                                        double constant) const;
    // For sizes: this = constant.
    std::shared_ptr<LayoutConstraint> constraintEqualToConstant(double constant) const;
    // For sizes: this ≥ constant.
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualToConstant(double constant) const;
    // For sizes: this ≤ constant.
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;
};

} // namespace ui
