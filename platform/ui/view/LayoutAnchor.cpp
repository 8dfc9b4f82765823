/*
 * Each factory forwards to LayoutConstraint::create with this anchor as the first side and a fixed
 * relation. The multiplier is 1 unless given, and the constant forms have no second anchor; every
 * constraint comes back inactive.
 */
#include "platform/ui/view/LayoutAnchor.h"

#include "platform/ui/view/LayoutConstraint.h"

namespace ui {

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintEqualTo(const LayoutAnchor& other,
                                                                  double constant) const {
    // E.g. child top equal to parent top with constant 8 reads child.top = 1 × parent.top + 8.
    return LayoutConstraint::create(*this, LayoutRelation::equal, other, 1, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintGreaterThanOrEqualTo(const LayoutAnchor& other,
                                                                               double constant) const {
    return LayoutConstraint::create(*this, LayoutRelation::greaterThanOrEqual, other, 1, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintLessThanOrEqualTo(const LayoutAnchor& other,
                                                                            double constant) const {
    return LayoutConstraint::create(*this, LayoutRelation::lessThanOrEqual, other, 1, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintEqualTo(const LayoutAnchor& other,
                                                                  double multiplier, double constant) const {
    // E.g. multiplier 0.5 and constant 10 against a width of 200 asks for 110.
    return LayoutConstraint::create(*this, LayoutRelation::equal, other, multiplier, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintEqualToConstant(double constant) const {
    // With no second anchor the constant alone is the right-hand side, e.g. width = 120.
    return LayoutConstraint::create(*this, LayoutRelation::equal, std::nullopt, 1, constant);
}

std::shared_ptr<LayoutConstraint>
LayoutAnchor::constraintGreaterThanOrEqualToConstant(double constant) const {
    return LayoutConstraint::create(*this, LayoutRelation::greaterThanOrEqual, std::nullopt, 1, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintLessThanOrEqualToConstant(double constant) const {
    return LayoutConstraint::create(*this, LayoutRelation::lessThanOrEqual, std::nullopt, 1, constant);
}

} // namespace ui
