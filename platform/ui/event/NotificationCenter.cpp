/*
 * Keeps a mutex-guarded list of shared registrations and calls the matching ones synchronously
 * from post. Each addObserver builds a Registration, either a weakly held observer with a selector
 * or a block, with an optional name and an optional sender filter, and appends it under the lock.
 * Removal erases matching entries and sets their removed flag, so a post already walking its
 * copied snapshot skips them. A NotificationObservation holds a weak reference to its block's
 * registration and removes it from the centre when destroyed.
 */
#include "platform/ui/event/NotificationCenter.h"

#include <algorithm>
#include <atomic>

namespace ui {

// One entry of m_registrations, held by shared pointer so a post snapshot keeps it alive after it
// is erased. observerIdentity keeps the observer's raw address because removeObserver takes a
// plain reference, not a shared pointer.
struct NotificationCenter::Registration {
    std::weak_ptr<Object> observer; // empty for blocks
    const Object* observerIdentity = nullptr;
    std::string selector;
    Block block;
    std::optional<NotificationName> name;
    std::weak_ptr<Object> object;
    bool filtersByObject = false;
    // Atomic because post reads it outside the mutex while remove, on another thread, may set it.
    std::atomic<bool> removed = false;

    bool accepts(const Notification& notification) const {
        // A registration without a name accepts every name.
        if (name && *name != notification.name)
            return false;
        if (!filtersByObject)
            return true;
        // With a sender filter, a released sender never matches, not even a notification whose
        // object is null, because the failed lock() yields null and the test fails.
        auto filter = object.lock();
        return filter && filter == notification.object;
    }
};

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never deleted, so the centre stays usable during static destruction.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const std::shared_ptr<Object>& observer, std::string selector,
                                     std::optional<NotificationName> name,
                                     const std::shared_ptr<Object>& object) {
    auto registration = std::make_shared<Registration>();
    registration->observer = observer;
    registration->observerIdentity = observer.get();
    registration->selector = std::move(selector);
    registration->name = std::move(name);
    registration->object = object;
    // A null object means no sender filter at all.
    registration->filtersByObject = object != nullptr;
    std::lock_guard lock(m_mutex);
    m_registrations.push_back(std::move(registration));
}

std::shared_ptr<NotificationObservation>
NotificationCenter::addObserver(std::optional<NotificationName> name, const std::shared_ptr<Object>& object,
                                Block block) {
    auto registration = std::make_shared<Registration>();
    registration->block = std::move(block);
    registration->name = std::move(name);
    registration->object = object;
    registration->filtersByObject = object != nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_registrations.push_back(registration);
    }
    // The observation is handed only a weak pointer; the list holds the strong one.
    return std::shared_ptr<NotificationObservation>(new NotificationObservation(*this, registration));
}

// Shared by both removeObserver forms and the observation destructor. `matches` runs under the
// non-recursive lock, so it must not call back into the centre.
void NotificationCenter::remove(const std::function<bool(const Registration&)>& matches) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_registrations, [&](const std::shared_ptr<Registration>& registration) {
        if (!matches(*registration))
            return false;
        registration->removed = true;
        return true;
    });
}

void NotificationCenter::removeObserver(const Object& observer) {
    remove([&](const Registration& registration) { return registration.observerIdentity == &observer; });
}

void NotificationCenter::removeObserver(const Object& observer, const NotificationName& name,
                                        const std::shared_ptr<Object>& object) {
    remove([&](const Registration& registration) {
        // Comparing the optional with a name means registrations made for every name never match
        // here. A null object removes them for any sender; otherwise only those whose filter is
        // still alive and equal.
        return registration.observerIdentity == &observer && registration.name == name &&
               (!object || registration.object.lock() == object);
    });
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<std::shared_ptr<Registration>> snapshot;
    {
        std::lock_guard lock(m_mutex);
        // Registrations of released observers go now; the rest are copied so
        // an observer may add or remove registrations while being called.
        std::erase_if(m_registrations, [](const std::shared_ptr<Registration>& registration) {
            // Block registrations have no observer, so expired() is true for them; the block test
            // keeps them.
            return !registration->block && registration->observer.expired();
        });
        snapshot = m_registrations;
    }
    for (const auto& registration : snapshot) {
        // removed also covers registrations taken out by an earlier callback of this same post.
        if (registration->removed || !registration->accepts(notification))
            continue;
        if (registration->block) {
            registration->block(notification);
        } else if (auto observer = registration->observer.lock()) {
            observer->perform(registration->selector, {notification});
        }
    }
}

void NotificationCenter::post(NotificationName name, const std::shared_ptr<Object>& object,
                              UserInfo userInfo) {
    post(Notification{std::move(name), object, std::move(userInfo)});
}

NotificationObservation::~NotificationObservation() {
    // Nothing to remove if the registration is no longer alive anywhere.
    auto registration = m_registration.lock();
    if (!registration)
        return;
    // Matches by address, so only this observation's own registration goes.
    m_center.remove(
        [&](const NotificationCenter::Registration& candidate) { return &candidate == registration.get(); });
}

} // namespace ui
