#pragma once

#include "platform/ui/event/Notification.h"

namespace ui {

// Posted by the keyboard host around its show and hide animations. Their user
// information holds the keyboard's end frame (a graphics::Rect in window
// coordinates) and the animation's duration (a double, in seconds).
inline const NotificationName keyboardWillShowNotification = "KeyboardWillShowNotification";
inline const NotificationName keyboardDidShowNotification = "KeyboardDidShowNotification";
inline const NotificationName keyboardWillHideNotification = "KeyboardWillHideNotification";
inline const NotificationName keyboardDidHideNotification = "KeyboardDidHideNotification";
inline const std::string keyboardFrameEndUserInfoKey = "KeyboardFrameEndUserInfoKey";
inline const std::string keyboardAnimationDurationUserInfoKey = "KeyboardAnimationDurationUserInfoKey";

// Posted by Device when its orientation changes.
inline const NotificationName deviceOrientationDidChangeNotification =
    "DeviceOrientationDidChangeNotification";

} // namespace ui
