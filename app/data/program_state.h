#pragma once
// The program-wide state that the windows, the file commands and the design run share.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvarin {

inline constexpr const char* programName = "Kelvarin";
inline constexpr int programMajorVersion = 4;
inline constexpr int programMinorVersion = 3;
inline constexpr int programRevision = 1;

// The version number written into project files: major, a point, minor and revision written one
// after the other and read as a number (4.3.0 gives 4.3).
float formProgramVersion(int major, int minor, int revision);

struct ProgramState {
    std::int16_t ProjectChanged = 0;   // unsaved changes
    std::int16_t ResultsAvailable = 0; // the Run command has produced results
    // The results of the last run still match the input: set by a run that produced results,
    // cleared by any input change (markInputChanged) and by a run that did not.
    std::int16_t ResultsCurrent = 0;
    float ProgramVersion =
        formProgramVersion(programMajorVersion, programMinorVersion, programRevision);
    std::int16_t CurrentDesignIndex = 1;
    std::string CurrentDesignKey = "AD 1";
    std::string CurrentProjectPath; // empty when no file is open
    std::int32_t DesignCount = 1;

    // The installation kind from the machine-wide settings ("cvServer" or "cvClient"), read at
    // start-up; empty when it cannot be read.
    std::string InstallType;
    // The plan sketch of the anchor pages has been drawn; cleared at start-up and by File New.
    std::int16_t MemberSketchDrawn = 0;

    // The user's critical edge distance cac for post-installed anchors (in), set by the anchor
    // parameters page; not stored in the project file, and cleared with the project data at
    // File New, Open and Close.
    std::int16_t UseUserCritEdgeDist = 0;
    float UserCritEdgeDist = 0;

    // Whether the allowable (unfactored) interaction is checked: 0 for the American code text.
    std::int16_t CheckAllowableInteraction = 0;

    // Set by the unfactored-combination page when it first closes; nothing clears it.
    std::int16_t UnfactoredCombosChecked = 0;
    std::vector<std::int16_t> UnfactoredComboMarks;
    // Set by the factored-combination page when it closes with no all-zero combination.
    std::int16_t UltimateCombosChecked = 0;

    // The anchor database in use: its folder (it may end in a separator) and file name, set by
    // the anchor layout page; and whether the anchor picker is narrowed to one diameter.
    std::string AnchorDatabaseFolder;
    std::string AnchorDatabaseFileName;
    std::int16_t DiameterFilterSet = 0;

    // The rows of the longitudinal and the tie bar in the English bar table (BarTables.EngBars),
    // 0 when the bar is not in it: set by the member page when it is applied, and worked out
    // again from the bar numbers when a project is opened (SetBarTableIndexes).
    std::int16_t LongBarTableIndex = 0;
    std::int16_t TieBarTableIndex = 0;
};

ProgramState& programState();

// The project has unsaved changes.
void markProjectChanged();

// The input changed after the last run: its results no longer match the input, and the shell
// marks the result and sketch nodes out of date.
void markInputChanged();
// An input page was left (after writing back): the results out of date as above, and the page's
// node marked with whether the page was changed.
void markPageLeft(const std::string& caption, bool changed);

struct DesignRecord;
struct ProjectData;
// The current design: element CurrentDesignIndex of the project's design list (element 0 is
// never used); null when the list has no such element.
DesignRecord* findCurrentDesign();
// The same; raises SubscriptOutOfRange when the list has no such element.
DesignRecord& currentDesign();
// The current design of the given project (a page's own record), as currentDesign.
DesignRecord& currentDesign(ProjectData& project);

// CheckAllowableInteraction := 0 when the current design's code text is "American", else -1.
void SetAllowableCheckFlag();

} // namespace kelvarin
