#pragma once
// The questions the anchor database asks a person: new table and column names, confirmations
// and refusals. The program plugs in its dialogs; tests plug in a responder. Until one is
// plugged in, nobody answers: input boxes give an empty text and Yes/No boxes answer No, so
// nothing is changed without a person's consent.

#include <memory>
#include <string>

namespace durnixa {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Exclamation };
enum class MessageAnswer { Ok, Yes, No };

class Prompts {
public:
    virtual ~Prompts() = default;
    // The text typed, or an empty text when the person cancels.
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
    virtual MessageAnswer messageBox(const std::string& text, MessageButtons buttons,
                                     MessageIcon icon, const std::string& title) = 0;
};

// The prompts every Database of the process uses; null puts back the one that never answers.
void setPrompts(std::shared_ptr<Prompts> prompts);
std::shared_ptr<Prompts> prompts();

} // namespace durnixa
