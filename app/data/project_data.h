#pragma once
// The project data model: the one open project, held in program-wide records for the life of the
// process. Every window, the design run and the project file read and write these records in
// place. Quantities are in the engine's units (in, sq in, psi for f'c, ksi for steel, pcf, kips,
// kip-ft). The field order of each record is the order of the project file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grendolt {
class clsPostInstalledAnchors;
}

namespace kelvarin {

// Flags are 16-bit: the program writes -1 for true and 0 for false; any nonzero value is true.
inline constexpr std::int16_t flagTrue = -1;
inline constexpr std::int16_t flagFalse = 0;
inline constexpr std::int16_t toFlag(bool value) {
    return value ? flagTrue : flagFalse;
}

// Bytes no operation reads or writes; kept so that a file read and written again is unchanged.
template <std::size_t N> using Reserved = std::array<std::uint8_t, N>;

// A text of exactly N characters: a shorter value is padded with spaces, a longer one is cut.
// Held as UTF-8; N counts characters, each one byte in the project file.
template <std::size_t N> class FixedText {
public:
    FixedText() { assign({}); }
    FixedText(std::string_view value) { assign(value); }
    FixedText& operator=(std::string_view value) {
        assign(value);
        return *this;
    }
    const std::string& str() const { return text_; }
    bool operator==(const FixedText& other) const = default;

private:
    void assign(std::string_view value) {
        text_.clear();
        std::size_t characters = 0;
        for (std::size_t i = 0; i < value.size() && characters < N;) {
            std::size_t length = 1;
            const auto lead = static_cast<unsigned char>(value[i]);
            if (lead >= 0xF0)
                length = 4;
            else if (lead >= 0xE0)
                length = 3;
            else if (lead >= 0xC0)
                length = 2;
            text_.append(value.substr(i, length));
            i += length;
            ++characters;
        }
        text_.append(N - characters, ' ');
    }
    std::string text_;
};

// Dynamic arrays have lower bound 0 and are dimensioned 0..n for a count n kept elsewhere;
// element 0 exists but is never used. An empty vector is an array never dimensioned.
template <class T> void redim(std::vector<T>& array, std::size_t upperBound) {
    array.assign(upperBound + 1, T{});
}
template <class T> void redimPreserve(std::vector<T>& array, std::size_t upperBound) {
    array.resize(upperBound + 1);
}

inline constexpr std::string_view projectFileMagic = "CorvlanKelvarinTavmek";
inline constexpr std::size_t magicLength = 21;
inline constexpr std::size_t memberTypeLength = 10;

struct ProjectFileHeader {
    FixedText<magicLength> Magic;
    float Version = 0;
};

struct RebarRecord {
    std::int16_t Id = 0;
    std::int16_t Size = 0; // bar number, or size in mm
    float Diameter = 0;
    float Area = 0;
    float Weight = 0;
};

struct RebarTables {
    std::int16_t EngBarCount = 0;
    std::int16_t MetBarCount = 0;
    std::vector<RebarRecord> EngBars;
    std::vector<RebarRecord> MetBars;
    std::vector<RebarRecord> EngToMetBars;
    std::vector<RebarRecord> MetToEngBars;
};

struct ProjectInfoRecord {
    std::string CompanyName;
    std::string CompanyAddress;
    std::string DesignedBy;
    std::string CheckedBy;
    std::string ProjectName;
    std::string ProjectLocation;
    std::string Client;
    std::string ProjectNumber;
    std::string ProjectType;
    std::string ProjectDescription;
    std::string YearEngineered;
    std::string ProjectCategory;
};

struct DesignSettings {
    std::int16_t InputUnits = 0;  // 0 English, 1 Metric, 2 SI
    std::int16_t OutputUnits = 0; // same codes
    std::string CodeText;
    std::string CodeEdition;
    float ConcreteStrength = 0;
    float ConcreteUnitWeight = 0;
    float ClearCover = 0;
    float RebarYieldStrength = 0;
    float SteelUnitWeight = 0;
    float SteelModulus = 0;
    float MinRebarSpacing = 0;
    float MinReinforcementRatio = 0;
    std::int16_t MaxBarCount = 0;
    std::int16_t BarOrientation = 0; // 0 "Bar on X Axis", 1 "Bar Not on X Axis"
    std::int16_t MaxEngLongBarSize = 0;
    std::int16_t MinEngLongBarSize = 0;
    std::int16_t MaxEngTieBarSize = 0;
    std::int16_t MinEngTieBarSize = 0;
    std::int16_t MaxMetLongBarSize = 0;
    std::int16_t MinMetLongBarSize = 0;
    std::int16_t MaxMetTieBarSize = 0;
    std::int16_t MinMetTieBarSize = 0;
    Reserved<2> Reserved1{};
    std::string Reserved2;
    Reserved<12> Reserved3{};
};

struct LoadCaseRecord {
    std::string Name;
    float Axial = 0;
    float ShearX = 0;
    float ShearZ = 0;
    float MomentX = 0;
    float MomentZ = 0;
};

struct LoadCombinationRecord {
    std::string Name;
    float Axial = 0; // the combined values
    float ShearX = 0;
    float ShearZ = 0;
    float MomentX = 0;
    float MomentZ = 0;
    std::vector<float> Factors; // element i: factor of load case i
};

struct DesignRecord {
    std::string Reserved1;
    std::string Reserved2;
    Reserved<8> Reserved3{};
    std::int16_t LoadCaseCount = 0;
    std::int16_t UnfactoredCombCount = 0;
    std::int16_t UltimateCombCount = 0;
    ProjectInfoRecord Info;
    DesignSettings Settings;
    std::vector<LoadCaseRecord> LoadCases;
    std::vector<LoadCombinationRecord> UnfactoredCombs;
    std::vector<LoadCombinationRecord> UltimateCombs;
};

struct DesignList {
    std::int16_t Count = 0;
    std::vector<DesignRecord> Items;
};

struct ConcreteMemberRecord {
    std::int16_t ConcreteType = 0;
    std::int16_t MemberShape = 0; // 0 rectangular, 1 circular, 2 octagonal
    float CompressiveStrength = 0;
    float UnitWeight = 0;
    float CrackingStrength = 0;
    Reserved<4> Reserved1{};
    float Height = 0;
    float Diameter = 0;
    float Length = 0;
    float Width = 0;
    float OctSideLength = 0;
    Reserved<8> Reserved2{};
    std::string Reserved3;
};

struct DesignCriteriaRecord {
    Reserved<40> Reserved1{};
    std::string Reserved2;
    std::string Reserved3;
    float AllowableInteractionRatio = 0;
};

struct AnchorRecord {
    Reserved<16> Reserved1{};
    float DefaultEmbedment = 0;
    float Embedment = 0;
    Reserved<8> Reserved2{};
    float TensileSteelStrength = 0;
    float TensileBreakoutStrength = 0;
    float PullOutStrength = 0;
    float SideFaceBlowoutStrength = 0;
    float ShearSteelStrength = 0;
    float ShearBreakoutStrength = 0;
    float PryOutStrength = 0;
    std::int16_t ResistsTension = 0;
    std::int16_t ResistsShear = 0;
    Reserved<4> Reserved3{};
};

inline constexpr std::string_view anchorClassCastIn = "Cast-In";
inline constexpr std::string_view anchorClassPostInstalled = "Post-Installed";
inline constexpr std::string_view anchorKindBonded = "Post-installed Bonded Anchor";
inline constexpr std::string_view anchorKindMechanical = "Post-installed Mechanical Anchor";

struct AnchorPropertyRecord {
    float Area = 0;
    float BearingArea = 0;
    float Diameter = 0;
    float GroutThickness = 0;
    float HookLength = 0;
    float ProjectionHeight = 0;
    Reserved<4> Reserved1{};
    float MinTensile = 0;
    float ThreadsPerInch = 0;
    float Weight = 0;
    float MinYield = 0;
    std::string AnchorKind;
    std::string AnchorDescription;
    std::string AnchorClass; // "Cast-In" or "Post-Installed"
    std::string Reserved2;
    std::string ASTM;
};

struct PlanPoint {
    float X = 0;
    float Z = 0;
};

struct ReinforcementRecord {
    std::int16_t BarsXFace = 0;
    std::int16_t BarsZFace = 0;
    std::int16_t TotalBars = 0;
    float LongBarDiameter = 0;
    float ClearCover = 0;
    float BarOffsetAngle = 0;
    float YieldStrength = 0;
    float TieBarDiameter = 0;
    float DevelopmentLength = 0;
    float TopClearCover = 0;
    std::vector<PlanPoint> BarCoords;
    std::int16_t LongBarSize = 0;
    std::int16_t TieBarSize = 0;
};

struct AnchorStruct {
    std::string AnchorTableName;
    std::int16_t ConsiderRebarConflict = 0;
    Reserved<2> Reserved1{};
    Reserved<2> Reserved2{}; // zeroed by the reset
    std::int16_t AnchorCoordsEdited = 0;
    std::int16_t RebarCoordsEdited = 0;
    std::int16_t GroutPadUsed = 0;
    std::int16_t UseDefaultEmbedment = 0;
    std::int16_t AllAnchorsInTension = 0;
    std::int16_t AllAnchorsInShear = 0;
    std::int16_t ConsiderTensileDuctility = 0;
    std::int16_t ConsiderShearDuctility = 0;
    std::int16_t ConsiderTensileReinf = 0;
    std::int16_t ConsiderShearReinf = 0;
    std::int16_t EdgeDistancesRevised = 0;
    std::int16_t ConsiderUserGroupArea = 0;
    std::int16_t UseDefaultShearEdgeDist = 0;
    std::int16_t AnchorRecordIndex = 0;
    std::int16_t SeismicRisk = 0;
    std::int16_t ConflictBasis = 0;
    std::int16_t DesignCodeIndex = 0; // 0 "ACI 318 - 2008", 1 "ACI 318 - 2005"
    std::int16_t CircularAnchorCount = 0;
    std::int16_t AnchorsAlongX = 0;
    std::int16_t AnchorsAlongZ = 0;
    std::int16_t AnchorPattern = 0; // 0 rectangular, 1 circular, 2 user-defined coordinates
    std::int16_t NumAnchors = 0;
    std::int16_t UnitSystem = 0; // 0 English, 1 Metric, 2 SI
    float BoltCircleDiameter = 0;
    float BoltCircleSpacing = 0;
    Reserved<4> Reserved3{};
    float ConflictDistance = 0;
    float ConflictMultiplier = 0;
    float BoltCircleStartAngle = 0; // degrees
    float TensionEdgeC1 = 0;
    float TensionEdgeC2 = 0;
    float TensionEdgeC3 = 0;
    float TensionEdgeC4 = 0;
    float UserShearEdgeC1 = 0;
    float UserShearEdgeC2 = 0;
    float UserShearEdgeC4 = 0;
    std::array<float, 6> DefaultShearEdgeDist{}; // min(C1,C3), C1, C3, min(C2,C4), C2, C4
    Reserved<12> Reserved4{};
    float SpacingX = 0;
    float SpacingZ = 0;
    Reserved<8> Reserved5{};
    float UserTensionGroupArea = 0;
    float UserShearGroupArea = 0;
    std::string Reserved6;
    std::string ConflictBasisText;
    ConcreteMemberRecord Concrete;
    DesignCriteriaRecord Criteria;
    std::vector<AnchorRecord> Anchors;
    std::vector<AnchorPropertyRecord> AnchorProps;
    std::vector<PlanPoint> AnchorCoords;
    ReinforcementRecord Reinforcement;
};

struct PsiOverrideRecord {
    std::int16_t Override = 0; // the seven values replace the computed factors
    float PsiEcN = 0;
    float PsiEdN = 0;
    float PsiCN = 0;
    float PsiCP = 0;
    float PsiEcV = 0;
    float PsiEdV = 0;
    float PsiCV = 0;
};

struct PsiExtraRecord {
    std::vector<float> Values;           // 1 psi h,V, 2 psi cp,N, 3 kc
    std::vector<std::int16_t> UserFlags; // a user value is given for the same index
};

struct MemberRecord {
    std::int16_t EnableReinfParameters = 0;
    std::int16_t ReinfParametersSet = 0;
    FixedText<memberTypeLength> MemberType; // "Pedestal", "Column", "Wall", "Beam", "Footing"
};

struct GroupCentreRecord {
    std::int16_t AllGridNodes = 0; // 0 only perimeter nodes of the grid carry anchors
    float CentreX = 0;
    float CentreZ = 0;
};

inline constexpr std::size_t phiFactorCount = 14;

// The reduction of bond strength under seismic loads (BondSeismicReduction and
// BondSeismicShearReduction) lies in (0, 1]. A factor of 0 means none was given: like any value
// outside that range it is read as 1, no reduction, wherever the factor is read.
inline constexpr float noBondReduction = 1.0f;
float bondReductionFactor(float value);

// AnchorStruct::SeismicRisk: 0 none, 1 intermediate, 2 high; -1 when none was chosen.
inline constexpr std::int16_t seismicRiskIntermediate = 1;
inline constexpr std::int16_t seismicRiskHigh = 2;
// The 0.4 seismic factor in lieu of ductility (ACI 318-05 D.3.3.5, 318-08 D.3.3.6) is a choice
// of a design with seismic risk, under either edition; without one it does not apply.
bool seismicFactorApplies(std::int16_t SeismicRisk);

// The saved records, in the order of the project file.
struct ProjectData {
    ProjectFileHeader FileHeader;
    RebarTables BarTables;
    DesignList Designs;
    AnchorStruct AnchorData;
    PsiOverrideRecord PsiFactorOverrides;
    std::array<std::int16_t, 8> PsiUserFlags{};
    std::vector<float> AnchorAuxValues;
    MemberRecord MemberData;
    std::int16_t AnchorsRigidlyConnected = 0;
    // The program starts a project that checks concrete breakout in shear, both perpendicular
    // and parallel to the edge (ACI 318 D.6.2); so does every new project.
    std::int16_t ConsiderShearBreakOut = flagTrue;
    PsiExtraRecord PsiExtraFactors;
    float DatabaseBearingArea = 0;
    GroupCentreRecord GroupCentre;
    std::int16_t UseUserBearingArea = 0;
    float UserBearingArea = 0;
    std::int16_t UseSteelElementLoadFactor = 0;
    float SteelElementLoadFactor = 0;
    float TieSpacing = 0;
    std::int32_t AnchorLocation = 0; // 0 top face, 1 side face
    std::array<float, phiFactorCount> PhiFactors{};
    std::int16_t PostInstalledCategory = 0;
    float LightweightConcreteFactor = 0;
    std::int16_t SelectConcreteCondition = 0;
    std::int16_t ConcreteUncracked = 0; // 0 cracked, 1 uncracked
    std::int16_t ConsiderSeismicFactorForDuctility = 0;
    std::int16_t ConsiderParallelShearBreakOut = flagTrue;
    std::shared_ptr<grendolt::clsPostInstalledAnchors> PostInstalledAnchorData;
    float BondIncreaseCompStrengthPct = 0;
    float BondIncreaseShortTermPct = 0;
    float BondSeismicReduction = noBondReduction;
    float BondSeismicShearReduction = noBondReduction;
    // psi c,V for cracked concrete without edge reinforcement (ACI 318 D.6.2.7), the least value
    // the file keeps.
    float CrackedPsiCV = 1.0f;
    // Set when a file of an earlier build holds a bonded product, whose stored seismic values do
    // not tell for certain what the product gives: the program reads them from the anchor
    // database once the file is open. Never saved.
    bool BondedSeismicValuesToRead = false;
    // Set when those values could not be read and the design took the least the file's values
    // can mean: a save marks them as taken, so that the next Open reads the product's row again.
    // Cleared when the row gives them.
    bool BondedSeismicValuesTaken = false;
    // The stored seismic bond stress that an earlier build's Run wrote from the uncracked stress
    // (0 when there was none), which the design did not take; for the message of the Open.
    float BondedSeismicStressOfARun = 0;
};

// Group strengths of the first resolved factored combination; the governing mode of each side is
// that of the combination with the largest ratio on that side (the first of equal ones), named
// by its ID and description.
struct GroupCapacityRecord {
    float TensileSteelStrength = 0;
    float TensileBreakoutStrength = 0;
    float PullOutStrength = 0;
    float SideFaceBlowoutStrength = 0;
    float ShearSteelStrength = 0;
    float ShearBreakoutStrength = 0;
    float PryOutStrength = 0;
    std::string GoverningTensionMode;
    std::string GoverningShearMode;
    std::int32_t GoverningTensionCombinationID = 0;
    std::string GoverningTensionCombination;
    std::int32_t GoverningShearCombinationID = 0;
    std::string GoverningShearCombination;
};

// The results of the last design run; never saved.
struct DesignResults {
    std::vector<AnchorRecord> AnchorCapacityResults;
    GroupCapacityRecord GroupCapacityResults;
    std::vector<float> UltimateTensionRatios;
    std::vector<float> UltimateShearRatios;
    std::vector<float> UltimateInteractionSums;
    float LastTensileGroupArea = 0; // sq in
    float LastShearGroupArea = 0;   // sq in
};

// The one open project and the results of its last run.
ProjectData& projectData();
DesignResults& designResults();

// Element 1 of AnchorProps, which stands for the whole group; null when the project has none.
const AnchorPropertyRecord* firstAnchorProps(const AnchorStruct& anchors);
bool isPostInstalledGroup(const AnchorStruct& anchors);
bool isBondedGroup(const AnchorStruct& anchors);

// Whether an anchor resists tension (shear): its own flag, or the group's "Consider All Anchors
// in Resisting Tension (Shear)" tick, which holds for every anchor whether or not Anchor
// Parameters has written it into each anchor's flag.
bool anchorResistsTension(const AnchorStruct& anchors, const AnchorRecord& anchor);
bool anchorResistsShear(const AnchorStruct& anchors, const AnchorRecord& anchor);

} // namespace kelvarin
