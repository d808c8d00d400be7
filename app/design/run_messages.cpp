#include "app/design/run_messages.h"

#include "app/data/program_state.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"

#include <algorithm>
#include <exception>

namespace kelvarin::design::detail {

bool& lastRunComplete() {
    static bool complete = false;
    return complete;
}

std::string currentErrorDescription() {
    try {
        if (auto pending = std::current_exception())
            std::rethrow_exception(pending);
    } catch (const platform::Error& e) {
        return e.description().empty() ? platform::standardErrorDescription(e.number())
                                       : e.description();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "Unknown error";
}

void tellPerson(const std::string& heading, const std::vector<RunFailure>& failures) {
    std::string text = heading;
    std::vector<std::string> lines;
    for (const auto& failure : failures) {
        std::string line = failure.description;
        if (!line.empty() && line.back() != '.')
            line += '.';
        line += ' ' + failure.advice;
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(std::move(line));
    }
    for (const auto& line : lines)
        text += "\r\n\r\n" + line;
    try {
        platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         platform::applicationTitle);
    } catch (...) {
        // Telling the person must not turn a failed run into a crash.
    }
}

} // namespace kelvarin::design::detail
