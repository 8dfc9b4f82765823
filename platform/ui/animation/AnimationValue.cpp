/*
 * Arithmetic on animation values. interpolate, add and subtract first check that both operands
 * hold the same variant alternative, then run a per-component operation through combine. combine
 * unpacks points, sizes, rects, transforms and colours into their scalar parts and rebuilds a
 * value of the same kind. add and subtract compose affine transforms by concatenation instead of
 * working entry by entry. Operands of different kinds return early, so combine only ever sees
 * matching kinds.
 */
#include "platform/ui/animation/AnimationValue.h"

namespace ui {

namespace {

// Plain linear blend: mix(2, 6, 0.25) = 2 + 4 × 0.25 = 3. A fraction outside 0...1 extrapolates
// past the ends.
double mix(double a, double b, double f) {
    return a + (b - a) * f;
}

// Applies `op` to each pair of components; same-kind values only.
template <class Op> AnimationValue combine(const AnimationValue& a, const AnimationValue& b, Op op) {
    using graphics::AffineTransform;
    using graphics::Color;
    using graphics::Point;
    using graphics::Rect;
    using graphics::Size;
    // Each branch tests only a's alternative. Every caller has already compared index(), so
    // std::get on b cannot throw. Color is the last alternative and is reached by elimination.
    if (auto x = std::get_if<double>(&a))
        return op(*x, std::get<double>(b));
    if (auto x = std::get_if<Point>(&a)) {
        auto y = std::get<Point>(b);
        return Point{op(x->x, y.x), op(x->y, y.y)};
    }
    if (auto x = std::get_if<Size>(&a)) {
        auto y = std::get<Size>(b);
        return Size{op(x->width, y.width), op(x->height, y.height)};
    }
    if (auto x = std::get_if<Rect>(&a)) {
        auto y = std::get<Rect>(b);
        return Rect{op(x->origin.x, y.origin.x), op(x->origin.y, y.origin.y), op(x->size.width, y.size.width),
                    op(x->size.height, y.size.height)};
    }
    if (auto x = std::get_if<AffineTransform>(&a)) {
        auto y = std::get<AffineTransform>(b);
        return AffineTransform{op(x->a, y.a), op(x->b, y.b),   op(x->c, y.c),
                               op(x->d, y.d), op(x->tx, y.tx), op(x->ty, y.ty)};
    }
    auto x = std::get<Color>(a).components();
    auto y = std::get<Color>(b).components();
    return Color{op(x.red, y.red), op(x.green, y.green), op(x.blue, y.blue), op(x.alpha, y.alpha)};
}

} // namespace

AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, double fraction) {
    // Values of different kinds cannot be blended, so the result jumps: a fraction of 0.5 gives
    // from, and 1 gives to.
    if (from.index() != to.index())
        return fraction < 1 ? from : to;
    return combine(from, to, [fraction](double a, double b) { return mix(a, b, fraction); });
}

AnimationValue add(const AnimationValue& base, const AnimationValue& delta) {
    if (base.index() != delta.index())
        return base;
    // Transforms are composed by concatenation rather than summed entry by entry.
    if (auto transform = std::get_if<graphics::AffineTransform>(&base))
        return transform->concatenating(std::get<graphics::AffineTransform>(delta));
    return combine(base, delta, [](double a, double b) { return a + b; });
}

AnimationValue subtract(const AnimationValue& base, const AnimationValue& delta) {
    if (base.index() != delta.index())
        return base;
    if (auto transform = std::get_if<graphics::AffineTransform>(&base)) {
        // A singular delta has no inverse; base then comes back unchanged.
        auto inverse = std::get<graphics::AffineTransform>(delta).inverted();
        return inverse ? transform->concatenating(*inverse) : *transform;
    }
    return combine(base, delta, [](double a, double b) { return a - b; });
}

} // namespace ui
