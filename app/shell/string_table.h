#pragma once
// The program's string table and the window texts taken from it. Menu items are made with the
// number of their text as caption ("1000"), a window carries its caption's number in its Tag,
// and other controls carry theirs in the "Tag" and "ToolTipText" properties (setControlTag,
// setControlToolTipNumber); LoadResStrings puts the texts in place when the window loads.

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {
class Form;
class Menu;
} // namespace platform

namespace kelvarin::shell {

// The text with the number, or nothing when the table has none.
std::optional<std::string> LoadResString(int number);

// The number a control carries for its caption (as Tag) and for its tooltip.
void setControlTag(QWidget& control, const std::string& tag);
void setControlToolTipNumber(QWidget& control, const std::string& number);

// Replaces the numbers of the window, its controls and the given menus (with their items) by
// their texts, and lets the controls take the window's font. A statement that fails (a number
// the table lacks, a caption that is no number) is reported as "LoadResStrings" of "modGeneral"
// and leaves its text as designed; never fails towards the caller.
void LoadResStrings(platform::Form& frm, const std::vector<platform::Menu*>& menus = {});

} // namespace kelvarin::shell
