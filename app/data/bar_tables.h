#pragma once
// The reinforcing-bar tables: the English table (bar numbers, in, sq in, lb/ft) and the metric
// table (mm, sq mm), loaded from the per-user settings with built-in values for every missing
// entry, checked, turned into BarTables of the project data with the equivalent bar of the
// other table for every bar, and handed to the bar-data component.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "bardata/rebars.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelvarin {

// Settings sections and keys of the two tables (row keys are the prefix and the row number).
inline constexpr const char* engRebarSection = "EngRebOptions";
inline constexpr const char* metRebarSection = "MetRebOptions";
inline constexpr const char* engBarCountKey = "TotalNoofEngBars";
inline constexpr const char* metBarCountKey = "TotalNoofMetBars";
inline constexpr const char* engBarTableCustomisedKey = "EngRebarInfo";
inline constexpr std::int16_t defaultEngBarCount = 11;
inline constexpr std::int16_t defaultMetBarCount = 15;

// The tables as last loaded from the settings, one array per column, rows 1 to the table's bar
// count (element 0 exists and stays 0). The reinforcement tables dialog edits them in place.
struct BarTableState {
    std::vector<std::int16_t> EngBarIds;
    std::vector<std::int16_t> EngBarSizes;
    std::vector<float> EngBarDiameters;
    std::vector<float> EngBarAreas;
    std::vector<float> EngBarWeights;
    std::vector<std::int16_t> MetBarIds;
    std::vector<std::int16_t> MetBarSizes;
    std::vector<float> MetBarDiameters;
    std::vector<float> MetBarAreas;
    std::vector<float> MetBarWeights;

    // The bar-data component's collections, replaced by every load that passes its checks.
    std::shared_ptr<hovattel::collEngRebars> EngRebarCollection;
    std::shared_ptr<hovattel::collMetRebars> MetRebarCollection;

    // What the dialog's built-in English load last read from "EngRebarInfo" (-1 or 0).
    std::int16_t EngBarTableCustomised = 0;
};

BarTableState& barTableState();

// Reloads both tables' working arrays from the settings and writes both bar counts (a stored
// count of 0 or less gives 11 English and 15 metric bars). English values that cannot be read
// are reported and left 0; a count or metric value that cannot be read shows "There was an
// error setting rebar sizes." and gives false, keeping what was loaded before it.
bool SetRebarSizes(std::int16_t& engBarCount, std::int16_t& metBarCount);

// Checks both tables (every size at least 1, every area, diameter and weight above 0), builds
// BarTables with the equivalent bars and refills the bar-data component. On any failure it
// shows its message, gives false and leaves BarTables and the component as they were.
bool AddRebarsToCollection(std::int16_t engBarCount, std::int16_t metBarCount);
// The same into the given project's BarTables.
bool AddRebarsToCollection(ProjectData& project, std::int16_t engBarCount,
                           std::int16_t metBarCount);

// The Id of the first bar from row 1 whose Size is barSize; 0 when none is.
std::int16_t GetBarID(const std::vector<RebarRecord>& bars, std::int16_t barSize);

// The row of an English bar number in BarTables.EngBars: its GetBarID, or 0 when the table
// lacks the bar, holds no row at that Id or was never built.
std::int16_t englishBarRow(const RebarTables& tables, std::int16_t barNumber);

// Sets the program's LongBarTableIndex and TieBarTableIndex from the project's LongBarSize and
// TieBarSize (englishBarRow).
void SetBarTableIndexes(const ProjectData& project, ProgramState& state);

// The row of the smallest English bar of BarTables whose area is at least requiredArea
// (sq in): 1 below the first bar's area, 0 for an area of 0 and 0 when no single bar is large
// enough, so that a caller can try two bars of half the area.
std::int16_t GetBarSize(float requiredArea);

// The reinforcement tables dialog's built-in English load: rows 1 to 11 from the settings with
// the built-in table as defaults, the weight of rows 1 to 6 from the steel unit weight (pcf)
// typed in the dialog. Gives false without changing anything when "EngRebarInfo" says the table
// is customised, and false with a message at the first value that cannot be read.
bool GetDefaultEngBarValues(const std::string& steelUnitWeightText);

} // namespace kelvarin
