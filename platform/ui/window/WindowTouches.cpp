/*
 * Routes pointer touches and scroll-wheel moves from the window to its views and gesture
 * recognizers. A touch sequence is fixed when it begins: the hit view and the recognizers of it
 * and its ancestors receive every later phase, wherever the pointer goes. Recognizers hear each
 * phase before the view. Once one recognizes, the view and the other recognizers are cancelled,
 * and only the winner hears the rest. Scrolls climb from the hit view to the first enabled scroll
 * view that can still move.
 */
#include "platform/ui/animation/MediaClock.h"
#include "platform/ui/controls/control/Control.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/event/GestureRecognizer.h"
#include "platform/ui/window/Window.h"

#include <algorithm>

namespace ui {

namespace {

// The recognizers of the hit view and its ancestors, innermost first. A tap
// on a control is the control's: recognizers above it that yield to
// controls do not see the touch.
std::vector<std::shared_ptr<GestureRecognizer>> recognizersFor(const std::shared_ptr<View>& hit) {
    std::vector<std::shared_ptr<GestureRecognizer>> found;
    // Set only after a view's own recognizers are taken, so a control keeps its recognizers. A
    // yielding tap recognizer on a button's superview is skipped when the button is hit.
    bool belowControl = false;
    for (auto view = hit; view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (recognizer->isEnabled() && !(belowControl && recognizer->yieldsToControls()))
                found.push_back(recognizer);
        }
        if (auto control = std::dynamic_pointer_cast<Control>(view); control && control->isEnabled())
            belowControl = true;
    }
    return found;
}

void deliverToView(View& view, const Touch& touch) {
    switch (touch.phase()) {
    case Touch::Phase::began:
        view.touchesBegan(touch);
        break;
    case Touch::Phase::moved:
        view.touchesMoved(touch);
        break;
    case Touch::Phase::ended:
        view.touchesEnded(touch);
        break;
    case Touch::Phase::cancelled:
        view.touchesCancelled(touch);
        break;
    }
}

} // namespace

void Window::sendTouch(Touch::Phase phase, graphics::Point location) {
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    if (phase == Touch::Phase::began) {
        // A new press while a sequence is live first ends the old one at its last location.
        if (m_touch)
            sendTouch(Touch::Phase::cancelled, m_touch->location);
        // Hit testing must see current frames.
        layoutIfNeeded();
        auto hit = hitTest(location);
        if (!hit)
            return;
        auto recognizers = recognizersFor(hit);
        // Each sequence starts its recognizers fresh.
        for (const auto& recognizer : recognizers)
            recognizer->reset();
        m_touch = std::make_unique<TouchSequence>(TouchSequence{hit, std::move(recognizers), location});
    }
    if (!m_touch)
        return;
    // The sequence leaves the window before anyone hears of its end, so a
    // handler that starts another touch starts it afresh.
    std::unique_ptr<TouchSequence> ending;
    if (phase == Touch::Phase::ended || phase == Touch::Phase::cancelled)
        ending = std::move(m_touch);
    TouchSequence& sequence = ending ? *ending : *m_touch;
    // The previous location comes from the sequence before it is overwritten with this one.
    const Touch touch(phase, self, sequence.view, location, sequence.location, MediaClock::now());
    sequence.location = location;
    deliver(sequence, touch);
}

void Window::deliver(TouchSequence& sequence, const Touch& touch) {
    // A copy is iterated because a win replaces the sequence's list. Any recognizer no longer in
    // that list is skipped.
    auto recognizers = sequence.recognizers;
    for (const auto& recognizer : recognizers) {
        if (std::ranges::find(sequence.recognizers, recognizer) == sequence.recognizers.end())
            continue;
        switch (touch.phase()) {
        case Touch::Phase::began:
            recognizer->touchBegan(touch);
            break;
        case Touch::Phase::moved:
            recognizer->touchMoved(touch);
            break;
        case Touch::Phase::ended:
            recognizer->touchEnded(touch);
            break;
        case Touch::Phase::cancelled:
            recognizer->touchCancelled(touch);
            break;
        }
        // Only the first recognition cancels the others; later ones go on.
        if (!recognizer->hasRecognized() || sequence.viewCancelled)
            continue;
        // The gesture has the touch now: the view and the other recognizers let go.
        sequence.viewCancelled = true;
        const Touch cancelled(Touch::Phase::cancelled, touch.window(), sequence.view, touch.location(nullptr),
                              touch.previousLocation(nullptr), touch.timestamp());
        for (const auto& other : recognizers) {
            if (other != recognizer)
                other->touchCancelled(cancelled);
        }
        sequence.recognizers = {recognizer};
        // On began, the view has not been sent the touch yet, so it gets no cancel.
        if (touch.phase() != Touch::Phase::began) {
            if (auto view = sequence.view.lock())
                deliverToView(*view, cancelled);
        }
        return;
    }
    // After a win, the view hears nothing more of the sequence.
    if (sequence.viewCancelled)
        return;
    if (auto view = sequence.view.lock())
        deliverToView(*view, touch);
}

bool Window::sendScroll(graphics::Point location, graphics::Size delta) {
    layoutIfNeeded();
    for (auto view = hitTest(location); view; view = view->superview()) {
        auto scroll = std::dynamic_pointer_cast<ScrollView>(view);
        if (!scroll || !scroll->isScrollEnabled())
            continue;
        const graphics::EdgeInsets& inset = scroll->contentInset();
        const graphics::Size size = scroll->bounds().size;
        const graphics::Size content = scroll->contentSize();
        const graphics::Point offset = scroll->contentOffset();
        // Content 1000 wide in a view 400 wide, no insets: offsets clamp to [0, 600]. Content
        // narrower than the view pins the offset at -inset.left.
        const double maxX = std::max(-inset.left, content.width + inset.right - size.width);
        const double maxY = std::max(-inset.top, content.height + inset.bottom - size.height);
        const graphics::Point moved{std::clamp(offset.x + delta.width, -inset.left, maxX),
                                    std::clamp(offset.y + delta.height, -inset.top, maxY)};
        // Already at its edge, this view passes the scroll on to an enclosing scroll view.
        if (moved.x == offset.x && moved.y == offset.y)
            continue;
        scroll->setContentOffset(moved);
        return true;
    }
    return false;
}

} // namespace ui
