#pragma once
// The shear side of the design run: concrete breakout in shear strip by strip (grid and user
// layouts) and by the bolt-circle method, parallel shear, pryout, the shear modification factors,
// the design shear strengths, the tension-shear interaction ratios and the ductility of the
// connection (ACI 318 Appendix D, D.6 and D.3.3). These are private procedures of collAnchors,
// kept apart from its published interface; internal to the engine, tests reach the single steps
// through this header. Lengths in inches, areas in square inches, f'c in psi, forces in kips.

#include "engine/model/enums.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelmar {
class clsMember;
class clsStrip;
class collStrips;
} // namespace skelmar

namespace grendolt {

class cAnchor;
class cAnchorCapacity;
struct OwnShearEdge;
class collAnchors;
class collLoads;
class cLoads;
class clsShearBreakOutLoad;
class clsStripResult;
class collShearBreakOutLoads;
class collStripResults;
struct StripBasicBlend;
struct AnchorGroupRunFields;
struct RoundOutline;

// The shear direction a routine serves. X: the shear ShearX, carried by the strips of XStrips
// (anchors sharing one X, listed along Z), its eccentricity ShearEccentricityX and the strip
// results StripXResults / GroupStripXResults. Z: the twins.
enum class ShearAxis { X, Z };

// Per-anchor work arrays, indexed by anchor ID with element 0 unused.
using AnchorValues = std::vector<float>;

class AnchorGroupShearRun {
public:
    explicit AnchorGroupShearRun(collAnchors& group);

    // --- Group shear strengths and shear cases ---
    // Fills the shear part of every combination's GroupCapacity and every anchor's Capacity.
    // Sets no trap: an error ends it and passes to the caller.
    void ComputeGroupShearStrengths(collLoads& combinations);
    // Avc of a bolt-circle pattern (shapes 1 and 2) for shear along the axis into area and copy;
    // other shapes leave both.
    void ComputeShearGroupArea(float& area, float& copy, ShearAxis axis = ShearAxis::X);
    static float SelectShearBreakoutValue(bool considerPerpendicular, float perpendicular,
                                          bool considerParallel, float parallel);

