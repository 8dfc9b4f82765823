/*
 * Each alert method locks the weak screen and shows a ZelUtils alert over it only while that
 * screen still exists. The alerts' callbacks print the user's answers to standard output.
 * requestCamera does not use the screen at all: it hops to the main queue and shows its result
 * over the top-most view controller.
 */
#include "AlertDemos.h"

#include <iostream>
#include <platform/foundation/runloop/DispatchQueue.h>
#include <zelutils/hud/UtilsAlerts.h>
#include <zelutils/services/UserPermissionsManager.h>

namespace companion {

void AlertDemos::showOneButton() {
    // When the screen is already gone, nothing is shown and nothing is reported.
    if (auto screen = m_screen.lock())
        zel::Utils::showAlert("The fern has been watered.", "Done", *screen);
}

void AlertDemos::showTwoButtons() {
    if (auto screen = m_screen.lock())
        zel::Utils::showAlert(
            "The monstera is due today. Water it now?", "Watering", "Later",
            [] { std::cout << "watering: later" << std::endl; }, "Water",
            [] { std::cout << "watering: now" << std::endl; }, *screen);
}

// The second button, Close, gets an empty action, so only Remind me prints anything.
void AlertDemos::showMultiline() {
    if (auto screen = m_screen.lock())
        zel::Utils::showAlertMultilineMessage(
            "• Water when the top 2 cm are dry\n• Bright, indirect light\n• Mist the leaves weekly",
            "Fern care", "Remind me", [] { std::cout << "care: remind me" << std::endl; }, "Close", {},
            *screen);
}

void AlertDemos::showTextEntry() {
    if (auto screen = m_screen.lock())
        zel::Utils::showAlertViewWithTextField(
            "What did you notice today?", "Add note", std::nullopt, std::string("New leaf unrolling"),
            *screen, [](const std::string& note) { std::cout << "note: " << note << std::endl; },
            [](bool cancelled) {
                // Only a cancellation is printed here; a note that was entered is printed by the
                // callback before this one.
                if (cancelled)
                    std::cout << "note: cancelled" << std::endl;
            });
}

void AlertDemos::requestCamera() {
    zel::UserPermissionsManager().requestAccessFor(zel::PermissionRequestType::camera, [](bool granted) {
        // The answer arrives off the main queue; alerts belong on it.
        foundation::DispatchQueue::main().async([granted] {
            std::cout << "camera access: " << (granted ? "granted" : "denied") << std::endl;
            // `granted` picks both the message and the title of the alert.
            zel::Utils::showAlertFromTopViewController(
                granted ? "Photos of your plants can be taken in the app."
                        : "Allow the camera in the settings to photograph plants.",
                granted ? "Camera allowed" : "Camera denied", "OK", {});
        });
    });
}

} // namespace companion
