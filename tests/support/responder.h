#pragma once
// The one test double for questions to the person: a scripted responder that installs itself
// for its lifetime and fails the running test (instead of aborting or hanging) on a request
// nobody scripted.

#include "platform/prompts/prompts.h"

#include <gtest/gtest.h>

namespace testsupport {

class Responder : public platform::ScriptedResponder {
public:
    Responder() {
        onUnanswered = [](const platform::DialogRequest& r) {
            ADD_FAILURE() << "nobody answered the " << platform::describe(r);
        };
    }

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& r : asked())
            if (r.kind == platform::DialogKind::Message)
                texts.push_back(r.text);
        return texts;
    }
};

} // namespace testsupport