    // --- Strip shear breakout (grid and user layouts) ---
    // The strips' results toward the face of the combination's shear along the axis, or toward
    // the face `toward` names ("X", "-X", "Z", "-Z") where it names one.
    void ComputeStripShearBreakout(cLoads& combination, ShearAxis axis,
                                   const skelmar::collStrips& strips, collStripResults& results,
                                   const std::string& toward = {});
    std::string GetShearDirection(const cLoads& combination, ShearAxis axis);
    float GetStripEdgeDistance(const skelmar::clsStrip& strip, const std::string& direction);
    float GetStripSideDistance1(const skelmar::clsStrip& strip, const std::string& direction);
    float GetStripSideDistance2(const skelmar::clsStrip& strip, const std::string& direction);
    static float LargerOf(float a, float b);
    static float SmallerOf(float a, float b);
    static float GetMaximumMemberSpacing(const skelmar::clsStrip& strip, ShearAxis axis);
    // ca1 limited in a narrow, thin member (D.6.2.4), never above the computed ca1.
    float GetEffectiveStripEdgeDistance(float ca1, float ca2a, float ca2b, float ca2max, float s);
    // Avc of one strip; 0 for a strip without members.
    float ComputeStripShearArea(const skelmar::clsStrip& strip, const std::string& direction,
                                ShearAxis axis, float ca1, float ca2a, float ca2b);
    // The Avc of the breakout of a row of anchors (a strip's, given in any order) that a round or
    // octagonal member's outline holds (D.6.2.1), its thickness ha the depth's limit; none in
    // another member, or where the person gives the edge distances.
    std::optional<float> OutlineHeldShearArea(const std::vector<const skelmar::clsMember*>& row,
                                              const std::string& direction);
    static float CapAtOneAndHalf(float x, float limit);
    float GetThicknessLimitedWidth(float ca1, float width);
    static float ComputeSingleAnchorShearArea(float ca1);
    // Vb of every anchor for the edge distance ca1 (D.6.2.2), by ID; returns anchor 1's.
    float ComputeStripBasicShearStrength(float ca1, AnchorValues& basic);
    // The distance from a point of the plan (x, z from the member's corner) to the member's edge
    // going straight toward the face of direction ("X", "-X", "Z", "-Z"): to that face of a
    // rectangular member, to the outline of a round or octagonal one (D.6.2: ca1 in the direction
    // of the shear, ca2 square to it). 0 for any other direction.
    float EdgeDistanceToward(float x, float z, const std::string& direction);
    // The face of the axis an anchor at (x, z) stands nearest, "X" or "-X" (or "Z", "-Z");
    // `otherwise` where both are as near.
    std::string NearerFace(float x, float z, ShearAxis axis, const std::string& otherwise);
    // One anchor's own basic breakout strength Vb in shear toward the face of direction (D.6.2.2),
    // the anchor standing at (x, z) from the member's corner: its own ca1 to that face, limited
    // as a single anchor's in a narrow, thin member (D.6.2.4), or the person's edge distances
    // where given. edge receives the distances taken.
    float AnchorBasicShearStrength(const cAnchor& anchor, float x, float z,
                                   const std::string& direction, OwnShearEdge& edge);
    // Vb of a strip: the least of its anchors' Vb (basic, by ID), whose breakout it is; their
    // load bearing lengths le differ where their embedments do. anchorId is that anchor's.
    static float StripBasicShearStrength(const skelmar::clsStrip& strip, const AnchorValues& basic,
                                         std::int16_t& anchorId);
    // The same from the strip's own anchors alone, Vb worked out for ca1 (D.6.2.2) for each: a
    // strip of a user layout holds few of many anchors.
    float StripMembersBasicShearStrength(const skelmar::clsStrip& strip, float ca1,
                                         std::int16_t& anchorId) const;
    // Vb of the anchor whose ID is id for ca1 (D.6.2.2); 0 where it cannot be worked out.
    float MemberBasicShearStrength(long id, float ca1) const;
    // What a strip's breakout strength takes from its own geometry alone (D.6.2.1): psi_h,V
    // where it is computed, psi_ed,V where it is computed, and Avc / Avco.
    struct StripFactors {
        float psi8 = 0;
        float edgeFactor = 1;
        bool edgeFactorKnown = false;
        double areaRatio = 0;
        bool areaRatioKnown = false;
    };
    StripFactors WorkOutStripFactors(float ca1, float ca2, float avc, float avco);
    // Vcbg of a strip; known, where given, the strip's own factors as worked out above.
    float ComputeStripGroupShearStrength(cLoads& combination, float ca1, float ca2, float& psi6,
                                         float& psi8, float avc, float avco, float basic,
                                         AnchorValues& breakout,
                                         const StripFactors* known = nullptr);
    // Shear carried by the anchors of each strip, by strip ID (1..number of strips).
    void ComputeStripShearLoads(cLoads& combination, ShearAxis axis,
                                const skelmar::collStrips& strips, std::vector<float>& loads);
    // Each strip's share: its own shear and that of every loaded strip nearer the loaded edge,
    // the face of the combination's shear or the one `toward` names.
    void ComputeStripShareOfShear(cLoads& combination, ShearAxis axis,
                                  const skelmar::collStrips& strips, std::vector<float>& shares,
                                  const std::string& toward = {});
    static float GetStripLoadRatio(float& strength, float share, float shear);

    // --- Governing strip, group strip results and parallel shear ---
    void BuildGroupStripResults(clsShearBreakOutLoad& record, ShearAxis axis);
    static void CopyStripResult(std::int16_t source, std::int16_t target, std::int16_t loadSource,
                                const collStripResults& single, collStripResults& group);
    // The strip of a direction's single list that governs: with rigidly connected anchors the
    // loaded strip farthest from the loaded edge, else `weakest`; 0 without a shear direction.
    long GoverningStripPosition(const collStripResults& single, const std::string& direction,
                                long weakest);
    // The strip result whose strength governs shear parallel to the edges of `axis` (a shear
    // along the other axis, D.6.2.1(c)): of the strips toward each face of the axis, the one
    // chosen as the group entry is, with psi_ed,V = 1.0 on every strip; of the two faces the
    // lesser. The group entry itself when it is that strip's.
    const clsStripResult& ParallelBreakoutStrip(const clsShearBreakOutLoad& record, ShearAxis axis);
    // The position in a direction's strip list of the strip that governs there with psi_ed,V =
    // 1.0 on every strip: as GoverningStripPosition chooses, the weakest loaded strip taken by
    // Vcbg / psi_ed,V.
    long ParallelStripPosition(const collStripResults& single);
    // Sets no trap: an error passes to the caller.
    void ComputeParallelShearBreakout(clsShearBreakOutLoad& record, ShearAxis own);
    void FinishStripShearBreakout();
    void FindMaxStripLoadRatio(ShearAxis axis);
    void SetShearDirectionForCombination(collLoads& combinations);
    std::string FindGoverningStrip();
    // The breakout design strength, phi and ratio of the group entry of one direction (with the
    // parallel breakout where it counts); false, with nothing written, for a combination without
    // strip results.
    bool ComputeStripInteractionRatios(std::int32_t id, ShearAxis own, float& load, float& capacity,
                                       float& phi, float& ratio, float& parallel);
    // The design shear strength, phi, ratio and mode of one direction of a grid: the least of
    // its own breakout and the group's pryout and steel. Nothing is written for a combination
    // without strip results.
    void DesignDirection(const cLoads& combination, cAnchorCapacity& gc, ShearAxis axis);

