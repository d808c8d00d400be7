#pragma once
// The shut-down's own work, run by the main window's unload step once the document windows have
// unloaded: the save prompt, then every window unloaded and what the program holds released.

#include <cstdint>

namespace kelvarin::shell {

// ExitApplication's answer when the program must keep running.
inline constexpr std::int16_t exitCancelled = -1;

// Asks to save a changed project ("You have made changes that have not been saved. Do you wish
// to save this project?", Yes/No/Cancel). Cancel, and a Yes whose save (FileSaveProc) fails or
// is cancelled in the Save dialog, return exitCancelled with the project as it was (still marked
// changed).
// Otherwise unloads every window, releases the page collections and the last run's engine, and
// the project file's lock; returns 0, or the number of an error that interrupted it (reported).
std::int16_t ExitApplication();

} // namespace kelvarin::shell
