#include "platform/ui/layer/LayerDamage.h"

#include "platform/ui/layer/Layer.h"
#include "platform/ui/layer/LayerInk.h"

#include <algorithm>

namespace ui {

namespace {

// Notes the layer and its tree (model and presentation side by side) in
// tree order; `toRoot` maps the layer's own bounds space into the root's.
// False when the presentation is not a copy of the model's tree.
template <class Seen>
bool note(const Layer& model, const Layer& shown, const graphics::AffineTransform& toRoot, double mediaTime,
          std::vector<Seen>& seen) {
    const std::size_t index = seen.size();
    // Before the revision is read: letting ended animations go gives a new one.
    const bool animated = model.hasAnimations();
    auto ink = LayerInk::ofTree(shown);
    seen.push_back({&model,
                    model.revision(),
                    ink ? std::optional(toRoot.apply(*ink)) : std::nullopt,
                    model.isAnimating(mediaTime),
                    {},
                    {},
                    LayerInk::hasShadow(shown)});
    if (animated) {
        Seen& noted = seen.back();
        noted.animatedKeyPaths = model.animatedKeyPaths();
        for (const std::string& keyPath : noted.animatedKeyPaths.value_or(std::vector<std::string>{}))
            noted.animatedValues.push_back(shown.value(keyPath));
    }
    if (model.sublayers().size() != shown.sublayers().size() || !model.mask() != !shown.mask())
        return false;
    const graphics::AffineTransform sublayersToRoot = LayerInk::sublayerSpace(shown).concatenating(toRoot);
    for (std::size_t i = 0; i < model.sublayers().size(); ++i) {
        const Layer& sublayer = *shown.sublayers()[i];
        if (!note(*model.sublayers()[i], sublayer,
                  sublayer.transformToSuperlayer().concatenating(sublayersToRoot), mediaTime, seen))
            return false;
    }
    if (model.mask()) {
        const std::size_t maskIndex = seen.size();
        if (!note(*model.mask(), *shown.mask(), shown.mask()->transformToSuperlayer().concatenating(toRoot),
                  mediaTime, seen))
            return false;
        // A mask shows nothing of its own: a change of it shows where the masked tree is.
        seen[maskIndex].ink = seen[index].ink;
        seen[maskIndex].shadowed = false;
    }
    return true;
}

template <class Seen> bool looksTheSame(const Seen& before, const Seen& now) {
    if (before.revision != now.revision || before.ink != now.ink)
        return false;
    if (!before.animating && !now.animating)
        return true;
    return before.animatedKeyPaths && before.animatedKeyPaths == now.animatedKeyPaths &&
           before.animatedValues == now.animatedValues;
}

void add(std::vector<graphics::Rect>& areas, const std::optional<graphics::Rect>& area) {
    if (area && !area->isEmpty())
        areas.push_back(*area);
}

// Joins areas that overlap, until none do.
void merge(std::vector<graphics::Rect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (areas[i].intersects(areas[j]) || areas[i].contains(areas[j]) ||
                    areas[j].contains(areas[i])) {
                    areas[i] = areas[i].unionWith(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

} // namespace

std::optional<std::vector<graphics::Rect>> LayerDamage::compare(const Layer& model, const Layer& presentation,
                                                                double mediaTime) {
    std::vector<Seen> seen;
    seen.reserve(m_seen.size());
    // The root is drawn in its own bounds space.
    const bool copied = note(model, presentation, graphics::AffineTransform::identity(), mediaTime, seen);
    std::swap(seen, m_seen);
    const std::vector<Seen>& before = seen;
    const std::vector<Seen>& now = m_seen;
    if (!copied) {
        m_seen.clear();
        return std::nullopt;
    }
    if (before.size() != now.size())
        return std::nullopt;
    std::vector<graphics::Rect> areas;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (before[i].layer != now[i].layer)
            return std::nullopt;
        if (looksTheSame(before[i], now[i]))
            continue;
        add(areas, before[i].ink);
        add(areas, now[i].ink);
    }
    merge(areas);
    // A shadow is blurred from the silhouette of its whole tree: an area that
    // takes in part of it takes in all of it.
    for (bool grown = true; grown && !areas.empty();) {
        grown = false;
        for (const Seen& layer : now) {
            if (!layer.shadowed || !layer.ink)
                continue;
            for (graphics::Rect& area : areas) {
                if (area.intersects(*layer.ink) && !area.contains(*layer.ink)) {
                    area = area.unionWith(*layer.ink);
                    grown = true;
                }
            }
        }
        merge(areas);
    }
    return areas;
}

} // namespace ui
