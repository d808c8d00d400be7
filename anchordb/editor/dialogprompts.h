#pragma once
// The database layer's questions (new names, confirmations, refusals) asked through the
// program's message and input boxes, so that the dialog responder answers them in tests.

#include "anchordb/connection/prompts.h"

#include <memory>
#include <string>

namespace tessikor {

class DialogPrompts : public durnixa::Prompts {
public:
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    durnixa::MessageAnswer messageBox(const std::string& text, durnixa::MessageButtons buttons,
                                      durnixa::MessageIcon icon, const std::string& title) override;
};

// Puts DialogPrompts in place for as long as it lives, then puts back what was there.
class ScopedDialogPrompts {
public:
    ScopedDialogPrompts();
    ~ScopedDialogPrompts();
    ScopedDialogPrompts(const ScopedDialogPrompts&) = delete;
    ScopedDialogPrompts& operator=(const ScopedDialogPrompts&) = delete;

private:
    std::shared_ptr<durnixa::Prompts> previous_;
    std::shared_ptr<durnixa::Prompts> installed_;
};

} // namespace tessikor
