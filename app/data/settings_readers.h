#pragma once
// Settings read around start-up and file opening: machine-wide installation values, and the
// code edition in force with its text on the main window's status bar.

#include <cstdint>
#include <string>

namespace kelvarin {

struct ProjectData;

// The root of the machine-wide values, the only one the program reads.
inline constexpr std::int32_t LocalMachineRoot = static_cast<std::int32_t>(0x80000002u);
// Where the installation values ("Install Type", "Server Machine", "Sharename") live, and the
// read-access mask every caller passes.
inline constexpr const char* installationKey = "Software\\Corvalin\\Applications\\Kelvarin\\Setup";
inline constexpr const char* readAccessMask = "131097";

inline constexpr const char* generalOptionsSection = "GeneralOptions";
inline constexpr const char* designCodeKey = "Code";
inline constexpr const char* designCode2008Item = "ACI 318 - 2008|0|ACI 318 - 2008";
inline constexpr const char* designCode2005Item = "ACI 318 - 2005|1|ACI 318 - 2005";

// Reads one machine-wide value as text: true with the text when it is there, else false with
// ValueText empty. An AccessMask that is no number is reported and reads nothing.
bool GetRemoteKeyValue(std::int32_t RootKey, const std::string& SubKey,
                       const std::string& ValueName, std::string& ValueText,
                       const std::string& AccessMask);

// Sets AnchorData.DesignCodeIndex from the "Code" setting when it holds one of the two item
// texts exactly (any other text, or none, keeps the index), then shows it on the status bar.
void LoadDesignCodeSetting();

// The code edition a new project takes: the "Code" setting's when it holds one of the two item
// texts, else ACI 318 - 2008 (index 0), the program's own.
std::int16_t defaultDesignCodeIndex();

// The code edition of a DesignCodeIndex: "ACI 318 - 2008" (0), "ACI 318 - 2005" (1), else "".
std::string designCodeText(std::int16_t DesignCodeIndex);

// Panel 1 of the status bar: "Design Code: ACI 318 - 2008" (index 0), "Design Code: ACI 318 -
// 2005" (index 1), the empty text for any other index.
void ShowDesignCodeInStatusBar();
// The same for the given project's code.
void ShowDesignCodeInStatusBar(const ProjectData& project);

} // namespace kelvarin
