#include "app/data/project_reset.h"

#include "app/data/anchor_product.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/settings_readers.h"

#include <exception>
#include <limits>
#include <utility>

namespace kelvarin {

namespace {
constexpr std::size_t psiExtraUpperBound = 3;
constexpr std::size_t oldPsiExtraUpperBound = 1;
// Files up to this version kept one extra factor (psi h,V) when they kept none in the file.
constexpr float lastVersionWithOneExtraFactor = 2.61f;

// Re-dimensions to 0..3, keeping entries 1 and above; entry 0 comes out zero.
template <class T> void growToPsiExtraBounds(std::vector<T>& array) {
    if (array.size() >= psiExtraUpperBound + 1)
        return;
    std::vector<T> grown(psiExtraUpperBound + 1, T{});
    for (std::size_t i = 1; i < array.size(); ++i)
        grown[i] = array[i];
    array = std::move(grown);
}
} // namespace

std::int16_t InitializeAnchorStruct(AnchorStruct& a) {
    try {
        // The anchor type of a new layout is a headed bolt: the table starts as the bolts', not
        // the last project's (a stud table would give the bolt a stud, designed as a bolt).
        a.AnchorTableName = defaultAnchorTableName;
        a.ConsiderRebarConflict = 0;
        a.Reserved2 = {};
        a.AnchorCoordsEdited = 0;
        a.AnchorsAlongX = 0;
        a.AnchorsAlongZ = 0;
        a.AnchorPattern = 0;
        a.NumAnchors = 0;
        a.BoltCircleDiameter = 0;
        a.BoltCircleSpacing = 0;
        a.ConflictDistance = 0;
        a.BoltCircleStartAngle = 0;
        a.SpacingX = 0;
        a.SpacingZ = 0;
        a.Reserved6.clear();
        redim(a.AnchorCoords, 0);
        redim(a.Anchors, 0);
        redim(a.AnchorProps, 0);
        a.Criteria.Reserved1 = {};
        a.Concrete = ConcreteMemberRecord{};
        auto& bars = a.Reinforcement;
        bars.BarsXFace = bars.BarsZFace = bars.TotalBars = 0;
        bars.LongBarDiameter = bars.ClearCover = bars.BarOffsetAngle = bars.YieldStrength = 0;
        bars.TieBarDiameter = bars.DevelopmentLength = bars.TopClearCover = 0;
        bars.LongBarSize = bars.TieBarSize = 0;
        redim(bars.BarCoords, 0);
        return 0;
    } catch (...) {
        RecordError(programName, "InitializeAnchorStruct", "Filemod");
        return -1;
    }
}

void ResetDesignResults() {
    auto& results = designResults();
    results.LastShearGroupArea = 0;
    results.LastTensileGroupArea = 0;
    auto& group = results.GroupCapacityResults;
    group.TensileSteelStrength = group.TensileBreakoutStrength = group.PullOutStrength = 0;
    group.SideFaceBlowoutStrength = group.ShearSteelStrength = group.ShearBreakoutStrength = 0;
    group.PryOutStrength = 0;
    group.GoverningShearMode.clear();
    group.GoverningTensionMode.clear();
    group.GoverningTensionCombinationID = group.GoverningShearCombinationID = 0;
    group.GoverningTensionCombination.clear();
    group.GoverningShearCombination.clear();
    redim(results.UltimateTensionRatios, 0);
    redim(results.UltimateShearRatios, 0);
    redim(results.UltimateInteractionSums, 0);
}

std::int16_t InitializeStructures() {
    try {
        auto& state = programState();
        state.ProjectChanged = 0;
        state.ResultsAvailable = 0;
        // The bar rows name the last project's bars until the member page is applied again.
        state.LongBarTableIndex = 0;
        state.TieBarTableIndex = 0;
        // The user's cac belongs to the project it was typed for, though the file does not keep
        // it: carried into the next one, the same file would run to another verdict.
        state.UseUserCritEdgeDist = 0;
        state.UserCritEdgeDist = 0;
        if (InitializeProjectModel(projectData()) != 0)
            return -1;
        ResetDesignResults();
        // The code edition in force comes from the user's setting, not from the last project.
        LoadDesignCodeSetting();
        return 0;
    } catch (...) {
        RecordError(programName, "InitializeStructures", "Filemod");
        return -1;
    }
}

std::int16_t InitializeProjectModel(ProjectData& model) {
    try {
        // A new project is the project the program starts with: every value a project file holds
        // takes the program's own first value, whatever the project before held (a choice kept
        // out of sight would give the same typing another verdict). Two things stay: the bar
        // tables, which the reinforcement tables keep for every project, and the strength
        // reduction factors, which Tools > Options holds for new projects (its code edition comes
        // from its setting, read by InitializeStructures).
        ProjectData fresh;
        fresh.BarTables = std::move(model.BarTables);
        fresh.PhiFactors = model.PhiFactors;
        model = std::move(fresh);
        redim(model.Designs.Items, 0);
        if (InitializeAnchorStruct(model.AnchorData) != 0)
            return -1;
        redim(model.PsiExtraFactors.Values, psiExtraUpperBound);
        redim(model.PsiExtraFactors.UserFlags, psiExtraUpperBound);
        model.MemberData.EnableReinfParameters = flagTrue;
        model.SteelElementLoadFactor = 1;
        model.PostInstalledCategory = 1;
        return 0;
    } catch (...) {
        RecordError(programName, "InitializeProjectModel", "Filemod");
        return -1;
    }
}

void ResizeDesignRecords() {
    auto& designs = projectData().Designs;
    const std::int32_t count = programState().DesignCount;
    // A count that a 16-bit field cannot hold leaves the count as it was.
    if (count >= 0 && count <= std::numeric_limits<std::int16_t>::max())
        designs.Count = static_cast<std::int16_t>(count);
    if (designs.Count >= 0)
        redimPreserve(designs.Items, static_cast<std::size_t>(designs.Count));
}

void UpgradePsiExtraArrays(ProjectData& model) {
    auto& extra = model.PsiExtraFactors;
    if (IsArrayDimensioned(extra.Values)) {
        growToPsiExtraBounds(extra.UserFlags);
        growToPsiExtraBounds(extra.Values);
        return;
    }
    const std::size_t upper = model.FileHeader.Version <= lastVersionWithOneExtraFactor
                                  ? oldPsiExtraUpperBound
                                  : psiExtraUpperBound;
    redim(extra.Values, upper);
    redim(extra.UserFlags, upper);
    extra.UserFlags[1] = 0;
    extra.Values[1] = 1;
}

void UpgradePsiExtraArrays() {
    UpgradePsiExtraArrays(projectData());
}

} // namespace kelvarin
