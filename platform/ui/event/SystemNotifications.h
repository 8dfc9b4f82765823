#pragma once

#include "platform/ui/event/Notification.h"

namespace ui {

// Posted by the keyboard host around its show and hide animations. Their user
// information holds the keyboard's end frame (a graphics::Rect in window
// coordinates) and the animation's duration (a double, in seconds).
inline const NotificationName keyboardWillShowNotification = "KeyboardWillShowNotification";
// Posted once the keyboard has finished showing.
inline const NotificationName keyboardDidShowNotification = "KeyboardDidShowNotification";
// Posted as the keyboard starts to hide.
inline const NotificationName keyboardWillHideNotification = "KeyboardWillHideNotification";
// Posted once the keyboard has finished hiding.
inline const NotificationName keyboardDidHideNotification = "KeyboardDidHideNotification";
// The user-info key of the keyboard's frame at the end of its animation.
inline const std::string keyboardFrameEndUserInfoKey = "KeyboardFrameEndUserInfoKey";
// The user-info key of the length of the keyboard's animation.
inline const std::string keyboardAnimationDurationUserInfoKey = "KeyboardAnimationDurationUserInfoKey";

// Posted by Application when a scene is disconnected (the user closed its
// window, for one); the notification's object is the scene.
inline const NotificationName sceneDidDisconnectNotification = "SceneDidDisconnectNotification";

// Posted by Device when its orientation changes.
inline const NotificationName deviceOrientationDidChangeNotification =
    "DeviceOrientationDidChangeNotification";

} // namespace ui
