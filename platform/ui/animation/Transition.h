#pragma once

#include "platform/ui/animation/Animation.h"

namespace ui {

// A transition between a layer's previous and new content (fade, push...),
// kept on the layer under the key "transition". It changes no property value.
class PLATFORM_API Transition : public Animation {
public:
    enum class Type { fade, moveIn, push, reveal };
    enum class Subtype { none, fromRight, fromLeft, fromTop, fromBottom };

    static std::shared_ptr<Transition> create();
    std::shared_ptr<Animation> clone() const override;

    Type type = Type::fade;
    Subtype subtype = Subtype::none;
    double startProgress = 0;
    double endProgress = 1;

protected:
    Transition() = default;
    Transition(const Transition&) = default;

    void applyAt(double, Layer&) const override {}
};

} // namespace ui
