/*
 * Solves constraints one axis at a time by propagation rather than with a general linear solver.
 * Each item taking part gets a Line of start, end, size and centre. Equalities copy known values
 * across until nothing changes; then one open value is guessed from content size or the current
 * frame, and propagation resumes. Inequalities are applied once at the end by clamping.
 * layOutSubviews writes the results into subview frames, while fittingSize runs the same solver
 * with the container's size left open.
 */
#include "platform/ui/view/LayoutEngine.h"

#include "platform/ui/view/View.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace ui {

namespace {

// Attribute kinds independent of axis, so left and top share one slot, as do width and height.
enum class Kind { start, end, size, center };

// Leading and trailing map like left and right; centerX and centerY reach the default.
Kind kindOf(LayoutAttribute attribute) {
    switch (attribute) {
    case LayoutAttribute::left:
    case LayoutAttribute::leading:
    case LayoutAttribute::top:
        return Kind::start;
    case LayoutAttribute::right:
    case LayoutAttribute::trailing:
    case LayoutAttribute::bottom:
        return Kind::end;
    case LayoutAttribute::width:
    case LayoutAttribute::height:
        return Kind::size;
    default:
        return Kind::center;
    }
}

// One item's extent along one axis; any two of the four values give the rest.
struct Line {
    std::optional<double> start, end, size, center;

    // Returns a reference so callers can fill the slot in place.
    std::optional<double>& at(Kind kind) {
        switch (kind) {
        case Kind::start:
            return start;
        case Kind::end:
            return end;
        case Kind::size:
            return size;
        default:
            return center;
        }
    }
    // Start and size are enough, because derive fills end and centre from them.
    bool complete() const { return start && size; }
    void derive() {
        // Two passes let a derived size feed the start-and-size branch: start 10 and end 50 give
        // size 40 in the first pass, then end 50 and centre 30 in the second. The first matching
        // branch wins, so with start and size known, a differing end is overwritten.
        for (int pass = 0; pass < 2; ++pass) {
            if (start && size) {
                end = *start + *size;
                center = *start + *size / 2;
            } else if (start && end) {
                size = *end - *start;
            } else if (start && center) {
                size = 2 * (*center - *start);
            } else if (end && size) {
                start = *end - *size;
            } else if (end && center) {
                size = 2 * (*end - *center);
            } else if (size && center) {
                start = *center - *size / 2;
            }
        }
    }
};

struct Term {
    LayoutItem* item;
    Kind kind;
};

struct Relation {
    Term first;
    std::optional<Term> second;
    LayoutRelation relation;
    double multiplier;
    double constant;
};

class AxisSolver {
public:
    AxisSolver(View& container, LayoutAxis axis, bool fitting, graphics::Size target)
        : m_container(container)
        , m_axis(axis)
        , m_fitting(fitting)
        , m_target(target) {}

    // Each fill step assigns at most one value before propagation runs again, and assign only
    // fills empty slots, so the loop ends once no slot can be filled.
    void solve() {
        collect();
        bool progress = true;
        while (progress) {
            progress = propagate();
            if (!progress)
                progress = fillFromContent() || fillFromFrames();
        }
        // Inequalities see only the finished equality solution.
        applyInequalities();
    }

    std::optional<double> start(LayoutItem* item) { return line(item).start; }
    std::optional<double> size(LayoutItem* item) { return line(item).size; }

private:
    bool horizontal() const { return m_axis == LayoutAxis::horizontal; }

    Line& line(LayoutItem* item) {
        // Lines are created and seeded on first use; std::map keeps references stable, so a Line
        // reference survives later insertions.
        auto [found, inserted] = m_lines.try_emplace(item);
        if (inserted)
            seed(item, found->second);
        return found->second;
    }

    void seed(LayoutItem* item, Line& line) {
        if (item == static_cast<LayoutItem*>(&m_container)) {
            const graphics::Rect box = m_container.bounds();
            line.start = horizontal() ? box.minX() : box.minY();
            // When fitting, the container's size stays open for constraints to decide.
            if (!m_fitting)
                line.size = horizontal() ? box.width() : box.height();
            line.derive();
        } else if (auto guide = dynamic_cast<LayoutGuide*>(item)) {
            // Its line stays empty; resolveGuide sends every use of the guide to the container
            // instead.
            if (m_fitting) {
                // While the container finds its size the guide is its bounds.
                m_guides.push_back(guide);
                return;
            }
            const graphics::Rect box = guide->layoutFrame();
            line.start = horizontal() ? box.minX() : box.minY();
            line.size = horizontal() ? box.width() : box.height();
            line.derive();
        }
    }

    bool isContainerOrGuide(LayoutItem* item) const {
        return item == static_cast<const LayoutItem*>(&m_container) || dynamic_cast<LayoutGuide*>(item);
    }

