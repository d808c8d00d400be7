#pragma once
// Opens a saved workbook for the person with the desktop's handler for .xlsx files. Kept apart
// from the workbook model so that the model stays free of Qt.

#include <filesystem>

namespace platform {

// Hands the file to the desktop; false when running headless (no GUI application, or the
// offscreen or minimal platform) or when the desktop refuses.
bool openWorkbookOnDesktop(const std::filesystem::path& file);

// Makes openWorkbookOnDesktop the opener of every workbook saved from now on; the program calls
// it once at start-up.
void installDesktopWorkbookOpener();

} // namespace platform
