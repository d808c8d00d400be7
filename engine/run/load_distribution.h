#pragma once
// The rules by which a factored combination is shared out to the anchors: the elastic sharing
// over the anchors that take a force, the eccentricity of the anchors' tension, and the largest
// anchor tension of a bolt circle under a moment. Kips, kip-ft, inches.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace grendolt {

// An anchor's axial force (negative in tension) is a tension only beyond the rounding of the
// 32-bit parts it is summed from: parts that cancel by hand (an anchor that the axial load and the
// moments leave unloaded) leave a few units in their last place, of either sign. The tolerance is
// this fraction of the largest part of any anchor's force in the combination, so that it follows
// the loads when they are scaled. The anchors in tension that e'N, the projected areas, steel and
// pullout count are all decided by it.
inline constexpr double kTensionRoundingFraction = 1e-5;
float tensionRoundingTolerance(float largestPart);
bool isAnchorTension(float force, float tolerance);

// Running sums over the anchors in tension of one combination (tension t < 0 at coordinate c).
struct TensionResultant {
    long count = 0;
    float sumCoordinate = 0;
    float sumTension = 0;
    float sumMoment = 0;
    float firstTension = 0;
    bool equalTensions = true;

    void add(float coordinate, float tension);
    // |mean coordinate - coordinate of the resultant|, 0 without anchors in tension. Anchors of
    // equal tension have their resultant at their centroid: 0, whatever the sums' rounding.
    float eccentricity() const;
};

// The two directions that one routine serves: a moment about Z loads the anchors by their X, a
// moment about X by their Z.
enum class MomentAxis { AboutZ, AboutX };

// The largest anchor tension of a bolt circle of n anchors on diameter D (in) under moment M
// (kip-ft): -|4 M / (n D / 12)|.
float boltCircleMomentTension(float moment, long anchorCount, float circleDiameter);

// ---- The anchors that carry a combination ----

// An anchor as the sharing of a combination sees it: where it stands (in, from any one origin;
// the loads act at the anchors' centroid) and whether it resists tension. An anchor that does
// not resist tension takes compression only.
struct AnchorSupport {
    double x = 0;
    double z = 0;
    bool resistsTension = true;
};

// How a set of anchors stands, from the sums of the squared distances of their positions from
// their centroid (xx, zz) and the cross sum (xz): spread out, on one line (the smaller principal
// radius of gyration under 1 % of the larger; (vx, vz) the line's direction, vz >= 0, exactly an
// axis where it is within the digits of one), or at one point (larger sum at most point).
struct LineOfAnchors {
    enum Kind { Spread, Line, Point };
    Kind kind = Spread;
    double vx = 0;
    double vz = 0;
};
LineOfAnchors principalLine(double xx, double zz, double xz, double point);

// One combination shared out to the anchors, by their position in the list given: each anchor's
// share of the axial load and its loads due to the moments about X and Z (kips, negative in
// tension); their sum is the anchor's axial force.
struct CombinationSharing {
    // Every part 0 and no anchor left out, for the anchors given.
    explicit CombinationSharing(std::size_t anchors = 0)
        : pure(anchors, 0.0f), dueToMomentX(anchors, 0.0f), dueToMomentZ(anchors, 0.0f),
          leftOut(anchors, 0) {}

    std::vector<float> pure;
    std::vector<float> dueToMomentX;
    std::vector<float> dueToMomentZ;
    // Anchors set not to resist tension that the combination pulls: left out, they carry nothing
    // (of a combination carried), or they show where its tension falls (of one not carried).
    std::vector<char> leftOut;
    // The anchors left cannot carry the combination (all of them on one line across a moment
    // that needs them): the forces are those of the sharing that pulled the anchors left out,
    // and the combination fails whatever its strengths.
    bool carried = true;
    bool notCarriedAboutX = false;
    bool notCarriedAboutZ = false;
    // Moments that no anchor takes because every anchor stands on one line across them: the
    // anchors have no lever arm (the moment's part is 0).
    bool unheldAboutX = false;
    bool unheldAboutZ = false;
    // No anchor is set to resist tension (of a combination not carried).
    bool noAnchorResists = false;
    // The anchors stand on one line slanted to both axes, at this angle (degrees from X toward
    // Z, 0 to 180): the part of each moment about the line is the one held by no anchor.
    bool slantedLine = false;
    float lineDegrees = 0;

    float force(std::size_t i) const;
    // The rounding below which a force is no tension: of the largest part of any anchor's force.
    float tolerance() const;
};

// The sharing of a combination over the anchors by a rigid plate: an anchor set to resist tension
// takes tension or compression, one set not to resist tension compression only. The anchors that
// take a force share the loads elastically about their own centroid, the axial load equally and
// the moments (with the axial load's moment about that centroid) by each anchor's distance from
// it, so that the forces add up to the combination's axial load and moments; every anchor of the
// set that does not resist tension is pressed or unloaded, and every anchor left out would be
// pulled where it stands. That set is found leaving out at once every anchor the sharing pulls
// and taking back every one left out that the plate presses (a few rounds, however many the
// anchors); where that does not settle, from the plate's least energy over every anchor, exact
// for any number of anchors not resisting tension. A combination no set carries is not carried.
class LoadSharing {
public:
    explicit LoadSharing(std::vector<AnchorSupport> anchors);

    // Every anchor resists tension.
    bool everyAnchorResists() const { return everyAnchorResists_; }

    // Axial load (kips, negative in tension) and moments (kip-ft) at the anchors' centroid.
    CombinationSharing share(float axial, float momentX, float momentZ) const;
    // The same, where a sharing over every anchor is made another way (the hand-out of a bolt
    // circle): it stands wherever the plate's statics over every anchor press or leave unloaded
    // every anchor set not to resist tension, whatever it hands such an anchor.
    CombinationSharing settle(CombinationSharing overEveryAnchor, float axial, float momentX,
                              float momentZ) const;

private:
    // The most rounds that leave out and take back every such anchor at once.
    static constexpr int kRoundsAtOnce = 40;

    struct Field;
    struct Trial;
    Field solve(const std::vector<char>& inSet, double axial, double momentX, double momentZ) const;
    CombinationSharing sharingOf(const Field& field, const std::vector<char>& inSet) const;
    Trial trial(const std::vector<char>& inSet, double axial, double momentX,
                double momentZ) const;
    std::size_t mostPressed(const Field& field, const std::vector<char>& inSet,
                            double tolerance) const;
    bool canTurnOff(const Field& field, const std::vector<char>& inSet, double tolerance) const;
    std::optional<CombinationSharing> settleAtOnce(std::vector<char> inSet, double axial,
                                                   double momentX, double momentZ) const;
    std::optional<std::vector<char>> leastEnergySet(double axial, double momentX,
                                                    double momentZ) const;
    CombinationSharing notCarried(const Trial& whole, float axial, float momentX,
                                  float momentZ) const;

    std::vector<AnchorSupport> anchors_;
    bool everyAnchorResists_ = true;
    bool anyResists_ = false;
    double centreX_ = 0;
    double centreZ_ = 0;
    // The distance (in) within which anchors stand at one point, and the largest distance of an
    // anchor from the centroid, which scales what rounding leaves of a moment.
    double atPoint_ = 0;
    double reach_ = 0;
    // The sums of the squared distances of every anchor from the centroid, the cross sum, and
    // how the anchors stand (on one line, they are taken on it).
    double groupXX_ = 0;
    double groupZZ_ = 0;
    double groupXZ_ = 0;
    LineOfAnchors groupLine_;
};

} // namespace grendolt
