/*
 * Sizes and attaches views with layout constraints, and loads a view's content from a nib named
 * after its dynamic class. autoSizeWidth briefly places the view in a temporary container so that
 * constraints can measure it, then returns it to frame-based layout. The two pinning functions tie
 * all four edges to the superview. loadNib finds the nib by class name in the class's bundle and
 * expects a view as its first top-level object.
 */
#include "zelutils/uikit/view/ViewLayout.h"

#include "platform/ui/runtime/ClassBundle.h"
#include "platform/ui/runtime/ClassName.h"

#include <limits>

namespace zel {

void autoSizeWidth(ui::View& view, double x, double y, double maxHeight) {
    auto self = std::static_pointer_cast<ui::View>(view.shared_from_this());
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    // The container is unbounded in width and maxHeight tall. Pinning top and bottom ties the
    // view's height to maxHeight, while its width is left to its own content and constraints.
    auto container = ui::View::create({x, y, std::numeric_limits<double>::max(), maxHeight});
    // Adding the view to the container takes it out of any earlier superview, so after the call it
    // has no superview at all.
    container->addSubview(self);
    ui::LayoutConstraint::activate({
        container->topAnchor().constraintEqualTo(view.topAnchor(), 0),
        container->bottomAnchor().constraintEqualTo(view.bottomAnchor(), 0),
        container->leftAnchor().constraintEqualTo(view.leftAnchor(), 0),
    });
    view.setNeedsLayout();
    view.layoutIfNeeded();
    // Removing the view drops the container and its constraints but keeps the measured frame,
    // which is then moved to (x, y). For example, x 16, y 8, maxHeight 30 and a measured width of
    // 120 end as (16, 8, 120, 30).
    view.removeFromSuperview();
    const graphics::Size size = view.frame().size;
    view.setFrame({x, y, size.width, size.height});
    view.setTranslatesAutoresizingMaskIntoConstraints(true);
}

void edgesToSuperview(ui::View& view) {
    auto superview = view.superview();
    // Without a superview nothing changes, not even the autoresizing flag.
    if (!superview)
        return;
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    // Here the four constraints are activated one by one, whereas pinToSuperView activates them
    // together. Calling either function again adds a second, equal set of constraints.
    view.topAnchor().constraintEqualTo(superview->topAnchor())->setActive(true);
    view.leadingAnchor().constraintEqualTo(superview->leadingAnchor())->setActive(true);
    view.trailingAnchor().constraintEqualTo(superview->trailingAnchor())->setActive(true);
    view.bottomAnchor().constraintEqualTo(superview->bottomAnchor())->setActive(true);
}

void pinToSuperView(ui::View& view) {
    auto superview = view.superview();
    if (!superview)
        return;
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({
        view.topAnchor().constraintEqualTo(superview->topAnchor()),
        view.bottomAnchor().constraintEqualTo(superview->bottomAnchor()),
        view.leadingAnchor().constraintEqualTo(superview->leadingAnchor()),
        view.trailingAnchor().constraintEqualTo(superview->trailingAnchor()),
    });
}

std::expected<std::shared_ptr<ui::View>, ui::NibError> loadNib(ui::View& view) {
    // typeid on a reference to a polymorphic object gives its dynamic class, so a subclass loads
    // the nib named after itself.
    const std::type_info& type = typeid(view);
    auto nib = ui::Nib::create(ui::simpleClassName(type), ui::bundleForClass(type));
    auto objects = nib->instantiate(view.shared_from_this());
    if (!objects)
        return std::unexpected(objects.error());
    // A successful load with no objects is turned into a malformed error, so a returned value
    // always holds a non-null view.
    if (objects->empty())
        return std::unexpected(
            ui::NibError{ui::NibError::Kind::malformed, nib->name() + ".nib: holds no top-level object"});
    // Only the first top-level object is checked and returned; any others are dropped, and the
    // view is not added as a subview.
    auto first = std::dynamic_pointer_cast<ui::View>(objects->front());
    if (!first)
        return std::unexpected(ui::NibError{ui::NibError::Kind::malformed,
                                            nib->name() + ".nib: the first top-level object is not a view"});
    return first;
}

} // namespace zel
