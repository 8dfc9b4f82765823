#pragma once

#include "platform/ui/controller/AlertController.h"
#include "platform/web/UIDelegate.h"

#include <memory>

namespace zel {

// A page's script dialog as the platform's alert: the page's message, "OK"
// for an alert; "Cancel" and "OK" for a confirm (false, true) and for a
// prompt, whose text field starts with the page's default text ("Cancel"
// answers null). The completion runs once, with the tapped button's answer.
namespace ScriptDialogAlert {

std::shared_ptr<ui::AlertController> create(const web::ScriptDialog& dialog,
                                            web::UIDelegate::DialogCompletion completion);

} // namespace ScriptDialogAlert

} // namespace zel
