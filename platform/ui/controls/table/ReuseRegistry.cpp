/*
 * Maps each reuse identifier to a nib or a factory and keeps a stack of idle views per identifier.
 * dequeue prefers an idle view; otherwise it builds one from the registration and stamps it with
 * the identifier. enqueue reads that identifier to put the view back in the matching idle stack.
 */
#include "platform/ui/controls/table/ReuseRegistry.h"

#include <algorithm>

namespace ui {

void ReuseRegistry::registerNib(std::shared_ptr<Nib> nib, const std::string& identifier) {
    // m_order records only the first registration of an identifier, so re-registering keeps its
    // place.
    if (!m_registrations.contains(identifier))
        m_order.push_back(identifier);
    m_registrations.insert_or_assign(identifier, Registration{std::move(nib), {}});
    // Idle views made under the old registration are discarded, so later dequeues build from the
    // new one.
    m_idle.erase(identifier);
}

void ReuseRegistry::registerClass(Factory factory, const std::string& identifier) {
    if (!m_registrations.contains(identifier))
        m_order.push_back(identifier);
    m_registrations.insert_or_assign(identifier, Registration{nullptr, std::move(factory)});
    m_idle.erase(identifier);
}

std::shared_ptr<Nib> ReuseRegistry::nib(const std::string& identifier) const {
    auto found = m_registrations.find(identifier);
    return found == m_registrations.end() ? nullptr : found->second.nib;
}

std::shared_ptr<ReusableView>
ReuseRegistry::dequeue(const std::string& identifier,
                       const std::function<bool(const ReusableView&)>& isExpectedKind) {
    // Idle views come out last-in first-out and are not checked against isExpectedKind.
    if (auto idle = m_idle.find(identifier); idle != m_idle.end() && !idle->second.empty()) {
        auto view = std::move(idle->second.back());
        idle->second.pop_back();
        view->prepareForReuse();
        return view;
    }
    auto found = m_registrations.find(identifier);
    if (found == m_registrations.end())
        return nullptr;
    std::shared_ptr<ReusableView> view;
    if (found->second.nib) {
        auto objects = found->second.nib->instantiate();
        // A nib that fails to instantiate yields null; the factory is not tried.
        if (!objects)
            return nullptr;
        // The nib's first top-level object of the expected kind is the view.
        for (const auto& object : *objects) {
            auto candidate = std::dynamic_pointer_cast<ReusableView>(object);
            if (candidate && isExpectedKind(*candidate)) {
                view = std::move(candidate);
                break;
            }
        }
    } else if (found->second.factory) {
        view = found->second.factory();
    }
    // A factory's view is checked too, so a registration of the wrong kind gives null.
    if (!view || !isExpectedKind(*view))
        return nullptr;
    // Without this identifier, enqueue would drop the view instead of keeping it.
    view->setReuseIdentifier(identifier);
    return view;
}

void ReuseRegistry::enqueue(const std::shared_ptr<ReusableView>& view) {
    // Views made outside the registry carry no identifier and are not kept.
    if (!view || !view->reuseIdentifier())
        return;
    view->removeFromSuperview();
    m_idle[*view->reuseIdentifier()].push_back(view);
}

} // namespace ui