    // Only items of this container take part: the container, its guide, and
    // its direct subviews that constraints place.
    bool takesPart(LayoutItem* item) {
        if (!item)
            return false;
        if (item == static_cast<LayoutItem*>(&m_container))
            return true;
        if (auto guide = dynamic_cast<LayoutGuide*>(item))
            return guide->owningView().get() == &m_container;
        auto view = dynamic_cast<View*>(item);
        // Subviews still placed by autoresizing are left out.
        return view && view->superview().get() == &m_container &&
               !view->translatesAutoresizingMaskIntoConstraints();
    }

    void addRelations(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints, bool onlySelf,
                      std::vector<Relation>& required, std::vector<Relation>& optional) {
        for (const auto& constraint : constraints) {
            if (axisOf(constraint->firstAttribute()) != m_axis)
                continue;
            auto first = constraint->firstItem();
            auto second = constraint->secondItem();
            if (!takesPart(first.get()) || (second && !takesPart(second.get())))
                continue;
            // A subview's own constraints count only when they are constant or relate it to
            // itself, such as a fixed width.
            if (onlySelf && second && second != first)
                continue;
            // Cross-axis relations such as width = height are skipped in both solvers.
            if (constraint->secondAttribute() && axisOf(*constraint->secondAttribute()) != m_axis)
                continue;
            Relation relation{{first.get(), kindOf(constraint->firstAttribute())},
                              std::nullopt,
                              constraint->relation(),
                              constraint->multiplier(),
                              constraint->constant()};
            if (second && constraint->secondAttribute())
                relation.second = Term{second.get(), kindOf(*constraint->secondAttribute())};
            (constraint->priority() >= LayoutConstraint::requiredPriority ? required : optional)
                .push_back(relation);
        }
    }

    void collect() {
        std::vector<Relation> required, optional;
        addRelations(m_container.constraints(), false, required, optional);
        for (const auto& subview : m_container.subviews()) {
            if (subview->translatesAutoresizingMaskIntoConstraints())
                continue;
            m_subviews.push_back(subview.get());
            addRelations(subview->constraints(), true, required, optional);
        }
        m_relations = std::move(required);
        m_relations.insert(m_relations.end(), optional.begin(), optional.end());
    }

    LayoutItem* resolveGuide(LayoutItem* item) {
        if (std::find(m_guides.begin(), m_guides.end(), item) != m_guides.end())
            return &m_container;
        return item;
    }

    // A slot already known keeps its value and non-finite results are dropped, so conflicting
    // equalities are ignored rather than reported.
    bool assign(LayoutItem* item, Kind kind, double value) {
        Line& target = line(item);
        if (target.at(kind) || !std::isfinite(value))
            return false;
        target.at(kind) = value;
        target.derive();
        return true;
    }

    bool propagate() {
        bool progress = false;
        for (const Relation& relation : m_relations) {
            // Inequalities wait for applyInequalities.
            if (relation.relation != LayoutRelation::equal)
                continue;
            LayoutItem* firstItem = resolveGuide(relation.first.item);
            Line& first = line(firstItem);
            if (!relation.second) {
                // A constant constraint sets the slot directly, e.g. width = 120.
                progress |= assign(firstItem, relation.first.kind, relation.constant);
                continue;
            }
            LayoutItem* secondItem = resolveGuide(relation.second->item);
            Line& second = line(secondItem);
            auto known = second.at(relation.second->kind);
            // Forward: child.left = container.left + 8, with the container starting at 0, gives 8.
            if (known && !first.at(relation.first.kind)) {
                progress |=
                    assign(firstItem, relation.first.kind, relation.multiplier * *known + relation.constant);
            } else if (first.at(relation.first.kind) && !known && relation.multiplier != 0) {
                progress |=
                    assign(secondItem, relation.second->kind,
                           (*first.at(relation.first.kind) - relation.constant) / relation.multiplier);
            }
        }
        return progress;
    }

    // A subview whose size is still open takes its content's size.
    bool fillFromContent() {
        for (View* view : m_subviews) {
            Line& extent = line(view);
            if (extent.size)
                continue;
            const graphics::Size intrinsic = view->intrinsicContentSize();
            double natural = horizontal() ? intrinsic.width : intrinsic.height;
            // A negative intrinsic metric means the view has no natural size; if it holds
            // constrained subviews, its size is solved from them, targeting its current bounds.
            if (natural < 0 && hasConstrainedSubviews(*view)) {
                const graphics::Size fitted = LayoutEngine::fittingSize(*view, view->bounds().size);
                natural = horizontal() ? fitted.width : fitted.height;
            }
            // Returns after the first assignment so propagation can use it before another view is
            // guessed.
            if (natural >= 0 && assign(view, Kind::size, natural))
                return true;
        }
        return false;
    }

