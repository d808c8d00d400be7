#pragma once
// The project file procedures behind the File commands: the save prompt, the read-only question,
// saving through the Save dialog, opening through the Open dialog, and bringing the caption and
// the explorer up to date after an open. The file itself is read and written by app/data.
//
// Results follow the program's flags: 0 when the caller may go on, -1 when it must stop.

#include <cstdint>
#include <string>

namespace kelvarin::shell {

// The file dialogs' filter: project files are written ".kvN" and older ones may be ".kvn"; file
// names are case-sensitive here, so both are listed.
inline constexpr const char* projectFileFilter =
    "Kelvarin Files (*.kvn)|*.kvn;*.kvN|All Files (*.*)|*.*";
inline constexpr const char* defaultProjectExtension = ".kvN";

// The answers FileCheckForReadOnly passes on when the person keeps the file read-only.
inline constexpr std::int16_t readOnlyKept = 7;      // No
inline constexpr std::int16_t readOnlyCancelled = 2; // Cancel

// -1 for an empty path or after an error; 0 when the file does not exist, is not read-only, or
// the person let the read-only mark be cleared (the owner may write it again; nothing else of its
// mode changes); readOnlyKept or readOnlyCancelled when the person declined.
std::int16_t FileCheckForReadOnly(const std::string& path);

// The question that asks to save a project about to be let go, naming after it the values
// Anchor Layout holds for a click back, which the file a Yes writes does not keep.
std::string SaveQuestion(const std::string& question);

// Asks to save a changed project (SaveQuestion). 0 when the caller may go on and discard the project, -1 when
// it must stop (Cancel, or a save that failed). Releases the project file's lock unless the
// person cancelled.
std::int16_t AskToSaveProject(std::int16_t& cancelled, std::int16_t& saved);
std::int16_t AskToSaveProject();

// Writes the project to the path, or with an empty path to the file the person names in the Save
// dialog with the title (then the path, CurrentProjectPath and the recent files take the name).
// 0 when the project was written, -1 otherwise. Values Anchor Layout holds for a click back that
// the file does not keep are named after the save, unless the project is `lettingGo` (the save
// question named them).
std::int16_t FileSaveProc(std::string& path, const std::string& title, bool lettingGo = false);

// Appends ".kvN" to a path with no "." anywhere.
void AddDefaultExtension(std::string& path);

// The save prompt, the reset of the project, the Open dialog and the open of the chosen file.
// 0 when a project was opened; a cancelled dialog leaves the reset project, without a file.
std::int16_t FileOpenProc();

// Reads the file into the (reset) project and brings the caption, the explorer marks and the
// recent files up to date; a file that does not read leaves the project as it was, without a
// file, captioned "Kelvarin". The status of the read: 0, -1, -51 or -99.
std::int16_t PerformFileAndNodeOperations(const std::string& path);

// Opens an installed example as an untitled copy: the save prompt first, then the example is
// read without its file being locked, held or ever written (Save asks for a name); only once it
// has been read whole is the open project closed and replaced. A file that does not read shows
// its message and leaves the open project as it was. The status of the read: 0, -1, -51 or -99.
std::int16_t OpenExampleProject(const std::string& path);

// After a project was read: the code edition on the status bar, the caption, the explorer's
// marks of an opened project, and the "Member Geometry" page shown anew.
void ShowOpenedProject(const std::string& caption);

// Selects the "Member Geometry" node anew, so that its page shows the project as it is now.
void ReselectMemberGeometryNode();

} // namespace kelvarin::shell
