#include "anchordb/connection/prompts.h"

namespace durnixa {

namespace {

class NobodyAnswers : public Prompts {
public:
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    MessageAnswer messageBox(const std::string&, MessageButtons buttons, MessageIcon,
                             const std::string&) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
};

std::shared_ptr<Prompts>& current() {
    static std::shared_ptr<Prompts> prompts = std::make_shared<NobodyAnswers>();
    return prompts;
}

} // namespace

void setPrompts(std::shared_ptr<Prompts> prompts) {
    current() = prompts ? std::move(prompts) : std::make_shared<NobodyAnswers>();
}

std::shared_ptr<Prompts> prompts() {
    return current();
}

} // namespace durnixa
