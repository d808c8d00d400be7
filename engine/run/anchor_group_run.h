#pragma once
// The design run of an anchor group: the private procedures of collAnchors, kept apart from its
// published interface. They read and write the group's results and its run fields. Internal to
// the engine; tests reach the single steps through this header.

#include "engine/run/group_geometry.h"
#include "engine/run/load_distribution.h"
#include "engine/run/strip_areas.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grendolt {

class collAnchors;
class collLoads;
class cLoads;
class cAxialLoads;
class cAnchorLoads;
class collAnchorLoads;
class cAnchorCapacity;
struct AnchorGroupRunFields;

class AnchorGroupRun {
public:
    explicit AnchorGroupRun(collAnchors& group) : group_(group) {}

    // The run: every step carries on past a failure and the call always returns normally.
    void ComputeGroupCapacity(float& ShearGroupArea, float& TensileGroupArea);

    // The run fields, for the steps of later issues and for tests.
    AnchorGroupRunFields& fields();
    // The group's EffEmbedmentDepthUsed itself, to pass as hef where the area is to follow the
    // depth that PrepareGridGeometry settles on.
    const float& effectiveEmbedmentField() const;

    // --- Edge distances, grid geometry and effective embedment ---
    void ComputeEdgeDistances();
    // Targets in the order C1 (-X), C3 (+X), C2 (-Z), C4 (+Z).
    void ComputeRectangularEdgeDistances(float& c1, float& c3, float& c2, float& c4);
    // TensileMinEdgeDist (ca,min) = the smallest of TensileC1 to TensileC4, ties keeping the X
    // faces; TensilePerpendicularEdgeDistance = the smaller distance to the two faces square to
    // the face of ca,min.
    void ComputeMinimumTensileEdgeDistance();
    // The single-anchor side-face blowout strength is of an anchor at the edge of ca,min (D.5.4.1):
    // of a grid in a rectangular member, TensilePerpendicularEdgeDistance becomes the ca2 of the
    // anchors standing at that edge; in a round or octagonal member the distance from the anchor
    // at ca,min to the outline square to ca,min, sqrt(c (D - c)) of the circle of diameter D the
    // tension side takes; other layouts keep the group's value.
    void MeasureSideFaceEdge();
    void ComputeEffectiveEmbedment();
    // MaxSpacingX and MaxSpacingZ: the group's largest spacing along X and along Z (D.5.2.3),
    // from where the anchors stand.
    void ComputeGroupSpacings();
    // Offsets from the group centroid by anchor ID (sized and filled here) and the grid's first
    // and last rows and columns; the spacings and hef' are known from ComputeEdgeDistances.
    void PrepareGridGeometry(OffsetList& AnchorOffsetsX, OffsetList& AnchorOffsetsZ);
    void GetAnchorEdgeCoordinates(OffsetList& AnchorOffsetsX, OffsetList& AnchorOffsetsZ);
    void IndexGridRowsAndColumns(const OffsetList& AnchorOffsetsX,
                                 const OffsetList& AnchorOffsetsZ);
    float GetLimitingShearEdgeDistance(float ca1, float c2a, float c2b, float s = 0);
    // Largest anchor distance from the member centre (radius, only ever raised) and the counts of
    // anchors taking tension and shear (added to); returns the member size D. Raises on failure.
    float GetBoltCircleRadius(float& radius, std::int32_t& tensionCount, std::int32_t& shearCount);

    // --- Strip info and load resolution of grid patterns ---
    void BuildStripInfoAndAnchorLoads();
    void ResolveGridPatternLoads(const collLoads& combinations, collLoads& resolved);
    void ComputeTensionEccentricities(const collLoads& combinations, MomentAxis direction);
    void BuildResolvedCombinations(const collLoads& combinations, collLoads& resolved);