    // --- Shear breakout of circular patterns ---
    // Avc of the circle for shear along the axis, E(ha) x the width its anchors in shear span
    // across that shear, bounded by the member and at most nV Avco and what a round or octagonal
    // member's outline holds (D.6.2.1), and ShearAnchorFraction.
    void ComputeBoltCircleShearArea(float& area, ShearAxis axis = ShearAxis::X);
    // The combination's breakout strength of the circle in the direction whose shear uses more
    // of its own strength, from the areas Avc of shear along X and along Z.
    void ComputeCircularShearBreakout(cLoads& combination, float& areaX, float& areaZ, float& psi6);
    void ComputeShearBasicStrength(cLoads& combination, float& avco, float& avc, float ca1,
                                   float ca2, AnchorValues& breakout, AnchorValues& basic,
                                   float& strength, float& psi6);
    float StoreCircularShearResults(const cLoads& combination, float ca1, float basic,
                                    float strength, float avc, float shear);
    void SetGoverningShearParameters(std::int16_t governing);
    void UseShearCaseX(cLoads& combination, const AnchorValues& breakout, float avc,
                       const AnchorValues& basic, float avco, float psi6);
    void UseShearCaseZ(cLoads& combination, const AnchorValues& breakout, float avc,
                       const AnchorValues& basic, float avco, float psi6);

    // The edge distance of the projected area Avc: ca1 itself under the 2002 edition, ca1 as
    // limited in a narrow, thin member (ca1e) under the later ones (D.6.2.4).
    float AreaEdgeDistance(float ca1, float ca1e);

    // --- Shear modification factors ---
    // psi_ec,V (D.6.2.5) into the combination's Psi5, capped at 1, and into the resolved
    // combination of its ID.
    void ComputeShearEccentricityFactor(cLoads& combination, ShearAxis axis, float ca1);
    // The same in two steps: the factor into gc, and gc's factor into the resolved combination.
    void SetShearEccentricityFactor(cAnchorCapacity& gc, ShearAxis axis, float ca1);
    void CopyShearEccentricityFactor(const cLoads& combination);
    // psi_ed,V (D.6.2.6) into the anchor's Psi6 and psi6.
    void ComputeShearEdgeFactor(cAnchor& anchor, float ca1, float ca2, float& psi6);
    // psi_h,V (D.6.2.8, 2008 edition only; 1 otherwise).
    float ComputeShearThicknessFactor(float ca1);

    // --- Design shear strengths, interaction ratios and ductility ---
    void ComputeDesignShearStrengths(collLoads& combinations);
    void ComputeInteractionRatios(collLoads& combinations);
    static float GetLoadRatio(float capacity, float load);
    std::int16_t CheckConnectionDuctility(const collLoads& combinations);

    // --- Diagnostic worksheets (behind kShearDiagnosticSheets) ---
    void DumpAnchorTensileLoadsToExcel();
    void DumpShearBreakoutParametersToExcel(const std::shared_ptr<collShearBreakOutLoads>& loads,
                                            const std::string& direction,
                                            const std::string& listName);

