#pragma once

#include "platform/ui/controller/ViewController.h"
#include "zelutils/Export.h"

#include <functional>
#include <optional>
#include <string>

namespace zel::Utils {

// What a button runs when it is tapped, after the alert has closed; empty:
// the button only closes the alert.
using AlertButtonAction = std::function<void()>;

// System alerts in one call. Every alert is in alert style, with buttons of
// the default style in the order given, presented animated; a tap closes the
// alert and then runs the button's action. Call them on the main thread.
//
//     zel::Utils::showAlert("The fern was watered.", "Done", *screen);
//     zel::Utils::showAlert("Delete the fern?", "Delete", "Delete", [&] { remove(fern); }, "Keep", {},
//     *screen);

// One button on the top-most view controller; nothing when there is none.
ZEL_API void showAlertFromTopViewController(const std::string& message, const std::string& title,
                                            const std::string& firstButtonTitle,
                                            AlertButtonAction firstButtonAction);
// Two buttons on the top-most view controller; nothing when there is none.
ZEL_API void showAlertFromTopViewController(const std::string& message, const std::string& title,
                                            const std::string& firstButtonTitle,
                                            AlertButtonAction firstButtonAction,
                                            const std::string& secondButtonTitle,
                                            AlertButtonAction secondButtonAction);

// One button that reads the title and only closes the alert.
ZEL_API void showAlert(const std::string& message, const std::string& title, ui::ViewController& view);
// One button that reads the title and runs `action`.
ZEL_API void showAlert(const std::string& message, const std::string& title, ui::ViewController& view,
                       AlertButtonAction action);
// Two buttons.
ZEL_API void showAlert(const std::string& message, const std::string& title,
                       const std::string& firstButtonTitle, AlertButtonAction firstButtonAction,
                       const std::string& secondButtonTitle, AlertButtonAction secondButtonAction,
                       ui::ViewController& view);

// Two buttons under a message of several lines, left-aligned in the 14-point
// rounded system font (the plain system font where the rounded design is not
// installed); the first button is the preferred one.
ZEL_API void showAlertMultilineMessage(const std::string& multilineMessage, const std::string& title,
                                       const std::string& firstButtonTitle,
                                       AlertButtonAction firstButtonAction,
                                       const std::string& secondButtonTitle,
                                       AlertButtonAction secondButtonAction, ui::ViewController& view);

// An alert that asks for one line of text. The field shows `savedValueForTextField`
// when there is one, else `placeHolderValue` as its placeholder. Two buttons:
// the first, the platform's "Cancel", cancels (`isCancelled(true)`); the
// second, preferred, reads the title ("OK" when the title is empty) and
// confirms: it calls `action` with the field's whole text when the text is not
// empty, and nothing at all when it is.
ZEL_API void showAlertViewWithTextField(const std::string& message, const std::string& title,
                                        const std::optional<std::string>& savedValueForTextField,
                                        const std::optional<std::string>& placeHolderValue,
                                        ui::ViewController& view,
                                        std::function<void(const std::string&)> action,
                                        std::function<void(bool)> isCancelled);

} // namespace zel::Utils
