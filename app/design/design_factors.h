#pragma once
// The rules of the design options' two factor tabs, apart from their window: the ten modification
// factor fields (psi, the thickness factor, the post-installed splitting factor and kc) and the
// twelve strength reduction factor boxes (phi), as texts and ticks; how they are filled from the
// project, and how they are checked and written back into PsiFactorOverrides, PsiUserFlags,
// PsiExtraFactors and PhiFactors.

#include "app/data/project_data.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kelvarin::design {

// Fields 1 to 10 (index 0 unused): 1-7 the seven factors of PsiFactorOverrides, 8 psi h,V,
// 9 psi cp,N and 10 kc, the last three PsiExtraFactors.Values(1..3).
inline constexpr int psiFieldCount = 10;
inline constexpr int phiBoxCount = 12;

// ACI 318 D.5.2.6: kc of post-installed anchors is 17 unless product tests allow more, and never
// more than 24 (the cast-in value).
inline constexpr float kcPostInstalled = 17.0f;
inline constexpr float kcHighest = 24.0f;

// The fields the chosen concrete condition locks to the program's values.
inline constexpr std::array<int, 5> concreteConditionFields = {3, 4, 7, 9, 10};

// One strength reduction factor box: its PhiFactors entry, the text of its one list item and the
// value it falls back to (ACI 318 D.4.4).
struct PhiBox {
    std::size_t entry;
    const char* listItem;
    float defaultValue;
};
extern const std::array<PhiBox, phiBoxCount> phiBoxes;

// The two tabs as the person sees them.
struct FactorFields {
    bool overrideTicked = false;
    std::array<std::string, psiFieldCount + 1> psiText;
    std::array<bool, psiFieldCount + 1> psiTicked{};
    std::array<std::string, phiBoxCount> phiText;
};

// The texts the fields hold before anything is loaded.
FactorFields designedFactorFields();

// A factor as the tabs show it: the shortest decimal text of the stored value.
std::string factorText(float value);

// A factor text read back, or nothing when it is not a number.
std::optional<float> readFactor(const std::string& text);

// Fills the ten fields: with the override on (Override -1) the stored values as they are and the
// ticks of the user flags (the override box is ticked); else each stored value above 0, or "1.0"
// ("17" for kc). A missing PsiExtraFactors array leaves fields 8 to 10 as they were.
void loadPsiFields(const ProjectData& model, FactorFields& fields);

// With the concrete condition chosen (SelectConcreteCondition not 0), fields 3, 4, 7, 9 and 10
// show the program's values and are ticked; returns whether they are locked.
bool applyConcreteCondition(const ProjectData& model, FactorFields& fields);

// Each box shows its PhiFactors entry; an entry of exactly 0 shows the box's default.
void loadPhiBoxes(const ProjectData& model, FactorFields& fields);

// Whether the first anchor is a post-installed bonded anchor; nothing without anchors.
std::optional<bool> bondedFirstAnchor(const AnchorStruct& anchors);

// The texts "Use Default Factors" puts in the twelve boxes; a bonded anchor's post-installed rows
// are breakout (0.75, 0.65), installation (0.55, 0.45) and 1, 1.
std::array<std::string, phiBoxCount> defaultPhiTexts(bool bonded);

// One box corrected: empty reads as 0; 0 or less, or above 1, gives the default. A text that is
// not a number is returned as it is.
std::string validatePhiFactor(const std::string& text, float defaultValue);

// Whether a phi box's text is a factor the design takes: above 0, at most 1 (ACI 318 D.4.4 gives
// none larger). An empty box takes its default.
bool usablePhiText(const std::string& text);

// The first phi box holding a number the design cannot take (0 or less, above 1); Apply
// refuses it, naming it, rather than storing the default in its place.
std::optional<int> findUnusablePhiBox(const FactorFields& fields);

// A field that Apply would read but that holds no number.
struct UnreadableField {
    enum class Kind { Psi, Phi } kind;
    int index; // psi field 1..10, or phi box 0..11
};

// The first such field: a ticked psi field while the override is ticked (in the order they are
// stored), then a phi box that is neither empty nor a number.
std::optional<UnreadableField> findUnreadableField(const FactorFields& fields);

// Writes the tabs into the project: with the override ticked the user flags (the PsiExtraFactors
// arrays made anew for the two code editions) and every value (a ticked factor as typed, so that
// the field shows what the design keeps: a value outside the code's range is refused by the run,
// never replaced; an unticked factor is stored as 1, kc as 17); with it unticked Override 0 and
// the values and flags as they were. Then the phi boxes are corrected in place and
// stored. Check with findUnreadableField first: a field that holds no number throws and the
// project is left as it was.
void saveFactorFields(FactorFields& fields, ProjectData& model);

// The range ACI 318 allows a modification factor (or kc) that the person gives in place of the
// program's: from `lowest` to `highest`, `lowest` itself excluded where `aboveLowest`.
struct FactorRange {
    const char* name;
    float lowest;
    float highest;
    bool aboveLowest = false;
};
// Index 1 to 10 as the psi fields (index 0 unused).
extern const std::array<FactorRange, psiFieldCount + 1> psiFieldRanges;

// One line for each factor the person gives (override on, its field ticked) that lies outside
// its range, naming the factor, its value and the range; the run refuses them. Factors that the
// chosen concrete condition sets for the run (psi c,N, c,P and c,V) are the program's, not the
// person's, and are not named.
std::vector<std::string> unusablePsiOverrides(const ProjectData& model);

} // namespace kelvarin::design
