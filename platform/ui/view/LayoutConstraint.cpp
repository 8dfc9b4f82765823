/*
 * Builds constraints and moves them into or out of a view. Activation finds the nearest view
 * containing the owners of both items and hands the constraint to its addConstraint; deactivation
 * returns it through the owner's removeConstraint. Activity is read from the weak owner link, so a
 * constraint counts as inactive once no view holds it.
 */
#include "platform/ui/view/LayoutConstraint.h"

#include "platform/ui/view/View.h"

namespace ui {

namespace {

std::shared_ptr<View> ownerOf(const std::weak_ptr<LayoutItem>& item) {
    auto locked = item.lock();
    return locked ? locked->layoutOwnerView() : nullptr;
}

// The nearest view that contains both (or the one view when there is one).
std::shared_ptr<View> commonAncestor(const std::shared_ptr<View>& a, const std::shared_ptr<View>& b) {
    // With one view missing, the other is used alone; with both missing the result is null and
    // activation does nothing.
    if (!a || !b)
        return a ? a : b;
    // Walks up from a, starting with a itself, and returns the first view that b lies within;
    // views in separate trees give null.
    for (auto view = a; view; view = view->superview()) {
        if (b->isDescendant(*view))
            return view;
    }
    return nullptr;
}

} // namespace

LayoutConstraint::LayoutConstraint(LayoutAnchor first, LayoutRelation relation,
                                   std::optional<LayoutAnchor> second, double multiplier, double constant)
    : m_first(std::move(first))
    , m_relation(relation)
    , m_second(std::move(second))
    , m_multiplier(multiplier)
    , m_constant(constant) {}

std::shared_ptr<LayoutConstraint> LayoutConstraint::create(LayoutAnchor first, LayoutRelation relation,
                                                           std::optional<LayoutAnchor> second,
                                                           double multiplier, double constant) {
    // Built with new because the constructor is private; the shared owner made here is what
    // shared_from_this in setActive relies on.
    return std::shared_ptr<LayoutConstraint>(
        new LayoutConstraint(std::move(first), relation, std::move(second), multiplier, constant));
}

std::optional<LayoutAttribute> LayoutConstraint::secondAttribute() const {
    if (!m_second)
        return std::nullopt;
    return m_second->attribute;
}

void LayoutConstraint::setConstant(double constant) {
    m_constant = constant;
    if (auto view = owner())
        view->setNeedsLayout();
}

void LayoutConstraint::setActive(bool active) {
    // Repeated activation or deactivation is a no-op.
    if (active == isActive())
        return;
    auto self = std::static_pointer_cast<LayoutConstraint>(shared_from_this());
    if (!active) {
        owner()->removeConstraint(self);
        return;
    }
    // Items without a common ancestor cannot be related: the constraint stays inactive.
    auto holder = commonAncestor(ownerOf(m_first.item), m_second ? ownerOf(m_second->item) : nullptr);
    if (holder)
        holder->addConstraint(self);
}

void LayoutConstraint::activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints)
        constraint->setActive(true);
}

void LayoutConstraint::deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints)
        constraint->setActive(false);
}

} // namespace ui
