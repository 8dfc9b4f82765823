#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/event/Notification.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ui {

class NotificationObservation;

// Delivers posted notifications, synchronously on the posting thread, to the
// observers registered for their name (or for every name) and, when an object
// filter was given, for that sender only.
//
//     center.addObserver(hud, "setupPosition:", keyboardWillShowNotification);
//     center.post(keyboardWillShowNotification, nullptr, {{keyboardFrameEndUserInfoKey, frame}});
//     center.removeObserver(*hud);
//
//     auto observation = center.addObserver(deviceOrientationDidChangeNotification, nullptr,
//                                           [](const Notification&) { ... });
//     // destroying `observation` ends it
//
// Observers are held weakly; one that is removed, or released, while a
// notification is being delivered is not called any more.
class PLATFORM_API NotificationCenter {
public:
    // Called with each notification observed, on the thread that posts it.
    using Block = std::function<void(const Notification&)>;

    // The process-wide centre; it lives as long as the process.
    static NotificationCenter& defaultCenter();

    // Calls `selector` of the observer with the Notification as its one argument.
    // No name observes every name; `object` filters by sender.
    void addObserver(const std::shared_ptr<Object>& observer, std::string selector,
                     std::optional<NotificationName> name, const std::shared_ptr<Object>& object = nullptr);
    // Runs `block` for each matching notification as long as the returned observation lives.
    [[nodiscard]] std::shared_ptr<NotificationObservation>
    addObserver(std::optional<NotificationName> name, const std::shared_ptr<Object>& object, Block block);

    // Every registration of the observer, or those for one name (and sender).
    void removeObserver(const Object& observer);
    // Only the registrations for `name` (and `object`, when given).
    void removeObserver(const Object& observer, const NotificationName& name,
                        const std::shared_ptr<Object>& object = nullptr);

    // Calls every matching observer in the order registered, on the calling thread, before returning.
    void post(const Notification& notification);
    // Posts a notification made of the parts given.
    void post(NotificationName name, const std::shared_ptr<Object>& object = nullptr, UserInfo userInfo = {});

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    friend class NotificationObservation;
    struct Registration;

    void remove(const std::function<bool(const Registration&)>& matches);

    std::mutex m_mutex;
    std::vector<std::shared_ptr<Registration>> m_registrations;
};

// A block registration; destroying it removes the block from its centre.
class PLATFORM_API NotificationObservation {
public:
    ~NotificationObservation();
    NotificationObservation(const NotificationObservation&) = delete;
    NotificationObservation& operator=(const NotificationObservation&) = delete;

private:
    friend class NotificationCenter;
    NotificationObservation(NotificationCenter& center, std::weak_ptr<void> registration)
        : m_center(center)
        , m_registration(std::move(registration)) {}

    NotificationCenter& m_center;
    std::weak_ptr<void> m_registration;
};

} // namespace ui
