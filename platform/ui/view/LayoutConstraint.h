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
    static constexpr float requiredPriority = 1000;

    static std::shared_ptr<LayoutConstraint> create(LayoutAnchor first, LayoutRelation relation,
                                                    std::optional<LayoutAnchor> second, double multiplier,
                                                    double constant);

    static void activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

    std::shared_ptr<LayoutItem> firstItem() const { return m_first.item.lock(); }
    LayoutAttribute firstAttribute() const { return m_first.attribute; }
    std::shared_ptr<LayoutItem> secondItem() const { return m_second ? m_second->item.lock() : nullptr; }
    std::optional<LayoutAttribute> secondAttribute() const;
    LayoutRelation relation() const { return m_relation; }
    double multiplier() const { return m_multiplier; }
    double constant() const { return m_constant; }
    void setConstant(double constant);
    float priority() const { return m_priority; }
    void setPriority(float priority) { m_priority = priority; }
    const std::optional<std::string>& identifier() const { return m_identifier; }
    void setIdentifier(std::optional<std::string> identifier) { m_identifier = std::move(identifier); }

    bool isActive() const { return !m_owner.expired(); }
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
