#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Rect.h"
#include "platform/ui/animation/AnimationValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Layer;

// What may look different between one frame of a layer tree and the next,
// as areas of the root's bounds space. Each frame it keeps, for every layer
// in tree order, the layer's revision, where its tree left paint and whether
// it animated; the next frame's differences are the areas to draw again:
// where a changed layer's tree was and where it is now. An animating layer
// counts as changed when a value its animations change is not the one of
// the last frame (a turn in steps changes a few frames a second, not all).
class PLATFORM_API LayerDamage {
public:
    // The areas that may differ from the last frame compared, for the frame
    // of `model` shown as `presentation` (its presentation copy at
    // `mediaTime`). None when all of it may: the first frame, or layers
    // added, removed or moved in the tree. An area that touches a shadow
    // holds all of the shadowed tree, which the blur reads whole.
    std::optional<std::vector<graphics::Rect>> compare(const Layer& model, const Layer& presentation,
                                                       double mediaTime);
    // The next comparison finds everything changed.
    void forget() { m_seen.clear(); }

private:
    struct Seen {
        const Layer* layer;
        std::uint64_t revision;
        // Where the layer's tree leaves paint, in the root's bounds space.
        std::optional<graphics::Rect> ink;
        // Whether an animation of the layer changed what it showed.
        bool animating;
        // What the animations change and the values they gave; no key paths
        // when the animations cannot say.
        std::optional<std::vector<std::string>> animatedKeyPaths;
        std::vector<std::optional<AnimationValue>> animatedValues;
        // Whether the layer draws a shadow, which is blurred from its whole tree.
        bool shadowed;
    };

    std::vector<Seen> m_seen;
};

} // namespace ui