    // --- Load resolution by pattern; bolt circles ---
    void ResolveAnchorLoads(const collLoads& combinations, collLoads& resolved);
    void ResolveBoltCirclePatternLoads(const collLoads& combinations, collLoads& resolved);
    // Axial share by combination ID and the number of anchors that resist tension.
    void ComputePureAxialPerAnchor(const collLoads& combinations, std::vector<float>& share,
                                   std::int16_t& tensionCount);
    void ComputeBoltCircleMomentTension(const collLoads& combinations,
                                        std::vector<float>& fromMomentX,
                                        std::vector<float>& fromMomentZ);
    // Sets perAnchor(ID) = value for the anchors on the tension side of a moment about the axis
    // given, by their position about the circle's centre: a positive moment pulls those on the
    // -X (about Z) or -Z (about X) side, a negative one the other side; anchors on the axis take
    // none.
    void MarkTensionSideAnchors(MomentAxis axis, bool negativeMoment, float value,
                                std::vector<float>& perAnchor);
    // The hand-out of one combination of a bolt circle to every anchor (by ID, 0..n): the
    // axial share and each moment's tension 4 M / (n D) on its tension side; into tolerance,
    // where given, the rounding below which a load counts as no tension (of the largest part of
    // any anchor's load, as for grids); and into sides, where given, the moments on whose
    // tension side each anchor stands (BoltCircleHandOut::sides).
    std::vector<float> BoltCircleAnchorLoads(const cLoads& combination, float share,
                                             float tensionFromMomentX, float tensionFromMomentZ,
                                             float* tolerance = nullptr,
                                             std::vector<signed char>* sides = nullptr);
    // Where the hand-out (every anchor's share given) pulls an anchor set not to resist tension,
    // the loads (by ID) and their tolerance as the anchors left share the combination, about
    // their own centroid.
    void SettleBoltCircleLoads(const LoadSharing& sharing, const cLoads& combination, float share,
                               const std::vector<long>& anchorIds, std::vector<float>& loads,
                               float& tolerance);
    // e'N along X and Z of one combination of a bolt circle, from its anchor loads (by ID):
    // the distance from the centroid of the anchors in tension (beyond the tolerance) to their
    // resultant (D.5.2.4).
    void BoltCircleTensionEccentricities(const std::vector<float>& loads, float tolerance,
                                         cAnchorCapacity& capacity);

    // The factors and eccentricities a resolved combination takes over from its input.
    static void CopyCombinationFactors(const cLoads& from, cLoads& to);

    // --- Tension projected areas ---
    // hef is read where it is used: a caller passing EffEmbedmentDepthUsed itself gets the area
    // for the depth PrepareGridGeometry settles on.
    void ComputeTensionGroupArea(float& area, OffsetList& AnchorOffsetsX,
                                 OffsetList& AnchorOffsetsZ, const float& hef, float& allArea);
    float GetTensionGroupArea(const float& hef, float& allArea);
    float ComputeTensionAreaByStrips(const float& hef, float& allArea);
    std::shared_ptr<skelmar::collStrips>
    BuildTensionAnchorMembers(const skelmar::collStrips& strips);
    // HasTension of every anchor by ID, 0..n.
    std::vector<bool> IsAnchorInTension();
    void ComputeBoltCircleTensionArea(float& area, const float& hef, float& allArea);
    // The union of the squares of side 3 hef about the anchors flagged by ID (0..n), cut by the
    // member (D.5.2.1).
    float AnchorSquaresArea(float hef, const std::vector<bool>& flagsById);
    // Each area no larger than that union: of the anchors that take tension (HasTension), and of
    // every anchor for allArea.
    void LimitToAnchorSquares(float& area, float hef, float& allArea);
    // allArea no larger than the union of every anchor's square.
    void LimitToEveryAnchorsSquares(float hef, float& allArea);
    bool AllAnchorsTakeShear();
    float GetStripSpacing(const skelmar::collStrips& strips);
    float GetStripSpread(const skelmar::collStrips& strips);

    // --- Driver steps ---
    void ComputeCombinationCapacities(collLoads& combinations);
    void ComputeDesignStrengths(collLoads& combinations);
    void FinishLoadResolution();

    // The two areas the run hands back: the governing shear group area by pattern, and the
    // smallest tension area of the resolved combinations (0 when there is none).
    void ShearGroupAreaOfRun(float& ShearGroupArea);
    void TensileGroupAreaOfRun(float& TensileGroupArea);

private:
    // The steps of BuildResolvedCombinations, with what they share from one combination to the
    // next (grid_loads.cpp).
    class ResolvedCombinationSteps;

