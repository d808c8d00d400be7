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

namespace kelvarin {
struct ProjectData;
}

namespace kelvarin::design {

// The engine of the last run; empty before the first. Each run releases it and makes a new one.
// Like the engine's model it belongs to the calling thread (the user-interface thread).
std::shared_ptr<grendolt::Main>& DesignEngine();

// Fills a new engine from the project and runs it. Every step is tried; a step that fails is
// passed to RecordError and the remaining steps still fill the engine, but the design is then
// not computed: the person is told what failed and what to do, and the result is false. The
// results of the previous run are cleared first, and ResultsAvailable with them.
//
// The run writes into the open project (and does not mark it changed):
// - AnchorAuxValues: resized to the number of anchors for cast-in anchors, and for post-installed
//   ones when it has no elements yet;
// - DatabaseBearingArea, when not positive, from anchor property record 1; and the BearingArea of
//   every anchor's property record: the person's area when chosen and positive, else that one;
// - for post-installed anchors, the product (PostInstalledAnchorData): its TotalNumberOfAnchors,
//   its critical edge distance cac (the person's or computed), and for bonded anchors its bond
//   strength increases and seismic reductions with the seismic pullout strength from them;
// - PsiFactorOverrides.PsiCN := the product's psi c,N when the person overrides no factor;
// - PsiExtraFactors brought to their full shape, and the psi c,N, c,P and c,V of the chosen
//   concrete condition (SetDefaultPsiFactors);
// The engine's concrete gets the f'c entered and, as the one the design uses, no more than the
// limit of the anchor type (DesignConcreteStrength); the project keeps what was entered.
// - PsiExtraFactors.Values[2] := the first anchor's computed psi cp,N, rounded to thousandths,
//   after the run.
bool SaveParametersInClass();

// The whole Run command after the input check: the run, then the results copy-back; sets
// ResultsAvailable when both succeed. Returns whether the run is done.
bool RunDesign();

// Whether the run would refuse the open project's input before it computes (a value the design
// cannot use, a hook too short, an anchor outside the member). Tells nothing and changes nothing:
// the Run command asks it to keep the page on screen while the run tells the refusal.
bool RunRefusesInput();

// Forgets the last run: its results, the flags, the engine model and the engine's records. The
// file commands call it when another project (or none) comes on screen, so that no page shows
// the results of a project that is no longer open.
void ClearLastRun();

// Width, Length and Height of the engine's member geometry, in that order; a failing statement is
// skipped silently.
void SetGeometryDimensions(float Width, float Length, float Height);

// The engine's anchor type of a kind text (trimmed, compared with case); 0 for any other text.
grendolt::cvAnchorType GetAnchorTypeIndex(const std::string& Kind);
// The engine's install method of a class text (trimmed, compared with case); 0 for any other.
grendolt::cvInstallMethod GetInstallMethodIndex(const std::string& Class);

// Hands a new phi table with the project's factors to the engine; failing statements are skipped.
void SetStrengthReductionFactors();

// psi c,P of uncracked concrete by the class of the anchors (ACI 318 D.5.3.6). 1.4 raises a
// pullout strength for cracked concrete: the Np of a cast-in anchor (D.5.3.4). A post-installed
// product's pullout or bond strength in uncracked concrete, which the run uses there, already
// holds that benefit: 1.0, so that it is not counted twice. Any other class gets no raise.
float UncrackedPulloutCrackingFactor(const std::string& anchorClass);

// The f'c the anchor equations use: the one entered, at most the limit of the anchor type
// (ACI 318 D.3.5: 10,000 psi cast in, 8,000 psi post-installed).
float DesignConcreteStrength(float entered, grendolt::cvInstallMethod method);

// Writes the program's psi c,N, c,P and c,V for the concrete condition the person chose into
// PsiFactorOverrides. An error (a project without anchor property record 1 where the class is
// needed) reaches the caller.
void SetDefaultPsiFactors();
// The same on the given project (writes its PsiFactorOverrides).
void SetDefaultPsiFactors(ProjectData& model);

} // namespace kelvarin::design
