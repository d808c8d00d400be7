#pragma once
// The design run: builds a new engine model from the open project, in the order the engine needs
// (it computes on Add, on AddPostInstalledAnchorProperties and on SetPsiFactors), runs it, and
// keeps the model in DesignEngine for the result pages, the plan sketch and the reports.

#include "engine/model/enums.h"

#include <memory>
#include <string>

namespace grendolt {
class Main;
}

namespace kelvarin::design {

// The engine of the last run; empty before the first. Each run releases it and makes a new one.
// Like the engine's model it belongs to the calling thread (the user-interface thread).
std::shared_ptr<grendolt::Main>& DesignEngine();

// Fills a new engine from the project and runs it. Every step is tried; a step that fails is
// passed to RecordError and the remaining steps still fill the engine, but the design is then
// not computed: the person is told what failed and what to do, and the result is false. The
// results of the previous run are cleared first, and ResultsAvailable with them.
bool SaveParametersInClass();

// The whole Run command after the input check: the run, then the results copy-back; sets
// ResultsAvailable when both succeed. Returns whether the run is done.
bool RunDesign();

// Width, Length and Height of the engine's member geometry, in that order; a failing statement is
// skipped silently.
void SetGeometryDimensions(float Width, float Length, float Height);

// The engine's anchor type of a kind text (trimmed, compared with case); 0 for any other text.
grendolt::cvAnchorType GetAnchorTypeIndex(const std::string& Kind);
// The engine's install method of a class text (trimmed, compared with case); 0 for any other.
grendolt::cvInstallMethod GetInstallMethodIndex(const std::string& Class);

// Hands a new phi table with the project's factors to the engine; failing statements are skipped.
void SetStrengthReductionFactors();

// Writes the program's psi c,N, c,P and c,V for the concrete condition the person chose into
// PsiFactorOverrides. An error (a project without anchor property record 1 where the class is
// needed) reaches the caller.
void SetDefaultPsiFactors();

} // namespace kelvarin::design
