#pragma once
// Reads a saved .xlsx back for the tests: its parts come out of the zip through `unzip -p`, and
// a few helpers pick cells, shared strings and number formats out of the XML.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace xlsxtest {

// One member of the zip file; throws std::runtime_error when unzip fails.
std::string readZipMember(const std::filesystem::path& zip, const std::string& member);
std::vector<std::string> zipMembers(const std::filesystem::path& zip);

struct SavedSheet {
    std::string sheet;         // xl/worksheets/sheetN.xml
    std::string sharedStrings; // xl/sharedStrings.xml
    std::string styles;        // xl/styles.xml
    std::string workbook;      // xl/workbook.xml

    SavedSheet(const std::filesystem::path& zip, int sheetNumber = 1);

    // The <c .../> element of a cell; empty when the sheet has none.
    std::string cell(const std::string& address) const;
    // The cell's type attribute: "" (number), "s" (shared string), "b" (boolean).
    std::string cellType(const std::string& address) const;
    // <v> of the cell.
    std::string cellRawValue(const std::string& address) const;
    // The <si> element a string cell refers to.
    std::string sharedString(const std::string& address) const;
    // What a cell holds as text: a string's characters (all runs, entities decoded), else <v>.
    std::string text(const std::string& address) const;
    // The texts of every cell of a column ("A") that holds one, with their rows, in row order:
    // read in one pass, for sheets too long to read cell by cell.
    std::vector<std::pair<int, std::string>> columnTexts(const std::string& column) const;
    // The number format code of the cell ("General" for the built-in 0).
    std::string numberFormat(const std::string& address) const;
    // The <border> element of the cell's format.
    std::string border(const std::string& address) const;
    // The <font> element of the cell's format.
    std::string font(const std::string& address) const;
    // The <xf> element of the cell's format (its alignment inside it).
    std::string format(const std::string& address) const;
};

// The value of attribute name in an element's start tag; empty when absent.
std::string attribute(const std::string& element, const std::string& name);
// The n-th (0-based) child element <tag ...>...</tag> or <tag .../> inside the container.
std::string nthElement(const std::string& xml, const std::string& container, const std::string& tag,
                       int index);

} // namespace xlsxtest