    // --- Phi and seismic look-ups shared with the tension side ---
    void IsSeismicCombination(const cLoads& combination);
    float GetSeismicFactor(const cLoads& combination);
    float ApplySeismicFactor(cLoads& combination, float strength, float phi);
    float ApplySeismicSteelFactor(cLoads& combination, float designStrength);
    void SetPhiFactorContext(bool conditionA);
    float GetPhiFactor(cvFailureModeType failureMode, cvTensionShearLoadType loadType);

private:
    // What ComputeGroupShearStrengths works out once for all its combinations, strips and
    // directions, since none of its inputs change within the step: the basic strengths Vb of the
    // anchors by edge distance ca1, the geometry of each strip by shear direction (edge and side
    // distances, Avco and Avc), and the shear flags of the anchor-load records by anchor ID.
    // A step called on its own has none and works from its inputs every time.
    struct StripGeometry {
        bool known = false;
        // Worked out with anchors of other strips standing near its line (NearAnchorsOf): its
        // Vb, below, is then worked out with them.
        bool nearAnchors = false;
        float ca1 = 0, ca2a = 0, ca2b = 0, ca2max = 0, ca1e = 0, avco = 0, avc = 0, ca2min = 0;
        // The strip's Vb for ca1e and whose it is, once worked out from its own anchors.
        bool basicKnown = false;
        float basic = 0;
        std::int16_t basicAnchor = 0;
        // How that Vb takes in the near anchors, where it does.
        std::shared_ptr<const StripBasicBlend> basicBlend;
        // The factors of its breakout strength that its geometry alone gives.
        StripFactors factors;
        // The anchor ca1 is measured from (clsStripResult::EdgeAnchorID).
        std::int16_t edgeAnchor = 0;
    };
    // The geometry of a bolt circle's breakout for shear along one axis (D.6.2): ca1 to the X
    // faces and the side distances (the same for both axes), ca1e limited in a narrow, thin
    // member (D.6.2.4) with the spacing of the anchors across that shear, the edge distance of
    // the area, and the width across the shear that the anchors in shear span with 1.5 ca1
    // either side, within the member.
    // In a round or octagonal member also the circle's radius, where ca1 is measured from, and
    // the Avc that the member's outline holds of the anchors in shear standing there.
    struct BoltCircleGeometry {
        float ca1 = 0, ca2a = 0, ca2b = 0, ca1e = 0, ca1Area = 0, width = 0;
        std::int32_t shearCount = 0;
        float front = 0;
        std::optional<float> held;
    };
    BoltCircleGeometry WorkOutBoltCircleGeometry(ShearAxis axis);
    // Keeps for the reports what the bolt circle's Avc along the axis is worked out from.
    void KeepBoltCircleShearArea(const BoltCircleGeometry& g, ShearAxis axis);
    // The outline of a round or octagonal member that bounds the shear breakout's Avc (D.6.2.1);
    // none in another member, or where the person gives the edge distances.
    std::optional<RoundOutline> ShearBreakoutOutline();
    struct StripGeometryOfDirection {
        const skelmar::collStrips* strips = nullptr;
        std::string direction;
        std::vector<StripGeometry> geometry; // by the strip's position in its list
    };
    // An anchor of another strip of a list whose line along the shear is less than the two
    // anchors' mean diameter from a strip's line: their shafts share part of one line across the
    // shear. weight: 1 - the distance between the lines / that diameter.
    struct NearAnchor {
        std::shared_ptr<skelmar::clsMember> member;
        double weight = 0;
        // Its distance from the strip's line, and the mean diameter within which it counts.
        double apart = 0, reach = 0;
    };
    // A strip's anchors with those near its line taken in one at a time, nearest first, in order
    // along the strip (ties in the order taken in): of each row so made, its first and last
    // anchor, its largest gap between neighbours, and the neighbours it joins and parts, whose
    // half gaps its Avc spans across the shear (ComputeStripShearArea). The same toward either
    // face of the axis.
    struct RowGrowth {
        struct Neighbours {
            double halfGap = 0;
            int inShear = 0; // how many of the two take shear
            int sign = 0;    // +1 joined, -1 parted
        };
        struct Row {
            const skelmar::clsMember* first = nullptr;
            const skelmar::clsMember* last = nullptr;
            bool firstInShear = false, lastInShear = false;
            std::size_t count = 0;
            float largestGap = 0;
            std::array<Neighbours, 3> changes{};
            int changeCount = 0;
        };
        std::vector<NearAnchor> near;
        // The strip's own neighbours, and rows[k - 1] the row with the first k near anchors.
        std::vector<Neighbours> own;
        std::vector<Row> rows;
    };
    struct StepMemo {
        // Written out, not defaulted: clang does not count a defaulted constructor of a nested
        // class with member initializers as usable before the enclosing class is complete, which
        // memo_.emplace() needs.
        StepMemo() {}
        std::vector<std::pair<float, AnchorValues>> basicByEdgeDistance;
        std::vector<StripGeometryOfDirection> stripGeometry;
        std::vector<signed char> shearFlags;
        bool shearFlagsKnown = false;
        // Whether the design is to the 2008 edition (psi_h,V), once read.
        std::optional<bool> edition2008;
        // The members that take shear in each strip of a list (by the strip's position) and in
        // the whole list, as the flags above give them.
        struct ShearMembersOfStrips {
            const skelmar::collStrips* strips = nullptr;
            std::vector<long> perStrip;
            long total = 0;
        };
        std::vector<ShearMembersOfStrips> shearMembers;
        // The strips ParallelBreakoutStrip chose, by combination ID and axis: the strip lists
        // of a combination do not change once built, and the step asks for each choice twice.
        struct ParallelStrips {
            const clsShearBreakOutLoad* record = nullptr;
            const clsStripResult* strip[2] = {nullptr, nullptr};
        };
        std::vector<ParallelStrips> parallelStrips;
        // The largest diameter of the group's anchors, once read.
        std::optional<double> largestDiameter;
        // The rows the strips of a list make with the anchors near their lines, by position.
        struct RowGrowthOfStrips {
            const skelmar::collStrips* strips = nullptr;
            std::vector<std::optional<RowGrowth>> growth;
        };
        std::vector<RowGrowthOfStrips> rowGrowth;
    };

