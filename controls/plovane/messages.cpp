/*
 * Builds the text of the picker's data access box from an error number and a file path, and shows
 * it.
 */
#include "controls/plovane/messages.h"

#include "anchordb/connection/errortext.h"
#include "platform/prompts/prompts.h"

namespace plovane {

void showDataAccessError(const std::string& dataFile, long errorNumber) {
    // An empty optional means no special wording for this number, so the general text stands.
    platform::msgBox(durnixa::unusableDatabaseMessage(errorNumber, dataFile)
                         .value_or("Unable to connect to data file:\r\n" + dataFile +
                                   "\r\n\r\nPlease verify the data file path and name."),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     DataAccessErrorTitle);
}

} // namespace plovane