    static bool hasConstrainedSubviews(View& view) {
        return std::any_of(view.subviews().begin(), view.subviews().end(), [](const auto& subview) {
            return !subview->translatesAutoresizingMaskIntoConstraints();
        });
    }

    // What no constraint decides stays as the frame has it.
    bool fillFromFrames() {
        for (View* view : m_subviews) {
            Line& extent = line(view);
            if (extent.complete())
                continue;
            const graphics::Rect frame = view->frame();
            // Size is taken before start, and only one value is assigned per call.
            if (!extent.size && assign(view, Kind::size, horizontal() ? frame.width() : frame.height()))
                return true;
            if (!extent.start && assign(view, Kind::start, horizontal() ? frame.minX() : frame.minY()))
                return true;
        }
        // The container falls back to the target size only when no subview received a value in
        // this call.
        if (m_fitting) {
            Line& own = line(&m_container);
            if (!own.size)
                return assign(&m_container, Kind::size, horizontal() ? m_target.width : m_target.height);
        }
        return false;
    }

    void applyInequalities() {
        for (const Relation& relation : m_relations) {
            if (relation.relation == LayoutRelation::equal)
                continue;
            LayoutItem* item = resolveGuide(relation.first.item);
            // The container and its guide are never moved by inequalities.
            if (isContainerOrGuide(item))
                continue;
            Line& first = line(item);
            auto value = first.at(relation.first.kind);
            std::optional<double> bound = relation.constant;
            if (relation.second) {
                auto other = line(resolveGuide(relation.second->item)).at(relation.second->kind);
                bound =
                    other ? std::optional(relation.multiplier * *other + relation.constant) : std::nullopt;
            }
            // An unknown side leaves the inequality unchecked.
            if (!value || !bound)
                continue;
            const bool violated =
                relation.relation == LayoutRelation::greaterThanOrEqual ? *value < *bound : *value > *bound;
            if (!violated)
                continue;
            // Sizes change in place; edges and centres move or stretch the item.
            const double start = *first.start;
            double size = *first.size;
            switch (relation.first.kind) {
            case Kind::size:
                size = *bound;
                break;
            // The start edge moves and the end stays: start 5, size 100 and a bound of at least 8
            // give start 8, size 97.
            case Kind::start:
                size += start - *bound;
                first.start = *bound;
                break;
            case Kind::end:
                // The start stays and the size stretches to reach the bound.
                size = *bound - start;
                break;
            case Kind::center:
                // The size stays and the item moves so that its centre sits on the bound.
                first.start = *bound - size / 2;
                break;
            }
            first.size = size;
            // Cleared so derive recomputes them from the new start and size.
            first.end.reset();
            first.center.reset();
            first.derive();
        }
    }

    View& m_container;
    LayoutAxis m_axis;
    bool m_fitting;
    graphics::Size m_target;
    std::map<LayoutItem*, Line> m_lines;
    std::vector<View*> m_subviews;
    std::vector<LayoutGuide*> m_guides;
    std::vector<Relation> m_relations;
};

} // namespace

// Both axes are solved before any frame changes. A subview gets a frame only when all four values
// are known, with negative sizes clamped to 0; autoresizing subviews are untouched.
void LayoutEngine::layOutSubviews(View& container) {
    AxisSolver horizontal(container, LayoutAxis::horizontal, false, {});
    AxisSolver vertical(container, LayoutAxis::vertical, false, {});
    horizontal.solve();
    vertical.solve();
    for (const auto& subview : container.subviews()) {
        if (subview->translatesAutoresizingMaskIntoConstraints())
            continue;
        auto x = horizontal.start(subview.get()), width = horizontal.size(subview.get());
        auto y = vertical.start(subview.get()), height = vertical.size(subview.get());
        if (x && width && y && height)
            subview->setFrame({*x, *y, std::max(0.0, *width), std::max(0.0, *height)});
    }
}

graphics::Size LayoutEngine::fittingSize(View& view, graphics::Size target) {
    const graphics::Size intrinsic = view.intrinsicContentSize();
    AxisSolver horizontal(view, LayoutAxis::horizontal, true, target);
    AxisSolver vertical(view, LayoutAxis::vertical, true, target);
    horizontal.solve();
    vertical.solve();
    // Per axis, a non-negative intrinsic size wins, then the solved container size, then the
    // target; e.g. an intrinsic width of 80 with a solved height of 44 gives 80 by 44.
    auto pick = [](double natural, std::optional<double> solved, double fallback) {
        if (natural >= 0)
            return natural;
        return solved.value_or(fallback);
    };
    return {pick(intrinsic.width, horizontal.size(&view), target.width),
            pick(intrinsic.height, vertical.size(&view), target.height)};
}

} // namespace ui
