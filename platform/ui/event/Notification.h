#pragma once

#include "platform/ui/runtime/Object.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {

// The name observers match notifications by.
using NotificationName = std::string;
// Extra values of a notification, by key; what each key holds is stated where the key is defined.
using UserInfo = std::map<std::string, std::any, std::less<>>;

// What the notification centre hands to its observers.
struct Notification {
    // What happened.
    NotificationName name;
    // The sender, or null; observers may filter by it.
    std::shared_ptr<Object> object;
    // Extra values for observers; may be empty.
    UserInfo userInfo;

    // The entry under `key` when it is there and of type T.
    template <class T> std::optional<T> userInfoValue(std::string_view key) const {
        auto found = userInfo.find(key);
        if (found == userInfo.end())
            return std::nullopt;
        if (const T* value = std::any_cast<T>(&found->second))
            return *value;
        return std::nullopt;
    }
};

} // namespace ui
