#pragma once
// Opens a saved workbook for the person with the desktop's handler for .xlsx files. Kept apart
// from the workbook model so that the model stays free of Qt.

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// What the desktop did with a file handed to it, as far as it is known at once.
enum class DesktopOpening {
    Opened,    // handed over; `notOpened` may still run when the desktop's opener fails
    Headless,  // no GUI application, or the offscreen or minimal platform: nobody to show it to
    NoProgram, // the desktop has no program for the file, or refused it
};

// Hands the file to the desktop (platform/shell/desktop.h); `notOpened` runs later when the
// desktop's opener fails after it was handed over.
DesktopOpening openOnDesktop(const std::filesystem::path& file, std::function<void()> notOpened);

// Hands the file to the desktop; false when running headless or when the desktop refuses.
bool openWorkbookOnDesktop(const std::filesystem::path& file);

// What the person is told when no program opened a saved file: where it is.
std::string notOpenedMessage(const std::filesystem::path& file);

// Makes the desktop the opener of every workbook saved from now on; when the desktop has no
// program for a workbook, at once or once its opener has failed, the person is told where it was
// saved (platform/prompts). The program calls it once at start-up; a test may hand its own
// desktop.
void installDesktopWorkbookOpener(
    std::function<DesktopOpening(const std::filesystem::path&, std::function<void()>)> desktop =
        openOnDesktop);

} // namespace platform