    // The steps of ComputeGroupShearStrengths and ComputeDesignShearStrengths, with what they
    // share from one combination to the next (shear_group.cpp, shear_design.cpp).
    class GroupShearSteps;
    class DesignShearSteps;

    AnchorGroupRunFields& run();
    // The steps of ComputeStripShearBreakout. The step's kept geometry of the strips of a list in
    // a direction, by position (null without the step's memo); the geometry of one strip, kept or
    // worked out (into scratch where nothing keeps it); the strip's Vb, the least of its anchors'
    // (kept with its geometry where keep is set); and the strip's result added to its list.
    std::vector<StripGeometry>* KeptStripGeometry(const skelmar::collStrips& strips,
                                                  const std::string& direction);
    StripGeometry& StripGeometryAt(const skelmar::collStrips& strips, std::size_t index,
                                   const std::string& direction, ShearAxis axis,
                                   std::vector<StripGeometry>* kept, StripGeometry& scratch);
    float StripBasicStrength(const skelmar::clsStrip& strip, StripGeometry& geometry, bool keep,
                             AnchorValues& basics, std::int16_t& basicAnchor);
    struct StripResultValues {
        const StripGeometry& geometry;
        float basic = 0, strength = 0, share = 0, ratio = 0, psi6 = 0, psi8 = 0;
        std::int16_t basicAnchor = 0;
    };
    void AddStripResult(cLoads& combination, const skelmar::clsStrip& strip,
                        const std::string& direction, const StripResultValues& v,
                        collStripResults& results);
    // The anchors of the other strips of the list near the line of its strip at position (the
    // list in ascending order of the strips' lines), nearest first.
    std::vector<NearAnchor> NearAnchorsOf(const skelmar::collStrips& strips, long position,
                                          ShearAxis axis);
    const RowGrowth& RowGrowthOf(const skelmar::collStrips& strips, long position, ShearAxis axis,
                                 RowGrowth& scratch);
    RowGrowth WorkOutRowGrowth(const skelmar::collStrips& strips, long position, ShearAxis axis);
    // A strip's side distance from its first and last member along it: GetStripSideDistance1's
    // where side1, else GetStripSideDistance2's.
    float StripSideDistance(const skelmar::clsMember& first, const skelmar::clsMember& last,
                            const std::string& direction, bool side1);
    // The edge and side distances, Avco and Avc of the strip at position in its list in a shear
    // direction (D.6.2), with the anchors of the list's other strips near its line.
    StripGeometry WorkOutStripGeometry(const skelmar::collStrips& strips, long position,
                                       const std::string& direction, ShearAxis axis,
                                       long anchorCount);
    // ParallelBreakoutStrip's choice itself, without the step's memo.
    const clsStripResult& ChooseParallelBreakoutStrip(const clsShearBreakOutLoad& record,
                                                      ShearAxis axis);
    // HasShear of the first anchor-load record of every anchor ID (see shear_strips.cpp).
    const std::vector<signed char>& shearFlags(std::vector<signed char>& scratch);
    bool computesPsi5() const;
    bool computesPsi6() const;
    bool computesPsi8() const;
    bool considersUserGroupArea() const;
    // The anchor / resolved combination whose ID is id: found at position id, as the program
    // numbers them; any other numbering falls back to a search.
    cAnchor& anchorWithId(long id) const;
    void UseShearCase(cLoads& combination, const AnchorValues& breakout, float avc,
                      const AnchorValues& basic, float avco, float psi6, bool caseX);

    collAnchors& group_;
    std::optional<StepMemo> memo_;
    // The psi_ed,V a strip hands to every anchor, written to them once the direction's strips are
    // done: nothing reads the anchors' factor in between, and a strip need not visit them all.
    std::optional<float> everyAnchorPsi6_;
};

// The diagnostic worksheets are written only when this is switched on in the source.
inline constexpr bool kShearDiagnosticSheets = false;

} // namespace grendolt
