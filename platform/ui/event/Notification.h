#pragma once

#include "platform/ui/runtime/Object.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {

using NotificationName = std::string;
using UserInfo = std::map<std::string, std::any, std::less<>>;

// What the notification centre hands to its observers.
struct Notification {
    NotificationName name;
    std::shared_ptr<Object> object;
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
