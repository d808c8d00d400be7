#pragma once
// Puts every program-wide store back to its state when the program starts: the project, its
// results, the program state, the bar tables, the recent-file list as last read, and the design
// run's own (the engine model of the last run, its interaction flags and whether it completed).
// Tests that use it link the design library.

#include "app/data/bar_tables.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/recent_files.h"
#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "app/design/run_messages.h"

namespace testsupport {

inline void freshProgram() {
    kelvarin::projectData() = kelvarin::ProjectData{};
    kelvarin::designResults() = kelvarin::DesignResults{};
    kelvarin::programState() = kelvarin::ProgramState{};
    kelvarin::barTableState() = kelvarin::BarTableState{};
    kelvarin::RecentFileSettings().clear();
    kelvarin::design::DesignEngine().reset();
    kelvarin::design::loadInteractionFlags() = kelvarin::design::LoadInteractionFlags{};
    kelvarin::design::detail::lastRunComplete() = false;
    kelvarin::design::ClearLastRun(); // the engine's run records too
}

} // namespace testsupport
