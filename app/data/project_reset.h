#pragma once
// Reset of the project data to a new, empty project; the size of the design list; the normal
// shape of the extra psi-factor arrays. A new project is the one the program starts with; only
// the bar tables and the strength reduction factors carry over from the previous project.

#include "app/data/project_data.h"

#include <cstdint>
#include <vector>

namespace kelvarin {

// Resets the open project and the shell's project flags; 0 on success, -1 after a reported error.
std::int16_t InitializeStructures();

// Resets the given project's data as InitializeStructures resets the open one: every value takes
// the value of the program's first project, but for the bar tables and the strength reduction
// factors, which it keeps. Leaves the program's flags, the run's results and the code edition
// alone (a project read beside the open one); 0 on success, -1 after a reported error.
std::int16_t InitializeProjectModel(ProjectData& model);

// Resets one AnchorStruct in place (AnchorData); 0 on success, -1 after a reported error.
std::int16_t InitializeAnchorStruct(AnchorStruct& record);

// Clears the results of the last design run.
void ResetDesignResults();

// Sizes the design list to the shell's design count, keeping the designs it holds.
void ResizeDesignRecords();

// True when the array has at least one element.
template <class T> bool IsArrayDimensioned(const std::vector<T>& array) {
    return !array.empty();
}

// Gives both arrays of PsiExtraFactors the bounds 0..3 (0..1 for files up to 2.61 that had none).
void UpgradePsiExtraArrays(ProjectData& model);
void UpgradePsiExtraArrays();

} // namespace kelvarin
