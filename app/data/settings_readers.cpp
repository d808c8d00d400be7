// Settings readers and the design-code setting.

#include "app/data/settings_readers.h"

#include "app/data/error_reporting.h"
#include "app/data/project_data.h"
#include "app/data/shell_interface.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

namespace kelvarin {
namespace {

// A missing "Code" reads as this text, which matches neither item, so the edition in force
// stays (ACI 318-08 when the program starts).
constexpr const char* missingDesignCode = "ACI 318 - 2005";

} // namespace

bool GetRemoteKeyValue(std::int32_t RootKey, const std::string& SubKey,
                       const std::string& ValueName, std::string& ValueText,
                       const std::string& AccessMask) {
    try {
        // The mask is only checked, never used for the lookup. Text that is no number raises
        // TypeMismatch, which the handler below turns into a report and a false result.
        auto mask = platform::parseNumber(AccessMask);
        if (!mask)
            platform::raiseError(platform::ErrorNumber::TypeMismatch);
        platform::toInt32(*mask);
        // Only the machine's own values exist; any other root opens nothing.
        std::optional<std::string> value;
        if (RootKey == LocalMachineRoot)
            value = platform::machineSetting(SubKey, ValueName);
        // A missing value is an ordinary answer and goes unreported; the text is cleared so that
        // the caller does not keep an earlier one.
        if (!value) {
            ValueText.clear();
            return false;
        }
        ValueText = *value;
        return true;
    } catch (...) {
        RecordError("Kelvarin", "GetRemoteKeyValue", "Filemod");
        ValueText.clear();
        return false;
    }
}

std::int16_t defaultDesignCodeIndex() {
    // A freshly built ProjectData supplies the fallback, so the open project is neither read nor
    // changed, and a failed settings read returns this index.
    std::int16_t index = ProjectData{}.AnchorData.DesignCodeIndex;
    try {
        const std::string code = platform::GetSetting(
            platform::applicationTitle, generalOptionsSection, designCodeKey, missingDesignCode);
        if (code == designCode2008Item)
            index = 0;
        else if (code == designCode2005Item)
            index = 1;
    } catch (...) {
    }
    return index;
}

void LoadDesignCodeSetting() {
    try {
        std::string code = platform::GetSetting(platform::applicationTitle, generalOptionsSection,
                                                designCodeKey, missingDesignCode);
        // This writes into the open project, so InitializeStructures calls it after
        // InitializeProjectModel, which replaces the whole project and would undo the choice.
        std::int16_t& index = projectData().AnchorData.DesignCodeIndex;
        if (code == designCode2008Item)
            index = 0;
        else if (code == designCode2005Item)
            index = 1;
    } catch (...) {
    }
    // Stands outside the try so that the panel shows the index in force even when reading the
    // setting failed.
    ShowDesignCodeInStatusBar();
}

std::string designCodeText(std::int16_t DesignCodeIndex) {
    switch (DesignCodeIndex) {
    case 0:
        return "ACI 318 - 2008";
    case 1:
        return "ACI 318 - 2005";
    default:
        return {};
    }
}

void ShowDesignCodeInStatusBar() {
    ShowDesignCodeInStatusBar(projectData());
}

void ShowDesignCodeInStatusBar(const ProjectData& project) {
    ShellPort* port = shellPort();
    if (!port)
        return;
    const std::string code = designCodeText(project.AnchorData.DesignCodeIndex);
    const std::string text = code.empty() ? code : "Design Code: " + code;
    // A throw from the port ends here; otherwise it would leave LoadDesignCodeSetting and make
    // InitializeStructures return -1 over a display text.
    try {
        port->setPanelText(1, text);
    } catch (...) {
    }
}

} // namespace kelvarin
