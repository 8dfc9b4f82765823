#pragma once

#include "platform/ui/runtime/Object.h"
#include "platform/ui/view/LayoutAnchor.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

class View;

// first.attribute (relation) multiplier × second.attribute + constant.
// Activating a constraint hands it to the nearest common ancestor view of its
// items, which applies it when it lays out its subviews.
class PLATFORM_API LayoutConstraint : public Object {
public:
    // A constraint that must hold; lower priorities give way when constraints conflict.
    static constexpr float requiredPriority = 1000;

    // An inactive constraint; without `second` the first attribute is related to `constant` alone.
    static std::shared_ptr<LayoutConstraint> create(LayoutAnchor first, LayoutRelation relation,
                                                    std::optional<LayoutAnchor> second, double multiplier,
                                                    double constant);

    // Activates each in turn; one whose items share no ancestor view stays inactive.
    static void activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
    // Deactivates each in turn; inactive ones are left as they are.
    static void deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

    // The item of the left-hand side, or null once it has gone (not retained).
    std::shared_ptr<LayoutItem> firstItem() const { return m_first.item.lock(); }
    // Which attribute of the first item is constrained.
    LayoutAttribute firstAttribute() const { return m_first.attribute; }
    // The item of the right-hand side, or null for a constant constraint or once it has gone.
    std::shared_ptr<LayoutItem> secondItem() const { return m_second ? m_second->item.lock() : nullptr; }
    // Absent for a constraint against a constant.
    std::optional<LayoutAttribute> secondAttribute() const;
    // How the two sides compare.
    LayoutRelation relation() const { return m_relation; }
    // Fixed at creation.
    double multiplier() const { return m_multiplier; }
    // Added to the right-hand side; the only term that changes after creation.
    double constant() const { return m_constant; }
    // Lays the owning view out again.
    void setConstant(double constant);
    // Required (1000) unless lowered.
    float priority() const { return m_priority; }
    // Takes effect at the next layout.
    void setPriority(float priority) { m_priority = priority; }
    // A name to tell the constraint apart when debugging, or absent.
    const std::optional<std::string>& identifier() const { return m_identifier; }
    // Only for debugging; layout ignores it.
    void setIdentifier(std::optional<std::string> identifier) { m_identifier = std::move(identifier); }

    // Whether a view holds the constraint now.
    bool isActive() const { return !m_owner.expired(); }
    // Activating hands it to the items' nearest common ancestor (it stays inactive without one); deactivating
    // takes it back.
    void setActive(bool active);
    // The view that holds the active constraint.
    std::shared_ptr<View> owner() const { return m_owner.lock(); }

private:
    friend class View;
    LayoutConstraint(LayoutAnchor first, LayoutRelation relation, std::optional<LayoutAnchor> second,
                     double multiplier, double constant);

    LayoutAnchor m_first;
    LayoutRelation m_relation;
    std::optional<LayoutAnchor> m_second;
    double m_multiplier;
    double m_constant;
    float m_priority = requiredPriority;
    std::optional<std::string> m_identifier;
    std::weak_ptr<View> m_owner;
};

} // namespace ui
