#pragma once

#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/runtime/Object.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class NavigationController;
class TabBarController;

// Manages one screen: its view (loaded on first use), its title and
// navigation item, the controllers it contains and the one it presents.
//
//     class Settings : public ViewController {
//     public:
//         static std::shared_ptr<Settings> create() { return std::shared_ptr<Settings>(new Settings); }
//         void viewDidLoad() override { ViewController::viewDidLoad(); view()->addSubview(list); }
//     };
//     home->present(Settings::create(), true, [] { ... });
//
// Presentation belongs to the outermost container: a child of a navigation
// or tab-bar controller presents (and reports presented and presenting
// controllers) through its root-most parent. The appearance hooks run when
// the view is shown by a window root, a presentation, a push or pop, or a tab
// change; "did" hooks run once a transition's animation has ended.
//
// The life-cycle members of this class consult the selector table under
// "viewDidLoad", "viewWillAppear:", "viewDidAppear:", "viewWillDisappear:"
// and "viewDidDisappear:", so a library can replace them class-wide.
class PLATFORM_API ViewController : public Object {
public:
    // Runs once a presentation or dismissal has ended.
    using Completion = std::function<void()>;

    // A controller whose view (a plain one) is made on first use.
    static std::shared_ptr<ViewController> create();

    // The view, loaded (loadView then viewDidLoad) on first use.
    const std::shared_ptr<View>& view();
    // Whether the view has been made yet.
    bool isViewLoaded() const { return m_view != nullptr; }
    // Makes the view now if it was not yet.
    void loadViewIfNeeded() { view(); }
    // Uses `view` as the controller's view.
    void setView(std::shared_ptr<View> view);

    // The title shown in bars.
    const std::optional<std::string>& title() const { return m_title; }
    // Also the title of the navigation item.
    void setTitle(std::optional<std::string> title);
    // What a navigation bar shows for this controller; made on first use.
    const std::shared_ptr<NavigationItem>& navigationItem();

    // The container controller this one is a child of, or null.
    std::shared_ptr<ViewController> parent() const { return m_parent.lock(); }
    // The child controllers, owned, in the order added.
    const std::vector<std::shared_ptr<ViewController>>& children() const { return m_children; }
    // Adds `child` (its view is the caller's to place).
    void addChild(const std::shared_ptr<ViewController>& child);
    // Leaves the parent, which lets it go.
    void removeFromParent();
    // The nearest navigation (tab-bar) controller among the parents.
    std::shared_ptr<NavigationController> navigationController() const;
    // The nearest tab-bar controller among the parents, or null.
    std::shared_ptr<TabBarController> tabBarController() const;

    // Whether a container lays the view out under an opaque bar too; under a
    // translucent bar it always does. Off by default: content starts below an
    // opaque bar.
    bool extendedLayoutIncludesOpaqueBars() const { return m_extendedLayoutIncludesOpaqueBars; }
    // Lays the view out under opaque bars too, or not.
    void setExtendedLayoutIncludesOpaqueBars(bool includes);

    // How a presented controller covers the one that presents it.
    enum class ModalPresentationStyle { automatic, fullScreen, pageSheet, overFullScreen };
    // How the controller covers its presenter when presented.
    ModalPresentationStyle modalPresentationStyle() const { return m_modalStyle; }
    // Changes how the controller is presented.
    void setModalPresentationStyle(ModalPresentationStyle style) { m_modalStyle = style; }
    // Shows the controller over this one's window. Refused (no completion)
    // while something is presented already or the controller has a parent.
    void present(const std::shared_ptr<ViewController>& controller, bool animated,
                 Completion completion = {});
    // Dismisses what this controller presents, or else this controller
    // itself; the completion runs from the run loop once it is gone.
    void dismiss(bool animated, Completion completion = {});
    // The controller this one presents, or null.
    std::shared_ptr<ViewController> presentedViewController() const;
    // The controller that presents this one, or null.
    std::shared_ptr<ViewController> presentingViewController() const;

    // Makes the view: a plain view of the main screen's bounds, unless a
    // subclass makes its own.
    virtual void loadView();
    // The view has been made; subclasses build on it (calling the base).
    virtual void viewDidLoad();
    // The view is about to be shown.
    virtual void viewWillAppear(bool animated);
    // The view is shown.
    virtual void viewDidAppear(bool animated);
    // The view is about to be hidden.
    virtual void viewWillDisappear(bool animated);
    // The view is hidden.
    virtual void viewDidDisappear(bool animated);
    // Whether the view is shown (between the did-appear and will-disappear hooks).
    bool isVisible() const { return m_visible; }

    // Containers drive their children's appearance through these.
    void beginAppearanceTransition(bool appearing, bool animated);
    // Ends what beginAppearanceTransition() began: the "did" hook runs.
    void endAppearanceTransition();

protected:
    ViewController() = default;

    // The children that appear and disappear with this controller.
    virtual std::vector<std::shared_ptr<ViewController>> appearanceChildren() const { return {}; }

private:
    const ViewController* presentationRoot() const;
    ViewController* presentationRoot();

    std::shared_ptr<View> m_view;
    std::optional<std::string> m_title;
    std::shared_ptr<NavigationItem> m_navigationItem;
    std::weak_ptr<ViewController> m_parent;
    std::vector<std::shared_ptr<ViewController>> m_children;
    bool m_extendedLayoutIncludesOpaqueBars = false;
    ModalPresentationStyle m_modalStyle = ModalPresentationStyle::automatic;
    std::shared_ptr<ViewController> m_presented;
    std::weak_ptr<ViewController> m_presenting;
    bool m_visible = false;
    std::optional<bool> m_transition; // appearing or not, while a transition runs
    bool m_transitionAnimated = false;
};

} // namespace ui
