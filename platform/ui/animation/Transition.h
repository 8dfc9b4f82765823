#pragma once

#include "platform/ui/animation/Animation.h"

namespace ui {

// A transition between a layer's previous and new content (fade, push...),
// kept on the layer under the key "transition". It changes no property value.
class PLATFORM_API Transition : public Animation {
public:
    // How the new content appears: cross-fade, slide over, push the old out, or uncover.
    enum class Type { fade, moveIn, push, reveal };
    // The side the new content comes from; none for a fade.
    enum class Subtype { none, fromRight, fromLeft, fromTop, fromBottom };

    // A fade over the default duration.
    static std::shared_ptr<Transition> create();
    std::shared_ptr<Animation> clone() const override;

    // Fade by default.
    Type type = Type::fade;
    // None by default.
    Subtype subtype = Subtype::none;
    // Where in the transition (0 to 1) it starts; 0 by default.
    double startProgress = 0;
    // Where in the transition (0 to 1) it ends; 1 by default.
    double endProgress = 1;

protected:
    Transition() = default;
    // Copies every setting; clone() uses it.
    Transition(const Transition&) = default;

    void applyAt(double, Layer&) const override {}
};

} // namespace ui
