#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/controls/control/ControlState.h"
#include "platform/ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Where a control's content sits across its width; leading and trailing follow the writing direction.
enum class ContentHorizontalAlignment { center, left, right, fill, leading, trailing };
// Where a control's content sits across its height.
enum class ContentVerticalAlignment { center, top, bottom, fill };

// A view that turns user interaction into events and sends them to its
// targets by selector name. Targets are weak: a target that is gone is
// skipped, and a new object at its old address is a different target.
//
//     button->addTarget(controller, "didTapWater:", ControlEvents::touchUpInside);
//     button->sendActions(ControlEvents::touchUpInside); // controller->perform("didTapWater:", {button})
//
// An action can also be a block, which the control keeps:
//
//     button->addAction([weak = std::weak_ptr(model)](Control&) { ... }, ControlEvents::touchUpInside);
class PLATFORM_API Control : public View {
public:
    // Names an action added as a block, for removeAction().
    using ActionIdentifier = std::uint64_t;

    // A plain control, enabled, with no targets.
    static std::shared_ptr<Control> create(const graphics::Rect& frame = {});

    // On by default; off puts the control in the disabled state.
    bool isEnabled() const { return m_enabled; }
    // Part of state(), which picks the values a button shows.
    void setEnabled(bool enabled);
    // Off by default; toggles such as segments set it.
    bool isSelected() const { return m_selected; }
    // Part of state(), which picks the values a button shows.
    void setSelected(bool selected);
    // Whether a touch is down on the control now.
    bool isHighlighted() const { return m_highlighted; }
    // Part of state(); set while a touch is down inside the control.
    void setHighlighted(bool highlighted);
    // The current state made of the flags above.
    ControlState state() const;

    // Centred by default.
    ContentHorizontalAlignment contentHorizontalAlignment() const { return m_contentHorizontalAlignment; }
    // Read by subclasses as they place their content.
    void setContentHorizontalAlignment(ContentHorizontalAlignment alignment) {
        m_contentHorizontalAlignment = alignment;
    }
    // Centred by default.
    ContentVerticalAlignment contentVerticalAlignment() const { return m_contentVerticalAlignment; }
    // Read by subclasses as they place their content.
    void setContentVerticalAlignment(ContentVerticalAlignment alignment) {
        m_contentVerticalAlignment = alignment;
    }

    // A pair already present for the same events is not added twice. A null
    // target sends the action to the control itself.
    void addTarget(const std::shared_ptr<Object>& target, std::string action, ControlEvents events);
    // Drops the pairs of `target` for any of `events`; an empty `action` drops all its actions. Pairs whose
    // target has gone are dropped too.
    void removeTarget(const Object* target, std::string_view action, ControlEvents events);
    // Runs `action` with the control for any of `events`, in the order added
    // among all its actions. The control holds the block: capture what it
    // must not keep alive (the control itself included) weakly.
    ActionIdentifier addAction(std::function<void(Control&)> action, ControlEvents events);
    // Drops the block action; an identifier not (or no longer) added is ignored.
    void removeAction(ActionIdentifier identifier);
    // The selector actions registered for any of `events` on `target`.
    std::vector<std::string> actions(const Object* target, ControlEvents events) const;
    // The live targets of any action.
    std::vector<std::shared_ptr<Object>> allTargets() const;
    // Calls every action registered for any of `events`, in the order added,
    // with the control as the one argument (std::shared_ptr<Control>).
    void sendActions(ControlEvents events);

    // Whether a touch that began on the control is being followed now.
    bool isTracking() const { return m_tracking; }
    // Tracking: touch down highlights the control and sends touchDown; moving
    // sends the drag events, the highlight following whether the touch is
    // inside; lifting inside sends touchUpInside and primaryActionTriggered,
    // outside touchUpOutside. A disabled control takes no touches.
    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

protected:
    Control() = default;

private:
    struct TargetAction {
        std::weak_ptr<Object> target;
        const Object* identity; // null: the control itself
        std::string action;
        ControlEvents events;
        // Set for a block action, which has no target or selector.
        std::shared_ptr<const std::function<void(Control&)>> block;
        ActionIdentifier blockIdentifier = 0;

        bool isFor(const Object* target) const;
        bool isDead() const;
    };

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_tracking = false;
    bool m_touchInside = false;
    ContentHorizontalAlignment m_contentHorizontalAlignment = ContentHorizontalAlignment::center;
    ContentVerticalAlignment m_contentVerticalAlignment = ContentVerticalAlignment::center;
    std::vector<TargetAction> m_targetActions;
    ActionIdentifier m_lastActionIdentifier = 0;
};

} // namespace ui
