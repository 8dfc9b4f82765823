/*
 * Builds the alert that answers a page's alert, confirm or prompt: a text field seeded with the
 * default text for a prompt only, a Cancel action for every kind but a plain alert, and an OK
 * action. Both actions call one shared completion that is emptied on first use, so it runs at most
 * once.
 */
#include "zelutils/webview/ScriptDialogAlert.h"

namespace zel::ScriptDialogAlert {

std::shared_ptr<ui::AlertController> create(const web::ScriptDialog& dialog,
                                            web::UIDelegate::DialogCompletion completion) {
    using Kind = web::ScriptDialog::Kind;
    // No title; the dialog's message is the alert's only text.
    auto alert = ui::AlertController::create(std::nullopt, dialog.message, ui::AlertControllerStyle::alert);
    if (dialog.kind == Kind::prompt)
        alert->addTextField([text = dialog.defaultText](ui::TextField& field) { field.setText(text); });

    // Both buttons share the one completion; the alert owns its actions, so they hold it weakly.
    auto shared = std::make_shared<web::UIDelegate::DialogCompletion>(std::move(completion));
    std::weak_ptr<ui::AlertController> weakAlert = alert;
    auto answer = [shared](web::ScriptDialogAnswer reply) {
        // The completion is swapped out for null before it is called, so a second tap finds it
        // empty and does nothing.
        if (auto call = std::exchange(*shared, nullptr))
            call(std::move(reply));
    };
    if (dialog.kind != Kind::alert)
        alert->addAction(ui::AlertAction::create("Cancel", ui::AlertActionStyle::cancel,
                                                 [answer](ui::AlertAction&) { answer({}); }));
    alert->addAction(ui::AlertAction::create(
        "OK", ui::AlertActionStyle::defaultStyle, [answer, weakAlert, kind = dialog.kind](ui::AlertAction&) {
            web::ScriptDialogAnswer reply{.confirmed = true};
            // The weak reference keeps the action from owning its own alert; if the alert is gone,
            // OK still answers confirmed, without text. front() is the field added above for a
            // prompt, and an empty field gives "".
            if (auto shown = weakAlert.lock(); shown && kind == Kind::prompt)
                reply.text = shown->textFields().front()->text().value_or("");
            answer(std::move(reply));
        }));
    return alert;
}

} // namespace zel::ScriptDialogAlert
