// Asking the person without any window system: nobody answers until a responder is installed,
// and a scripted responder installs itself and puts back the one before.

#include "platform/prompts/prompts.h"
#include "responder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Pins the answer each kind of prompt gives when no responder is installed: input and file prompts
// return nullopt, and message boxes return the button that agrees to nothing.
TEST(Prompts, WithoutAResponderNobodyAnswersAndNothingIsConsented) {
    // setResponder returns the responder it replaces, so this clears the slot and also checks that
    // it was empty.
    ASSERT_EQ(setResponder(nullptr), nullptr);
    EXPECT_EQ(inputBox("Enter table name:"), std::nullopt);
    EXPECT_EQ(showOpen({}), std::nullopt);
    EXPECT_EQ(showSave({}), std::nullopt);
    // YesNo has no Cancel button, so its refusal is No. A lone OK box has only OK to give.
    const std::vector<std::pair<MsgButtons, MsgResult>> boxes = {
        {MsgButtons::OK, MsgResult::OK},
        {MsgButtons::YesNo, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::Cancel},
        {MsgButtons::OKCancel, MsgResult::Cancel},
        {MsgButtons::RetryCancel, MsgResult::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgResult::Abort}};
    for (const auto& [buttons, answer] : boxes)
        EXPECT_EQ(msgBox("Delete?", buttons, MsgIcon::Exclamation), answer);
}

TEST(Prompts, ScriptedRespondersNestAndAcknowledgeOnlyLoneOkBoxes) {
    testsupport::Responder outer;
    {
        testsupport::Responder inner;
        inner.acknowledgeMessages = true;
        // This Yes is meant for the second box. The OK-only box is acknowledged without using it
        // up.
        inner.answer(MsgResult::Yes);
        EXPECT_EQ(msgBox("Missing English bars."), MsgResult::OK);
        EXPECT_EQ(msgBox("Delete?", MsgButtons::YesNo), MsgResult::Yes);
        EXPECT_EQ(&responder(), &inner);
        EXPECT_EQ(inner.messages(), (std::vector<std::string>{"Missing English bars.", "Delete?"}));
        EXPECT_EQ(inner.asked()[0].title, "Corvalin Kelvarin");
    }
    // The end of the block destroyed inner, which put outer back.
    EXPECT_EQ(&responder(), &outer);
    outer.answerInput("Samples");
    EXPECT_EQ(inputBox("Enter table name:", "Add Table..."), "Samples");
    EXPECT_EQ(outer.last().title, "Add Table...");
}

} // namespace
