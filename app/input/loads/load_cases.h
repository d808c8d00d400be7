#pragma once
// The load cases of a design as the load-case page edits them. Cases are referred to by position
// everywhere: case i is row i of the page's grid, element i of LoadCases and factor i of every
// combination of both lists, so adding or deleting a case shifts the factors with it.

#include "app/data/project_data.h"
#include "app/input/pier_load_display.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvarin::input {

inline constexpr int loadColumnCount = 5;

// Captions of the grid's columns 0 to 5 for the unit system of the input (0 English, 1 metric,
// 2 SI; any other gives no unit text). Caption and unit are parted by one carriage return.
std::array<std::string, loadColumnCount + 1> loadCaseCaptions(std::int16_t inputUnits);

// The record field that grid column 1 to 5 shows: axial, shear in X, moment about Z, shear in Z,
// moment about X (the grid puts the moment about Z before the shear in Z).
float& loadField(LoadCaseRecord& loadCase, int column);
float loadField(const LoadCaseRecord& loadCase, int column);

// The four cases of a design without load cases ("Dead", "Live", "Wind", "Earthquake", all 0),
// the names the default combinations look for.
void setLoadCaseDefaults(DesignRecord& design);

// Cases 1 to count read from the grid's texts (text(column, row)): the name as it stands and
// the five values, an empty value reading 0. Nothing when any value is not a number, so that a
// half-typed entry never reaches the record.
std::optional<std::vector<LoadCaseRecord>>
readLoadCases(int count, const std::function<std::string(int column, int row)>& text);

// Makes room for a new, empty case at position p (1 to LoadCaseCount + 1): the cases from p on
// and factor p onwards of every unfactored and factored combination move up one, factor p is 0.
void insertLoadCase(DesignRecord& design, int p);

// Removes case p (1 to LoadCaseCount) when more than one case is left: the cases and every
// combination's factors below it move up one. False (nothing changed) otherwise.
bool removeLoadCase(DesignRecord& design, int p);

// The member outline of the load sketch from the concrete member, its type and the anchor face:
// circular and octagonal members by their diameter or side; rectangular pedestals, columns,
// beams and footings by width, length and height, walls by height, width and length. With the
// anchors in a side face the larger plan dimension runs east-west. Other members set nothing.
void setSketchOutline(clsPierLoadDisplay& display, const ProjectData& project);

} // namespace kelvarin::input