    // The steps of BuildStripInfoAndAnchorLoads (grid_loads.cpp): the strips' view of the
    // anchors and the run's strip lists; each anchor's axial records, one per combination, in
    // the order of the members at the centroid; and the number of those anchors that resist
    // tension. The members' anchors are found by ID in AnchorsById.
    class AnchorsById;
    void BuildStripInfo();
    void BuildCentroidAnchorLoads(const skelmar::MemberCollection* atCentroid,
                                  const AnchorsById& anchors);
    void CountTensionAnchors(const skelmar::MemberCollection* atCentroid,
                             const AnchorsById& anchors);

    // The parts of the anchors' axial loads while ResolveGridPatternLoads runs, by anchor-load
    // record and axial record position: the floats whose shortest texts the axial records hold
    // (PureAxialLoad) and copies of the records' moment parts, written with the records, so that
    // the steps after the shares are written need neither read the texts back nor walk the
    // records again. Only anchors whose records were all copied have entries.
    struct PureAxialShares {
        std::vector<float> values;
        std::vector<float> dueToMomentX;
        std::vector<float> dueToMomentZ;
        std::vector<char> anchorKept;
        long stride = 0;
        // The place of a record's floats, or -1 when they are not kept.
        long indexOf(long anchorPosition, long recordPosition) const {
            if (recordPosition < 1 || recordPosition >= stride || anchorPosition < 1 ||
                anchorPosition > static_cast<long>(anchorKept.size()) ||
                !anchorKept[static_cast<std::size_t>(anchorPosition - 1)])
                return -1;
            return (anchorPosition - 1) * stride + recordPosition;
        }
        float* at(long anchorPosition, long recordPosition) {
            const long i = indexOf(anchorPosition, recordPosition);
            return i < 0 ? nullptr : &values[static_cast<std::size_t>(i)];
        }
        float* moment(MomentAxis direction, long anchorPosition, long recordPosition) {
            const long i = indexOf(anchorPosition, recordPosition);
            if (i < 0)
                return nullptr;
            return &(direction == MomentAxis::AboutZ ? dueToMomentZ
                                                     : dueToMomentX)[static_cast<std::size_t>(i)];
        }
    };
    // The share of an axial record: from the shares above while they are kept, else its text.
    float pureAxialShare(long anchorPosition, long recordPosition, const cAxialLoads& record);
    // The parts of an anchor's axial load in the record at a position, read as pureAxialShare
    // and the record would give them; a missing record list or position raises as At does.
    struct AxialParts {
        float pure = 0;
        float dueToMomentX = 0;
        float dueToMomentZ = 0;
        // The anchor's axial force, negative in tension.
        float total() const;
    };
    AxialParts axialParts(long anchorPosition, const cAnchorLoads& anchor, long recordPosition);

    // Each combination shared out to the anchors of a grid (by the position of their records;
    // none where the sharing failed), the carriage of each kept by combination ID.
    std::vector<std::optional<CombinationSharing>> GridSharings(const collAnchorLoads& anchorLoads,
                                                                const collLoads& combinations);
    // What the run keeps of how the anchors (their IDs by position) carry a combination.
    void KeepCarriage(const cLoads& combination, const CombinationSharing& sharing,
                      const std::vector<long>& anchorIds);
    // The text of a combination's share of the axial load, made once for each value.
    struct SharedText {
        bool known = false;
        float value = 0;
        std::string text;
    };
    // An anchor's records written from the sharings of the combinations, and the floats kept.
    void KeepPureAxialTexts(long anchorPosition, const cAnchorLoads& anchor);
    void WriteSharings(long anchorPosition, const cAnchorLoads& anchor,
                       const collLoads& combinations,
                       const std::vector<std::optional<CombinationSharing>>& sharings,
                       std::vector<SharedText>& texts);
    // The rounding tolerance of the anchors' forces in the combination at a record position
    // (tensionRoundingTolerance of the largest part of any anchor's force).
    float TensionTolerance(long recordPosition);
    // The tension eccentricities about the axes, the axes worked out together per combination.
    void TensionEccentricitiesAbout(const collLoads& combinations,
                                    std::initializer_list<MomentAxis> directions);

    // Everything a run computes starts again from nothing: the run fields (the user's shear edge
    // distances aside) and the resolved combinations of an earlier run.
    void StartCleanRun();

    collAnchors& group_;
    std::optional<PureAxialShares> pureAxial_;
};

} // namespace grendolt
