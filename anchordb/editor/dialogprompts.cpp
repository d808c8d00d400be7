#include "anchordb/editor/dialogprompts.h"

#include "platform/dialogs/dialogs.h"

namespace tessikor {

std::string DialogPrompts::inputBox(const std::string& prompt, const std::string& title) {
    // A cancelled box gives an empty text, which the layer takes as "no name".
    return platform::inputBox(prompt, title).value_or(std::string());
}

durnixa::MessageAnswer DialogPrompts::messageBox(const std::string& text,
                                                 durnixa::MessageButtons buttons,
                                                 durnixa::MessageIcon icon,
                                                 const std::string& title) {
    const auto shownButtons = buttons == durnixa::MessageButtons::YesNo
                                  ? platform::MsgButtons::YesNo
                                  : platform::MsgButtons::OK;
    const auto shownIcon = icon == durnixa::MessageIcon::Exclamation
                               ? platform::MsgIcon::Exclamation
                               : platform::MsgIcon::None;
    const auto answer = platform::msgBox(text, shownButtons, shownIcon, title);
    if (buttons == durnixa::MessageButtons::Ok)
        return durnixa::MessageAnswer::Ok;
    // Any way out of a question but Yes is a No.
    return answer == platform::MsgResult::Yes ? durnixa::MessageAnswer::Yes
                                              : durnixa::MessageAnswer::No;
}

ScopedDialogPrompts::ScopedDialogPrompts()
    : previous_(durnixa::prompts()), installed_(std::make_shared<DialogPrompts>()) {
    durnixa::setPrompts(installed_);
}

ScopedDialogPrompts::~ScopedDialogPrompts() {
    // Someone else may have put their own in place meanwhile: leave theirs.
    if (durnixa::prompts() == installed_)
        durnixa::setPrompts(previous_);
}

} // namespace tessikor
