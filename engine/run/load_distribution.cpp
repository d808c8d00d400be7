#include "engine/run/load_distribution.h"

#include "engine/model/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace grendolt {

namespace {
constexpr double kInchesPerFoot = 12.0;
}

float tensionRoundingTolerance(float largestPart) {
    return toSingle(kTensionRoundingFraction * std::fabs(static_cast<double>(largestPart)));
}

bool isAnchorTension(float force, float tolerance) {
    return force < -tolerance;
}

void TensionResultant::add(float coordinate, float tension) {
    if (count == 0)
        firstTension = tension;
    else if (tension != firstTension)
        equalTensions = false;
    ++count;
    sumCoordinate = toSingle(double(sumCoordinate) + coordinate);
    sumTension = toSingle(double(sumTension) + tension);
    sumMoment = toSingle(double(sumMoment) + double(tension) * coordinate);
}

float TensionResultant::eccentricity() const {
    if (count <= 0 || equalTensions)
        return 0;
    return toSingle(
        std::fabs(divide(sumCoordinate, double(count)) - divide(sumMoment, sumTension)));
}

float boltCircleMomentTension(float moment, long anchorCount, float circleDiameter) {
    const double leverFeet = double(anchorCount) * circleDiameter / kInchesPerFoot;
    return toSingle(-std::fabs(divide(4.0 * moment, leverFeet)));
}

// ---- The anchors that carry a combination ----

namespace {

// What rounding leaves of exact values: a cross sum this small beside the squared distances is
// nil (a symmetrical layout), and a moment this small beside the loads needs no anchor.
constexpr double kCrossRounding = 1e-6;
constexpr double kMomentRounding = 1e-5;
// Anchors stand at one point within this distance (relative to their coordinates), well above
// what 32-bit coordinates keep of a value typed as 7.88.
constexpr double kPointRounding = 1e-6;
// Anchors stand on one line where their spread across it is small against their spread along
// it: the smaller principal radius of gyration of their positions under 1 % of the larger.
// A line whose direction is within this (of its direction cosines) of an axis runs along it.
constexpr double kLineSpread = 1e-2;
constexpr double kAxisRounding = 1e-3;
// The plate's least energy: the most rounds, the imbalance of the loads left (of the forces
// summed) at which it stands, and the least stiffness (of the largest) against a turn of the
// plate, below which the anchors taking a force cannot make that turn.
constexpr int kEnergyRounds = 200;
constexpr double kEnergyRounding = 1e-11;
constexpr double kEnergyFlat = 1e-10;

} // namespace

LineOfAnchors principalLine(double xx, double zz, double xz, double point) {
    LineOfAnchors line;
    if (std::fabs(xz) <= kCrossRounding * std::sqrt(xx * zz))
        xz = 0;
    const double half = (xx - zz) / 2;
    const double spread = std::hypot(half, xz);
    const double larger = (xx + zz) / 2 + spread;
    const double smaller = (xx + zz) / 2 - spread;
    if (larger <= point) {
        line.kind = LineOfAnchors::Point;
        return line;
    }
    if (smaller > kLineSpread * kLineSpread * larger)
        return line;
    // The direction of the larger spread.
    double vx = xx >= zz ? larger - zz : xz;
    double vz = xx >= zz ? xz : larger - xx;
    const double length = std::hypot(vx, vz);
    vx /= length;
    vz /= length;
    if (std::fabs(vx) < kAxisRounding) {
        vx = 0;
        vz = 1;
    } else if (std::fabs(vz) < kAxisRounding) {
        vx = 1;
        vz = 0;
    } else if (vz < 0) {
        vx = -vx;
        vz = -vz;
    }
    line.kind = LineOfAnchors::Line;
    line.vx = vx;
    line.vz = vz;
    return line;
}

namespace {

// The lever arms of a set of anchors (the sums of their squared distances from its centroid,
// xx and zz, and the cross sum xz) solved for the loads per unit distance b (along X) and c
// (along Z) whose moments are rz = sum f x and rx = sum f z. What the anchors cannot turn about
// (they stand at one point, or on one line) is the part of (rz, rx) across the line: unheldZ
// along X, unheldX along Z.
struct LeverSolution {
    LineOfAnchors line;
    double b = 0;
    double c = 0;
    double unheldZ = 0;
    double unheldX = 0;
};

LeverSolution solveLevers(double xx, double zz, double xz, double rz, double rx, double point) {
    LeverSolution s;
    s.line = principalLine(xx, zz, xz, point);
    if (s.line.kind == LineOfAnchors::Point) {
        s.unheldZ = rz;
        s.unheldX = rx;
        return s;
    }
    if (s.line.kind == LineOfAnchors::Spread) {
        if (std::fabs(xz) <= kCrossRounding * std::sqrt(xx * zz))
            xz = 0; // rows and columns of a grid: each axis on its own
        const double determinant = xx * zz - xz * xz;
        s.b = (rz * zz - xz * rx) / determinant;
        s.c = (xx * rx - xz * rz) / determinant;
        return s;
    }
    // On one line: its direction (vx, vz) carries the moment's part along it, over the sum of
    // the squared distances along it; the part across it is held by no anchor.
    const double vx = s.line.vx, vz = s.line.vz;
    const double alongSum = vx * vx * xx + 2 * vx * vz * xz + vz * vz * zz;
    const double along = rz * vx + rx * vz;
    s.b = along / alongSum * vx;
    s.c = along / alongSum * vz;
    const double across = -rz * vz + rx * vx;
    s.unheldZ = -across * vz;
    s.unheldX = across * vx;
    return s;
}

} // namespace

float CombinationSharing::force(std::size_t i) const {
    return toSingle(double(pure[i]) + dueToMomentX[i] + dueToMomentZ[i]);
}

float CombinationSharing::tolerance() const {
    float largest = 0;
    for (const auto* parts : {&pure, &dueToMomentX, &dueToMomentZ})
        for (const float part : *parts)
            largest = std::max(largest, std::fabs(part));
    return tensionRoundingTolerance(largest);
}

// The linear field of one sharing: an anchor of the set at (x, z) from the group's centroid
// takes share + b (x - setX) + c (z - setZ). Where the set stands on one line or at one point
// (line), the plate may also turn about it without loading the set.
struct LoadSharing::Field {
    bool carried = true;
    bool notCarriedAboutX = false;
    bool notCarriedAboutZ = false;
    bool unheldAboutX = false;
    bool unheldAboutZ = false;
    double share = 0;
    double setX = 0;
    double setZ = 0;
    double b = 0;
    double c = 0;
    LineOfAnchors line;

    // The force the field gives an anchor at (x, z) from the group's centroid.
    double at(double x, double z) const { return share + b * (x - setX) + c * (z - setZ); }
};

// One set of anchors tried: its field and sharing, the anchor set not to resist tension in it
// that the sharing pulls most, and the anchor left out that the plate presses most (npos: none).
struct LoadSharing::Trial {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    Field field;
    CombinationSharing sharing;
    std::size_t mostPulled = npos;
    std::size_t mostPressed = npos;

    // The three conditions: the set carries the loads, presses or leaves unloaded each of its
    // anchors that does not resist tension, and the plate would pull every anchor left out.
    bool holds() const { return field.carried && mostPulled == npos && mostPressed == npos; }
};

LoadSharing::LoadSharing(std::vector<AnchorSupport> anchors) : anchors_(std::move(anchors)) {
    double largest = 1;
    for (const AnchorSupport& a : anchors_) {
        everyAnchorResists_ = everyAnchorResists_ && a.resistsTension;
        anyResists_ = anyResists_ || a.resistsTension;
        centreX_ += a.x;
        centreZ_ += a.z;
        largest = std::max({largest, std::fabs(a.x), std::fabs(a.z)});
    }
    if (!anchors_.empty()) {
        centreX_ /= static_cast<double>(anchors_.size());
        centreZ_ /= static_cast<double>(anchors_.size());
    }
    atPoint_ = kPointRounding * largest;
    const double point = static_cast<double>(anchors_.size()) * atPoint_ * atPoint_;
    const auto sums = [&] {
        groupXX_ = groupZZ_ = groupXZ_ = 0;
        for (const AnchorSupport& a : anchors_) {
            const double x = a.x - centreX_, z = a.z - centreZ_;
            groupXX_ += x * x;
            groupZZ_ += z * z;
            groupXZ_ += x * z;
        }
    };
    sums();
    groupLine_ = principalLine(groupXX_, groupZZ_, groupXZ_, point);
    // Anchors on one line (or at one point) stand where they are along it: the few thousandths
    // of an inch that typed digits leave across it are no lever arm.
    if (groupLine_.kind != LineOfAnchors::Spread) {
        for (AnchorSupport& a : anchors_) {
            const double along = (a.x - centreX_) * groupLine_.vx + (a.z - centreZ_) * groupLine_.vz;
            a.x = centreX_ + along * groupLine_.vx;
            a.z = centreZ_ + along * groupLine_.vz;
        }
        sums();
    }
    reach_ = atPoint_;
    for (const AnchorSupport& a : anchors_)
        reach_ = std::max(reach_, std::hypot(a.x - centreX_, a.z - centreZ_));
}

LoadSharing::Field LoadSharing::solve(const std::vector<char>& inSet, double axial, double momentX,
                                      double momentZ) const {
    Field f;
    double count = 0;
    for (std::size_t i = 0; i < anchors_.size(); ++i)
        if (inSet[i]) {
            count += 1;
            f.setX += anchors_[i].x - centreX_;
            f.setZ += anchors_[i].z - centreZ_;
        }
    if (count == 0) {
        f.carried = axial == 0 && momentX == 0 && momentZ == 0;
        f.notCarriedAboutX = f.notCarriedAboutZ = !f.carried;
        f.line.kind = LineOfAnchors::Point;
        return f;
    }
    f.setX /= count;
    f.setZ /= count;
    double xx = 0, zz = 0, xz = 0;
    for (std::size_t i = 0; i < anchors_.size(); ++i)
        if (inSet[i]) {
            const double x = anchors_[i].x - centreX_ - f.setX;
            const double z = anchors_[i].z - centreZ_ - f.setZ;
            xx += x * x;
            zz += z * z;
            xz += x * z;
        }
    f.share = axial / count;
    const double noise = kMomentRounding * (12 * (std::fabs(momentX) + std::fabs(momentZ)) +
                                            std::fabs(axial) * reach_);
    // The moments (kip-in) about the centroid of the anchors of the set, the axial load's
    // included: the loads act at the group's centroid.
    const double rz = 12 * momentZ - axial * f.setX;
    const double rx = 12 * momentX - axial * f.setZ;
    const LeverSolution s = solveLevers(xx, zz, xz, rz, rx, count * atPoint_ * atPoint_);
    f.b = s.b;
    f.c = s.c;
    f.line = s.line;
    // Anchors all on one line across a moment have no lever arm about it: the moment's part is
    // 0, for the group and for any set of its anchors. Any other moment the set cannot turn
    // about falls where no anchor carries it.
    const LeverSolution whole =
        solveLevers(groupXX_, groupZZ_, groupXZ_, 12 * momentZ, 12 * momentX,
                    static_cast<double>(anchors_.size()) * atPoint_ * atPoint_);
    const double leftZ = s.unheldZ - whole.unheldZ;
    const double leftX = s.unheldX - whole.unheldX;
    f.unheldAboutZ = std::fabs(whole.unheldZ) > noise;
    f.unheldAboutX = std::fabs(whole.unheldX) > noise;
    if (std::fabs(leftZ) > noise || std::fabs(leftX) > noise) {
        f.carried = false;
        f.notCarriedAboutZ = std::fabs(leftZ) > noise;
        f.notCarriedAboutX = std::fabs(leftX) > noise;
    }
    return f;
}

CombinationSharing LoadSharing::sharingOf(const Field& field,
                                          const std::vector<char>& inSet) const {
    const std::size_t n = anchors_.size();
    CombinationSharing s(n);
    s.unheldAboutX = field.unheldAboutX;
    s.unheldAboutZ = field.unheldAboutZ;
    if (groupLine_.kind == LineOfAnchors::Line && groupLine_.vx != 0 && groupLine_.vz != 0) {
        s.slantedLine = true;
        s.lineDegrees = toSingle(std::atan2(groupLine_.vz, groupLine_.vx) * 180 / std::numbers::pi);
    }
    const float share = toSingle(field.share);
    for (std::size_t i = 0; i < n; ++i) {
        if (!inSet[i])
            continue;
        s.pure[i] = share;
        s.dueToMomentZ[i] = toSingle(field.b * (anchors_[i].x - centreX_ - field.setX));
        s.dueToMomentX[i] = toSingle(field.c * (anchors_[i].z - centreZ_ - field.setZ));
    }
    return s;
}

std::size_t LoadSharing::mostPressed(const Field& field, const std::vector<char>& inSet,
                                     double tolerance) const {
    std::size_t most = Trial::npos;
    double largest = tolerance;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        const double pressed = field.at(anchors_[i].x - centreX_, anchors_[i].z - centreZ_);
        if (!inSet[i] && pressed > largest) {
            largest = pressed;
            most = i;
        }
    }
    if (most == Trial::npos || field.line.kind == LineOfAnchors::Spread)
        return most;
    return canTurnOff(field, inSet, tolerance) ? Trial::npos : most;
}

// A set on one line or at one point leaves the plate free to turn about it: whether some turn
// leaves every anchor out of the set unpressed (the set's forces stay as they are).
bool LoadSharing::canTurnOff(const Field& field, const std::vector<char>& inSet,
                             double tolerance) const {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    std::vector<double> angles;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        if (inSet[i])
            continue;
        const double x = anchors_[i].x - centreX_ - field.setX;
        const double z = anchors_[i].z - centreZ_ - field.setZ;
        const double room = tolerance - field.at(anchors_[i].x - centreX_, anchors_[i].z - centreZ_);
        if (field.line.kind == LineOfAnchors::Point) {
            if (std::hypot(x, z) <= atPoint_)
                return false;
            angles.push_back(std::atan2(z, x));
            continue;
        }
        // room >= t d, d the distance across the line.
        const double d = -x * field.line.vz + z * field.line.vx;
        if (std::fabs(d) <= atPoint_) {
            if (room < 0)
                return false;
        } else if (d > 0) {
            high = std::min(high, room / d);
        } else {
            low = std::max(low, room / d);
        }
    }
    if (field.line.kind != LineOfAnchors::Point)
        return low <= high;
    // At one point: every anchor left out within one open half-plane about it.
    std::sort(angles.begin(), angles.end());
    double gap = angles.empty() ? 2 * std::numbers::pi : angles.front() + 2 * std::numbers::pi - angles.back();
    for (std::size_t k = 1; k < angles.size(); ++k)
        gap = std::max(gap, angles[k] - angles[k - 1]);
    return gap > std::numbers::pi;
}

LoadSharing::Trial LoadSharing::trial(const std::vector<char>& inSet, double axial,
                                      double momentX, double momentZ) const {
    Trial t;
    t.field = solve(inSet, axial, momentX, momentZ);
    t.sharing = sharingOf(t.field, inSet);
    for (std::size_t i = 0; i < anchors_.size(); ++i)
        t.sharing.leftOut[i] = !inSet[i];
    if (!t.field.carried)
        return t;
    const float tolerance = t.sharing.tolerance();
    float worst = -tolerance;
    for (std::size_t i = 0; i < anchors_.size(); ++i)
        if (inSet[i] && !anchors_[i].resistsTension && t.sharing.force(i) < worst) {
            worst = t.sharing.force(i);
            t.mostPulled = i;
        }
    t.mostPressed = mostPressed(t.field, inSet, tolerance);
    return t;
}

CombinationSharing LoadSharing::share(float axial, float momentX, float momentZ) const {
    const std::vector<char> every(anchors_.size(), 1);
    return settle(sharingOf(solve(every, axial, momentX, momentZ), every), axial, momentX, momentZ);
}

CombinationSharing LoadSharing::settle(CombinationSharing overEveryAnchor, float axial,
                                       float momentX, float momentZ) const {
    const std::size_t n = anchors_.size();
    if (everyAnchorResists_ || n == 0)
        return overEveryAnchor;
    // Whether an anchor is pulled is the plate's statics over every anchor: where they pull none
    // that does not resist tension, the sharing over every anchor stands, whatever it hands such
    // an anchor.
    const std::vector<char> every(n, 1);
    const Trial whole = trial(every, axial, momentX, momentZ);
    if (whole.holds())
        return overEveryAnchor;
    if (std::optional<CombinationSharing> found = settleAtOnce(every, axial, momentX, momentZ))
        return *found;
    // The plate's least energy gives the set exactly; the forces are that set's sharing.
    if (const std::optional<std::vector<char>> least = leastEnergySet(axial, momentX, momentZ)) {
        const Trial t = trial(*least, axial, momentX, momentZ);
        if (t.holds())
            return t.sharing;
        // Anchors within rounding of unloaded, or a set that stands on one line by the 1 %
        // rule: a few rounds from there.
        if (std::optional<CombinationSharing> found =
                settleAtOnce(*least, axial, momentX, momentZ))
            return *found;
    }
    return notCarried(whole, axial, momentX, momentZ);
}

// Rounds that leave out every anchor of the set that the sharing pulls and take back every one
// left out that the plate presses, all at once, until the set stays: the set that holds, or none
// where the rounds do not settle or meet a set that cannot carry the loads.
std::optional<CombinationSharing> LoadSharing::settleAtOnce(std::vector<char> inSet, double axial,
                                                            double momentX,
                                                            double momentZ) const {
    for (int round = 0; round < kRoundsAtOnce; ++round) {
        const Trial t = trial(inSet, axial, momentX, momentZ);
        if (!t.field.carried)
            return std::nullopt;
        if (t.holds())
            return t.sharing;
        const float tolerance = t.sharing.tolerance();
        std::vector<char> next = inSet;
        for (std::size_t i = 0; i < anchors_.size(); ++i) {
            if (anchors_[i].resistsTension)
                continue;
            if (inSet[i])
                next[i] = !isAnchorTension(t.sharing.force(i), tolerance);
            else
                next[i] = t.field.at(anchors_[i].x - centreX_, anchors_[i].z - centreZ_) > tolerance;
        }
        if (next == inSet)
            return std::nullopt;
        inSet = std::move(next);
    }
    return std::nullopt;
}

namespace {

// The eigenvalues and unit eigenvectors (columns of v) of a symmetric 3 x 3 matrix, by Jacobi
// rotations.
void symmetricEigen(double a[3][3], double value[3], double v[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v[i][j] = i == j ? 1 : 0;
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        const double diagonal = a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2];
        if (off <= 1e-30 * diagonal || off == 0)
            break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0)
                    continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t = (theta >= 0 ? 1 : -1) /
                                 (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int k = 0; k < 3; ++k) {
                    const double kp = a[k][p], kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double pk = a[p][k], qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
                for (int k = 0; k < 3; ++k) {
                    const double kp = v[k][p], kq = v[k][q];
                    v[k][p] = c * kp - s * kq;
                    v[k][q] = s * kp + c * kq;
                }
            }
    }
    for (int i = 0; i < 3; ++i)
        value[i] = a[i][i];
}

} // namespace

namespace {

// The plate settles by w at the group's centroid and turns by p and q (per unit of the anchors'
// reach along X and Z): an anchor at (x, z) moves d = w + p x + q z (into the concrete positive)
// and, a spring of unit stiffness, takes d, or max(d, 0) where it does not resist tension. The
// plate's answer is the least of the energy sum of d^2 / 2 (of max(d, 0) for those) less the
// work of the loads, convex in (w, p, q).
class PlateEnergy {
public:
    // How a step along a direction ended: the plate moved to the least of the energy along it,
    // stands (no step lowers the energy), or the energy falls without end.
    enum class Search { Moved, Stands, Unbounded };

    // load: the axial load and the moments' parts per unit of reach (w, p, q's work).
    PlateEnergy(const std::vector<AnchorSupport>& anchors, double centreX, double centreZ,
                double reach, const double (&load)[3]);

    // Nothing to carry: the plate stands where it is.
    bool unloaded() const { return scale_ == 0; }
    // The direction of the next step, false where the loads are balanced. The first step takes
    // every anchor as it would over the whole group.
    bool stepDirection(bool first, double (&step)[3]) const;
    // The exact least of the energy along the step, and the plate moved there.
    Search moveAlong(const double (&step)[3]);
    // The anchors that take a force where the plate stands.
    std::vector<char> takingForce() const;

private:
    // The energy's slope along a step where the plate stands, its rise, and the points where an
    // anchor that does not resist tension passes d = 0, in the order of the step's length t.
    struct Slope {
        double slope = 0;
        double rise = 0;
        double motion = 0;
        double from = 0;
        std::vector<std::pair<double, std::size_t>> passes;
    };

    double force(std::size_t i, double moved) const {
        return anchors_[i].resistsTension ? moved : std::max(moved, 0.0);
    }
    double assemble(bool first, double (&h)[3][3], double (&g)[3]) const;
    Slope slopeAlong(const double (&step)[3]);
    double acrossPasses(Slope& line) const;

    const std::vector<AnchorSupport>& anchors_;
    double load_[3];
    double scale_;
    std::vector<double> x_, z_, d_, s_;
    double u_[3] = {0, 0, 0};
};

PlateEnergy::PlateEnergy(const std::vector<AnchorSupport>& anchors, double centreX,
                         double centreZ, double reach, const double (&load)[3])
    : anchors_(anchors), load_{load[0], load[1], load[2]},
      scale_(std::fabs(load[0]) + std::fabs(load[1]) + std::fabs(load[2])), x_(anchors.size()),
      z_(anchors.size()), d_(anchors.size(), 0.0), s_(anchors.size()) {
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        x_[i] = (anchors[i].x - centreX) / reach;
        z_[i] = (anchors[i].z - centreZ) / reach;
    }
}

// The energy's second derivatives h over the anchors taking a force and its gradient g (which
// starts as the loads' part); returns the forces summed, which scale what rounding leaves.
double PlateEnergy::assemble(bool first, double (&h)[3][3], double (&g)[3]) const {
    double carriedForce = scale_;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        const double a[3] = {1, x_[i], z_[i]};
        const double f = force(i, d_[i]);
        carriedForce += std::fabs(f);
        if (first || anchors_[i].resistsTension || d_[i] > 0)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    h[r][c] += a[r] * a[c];
        for (int r = 0; r < 3; ++r)
            g[r] += f * a[r];
    }
    return carriedForce;
}

bool PlateEnergy::stepDirection(bool first, double (&step)[3]) const {
    double h[3][3] = {}, g[3] = {-load_[0], -load_[1], -load_[2]};
    const double residue = kEnergyRounding * assemble(first, h, g);
    if (std::fabs(g[0]) + std::fabs(g[1]) + std::fabs(g[2]) <= residue)
        return false;
    double value[3], v[3][3];
    symmetricEigen(h, value, v);
    const double largest = std::max({value[0], value[1], value[2], 0.0});
    // Where the anchors that take a force cannot turn the plate (a line, a point, or none), the
    // energy falls along that turn as far as it presses no other anchor: go along it. Else the
    // Newton step.
    double nullPart[3] = {0, 0, 0};
    double nullSize = 0;
    std::fill(step, step + 3, 0.0);
    for (int k = 0; k < 3; ++k) {
        const double along = g[0] * v[0][k] + g[1] * v[1][k] + g[2] * v[2][k];
        if (value[k] <= kEnergyFlat * largest) {
            for (int r = 0; r < 3; ++r)
                nullPart[r] -= along * v[r][k];
            nullSize += std::fabs(along);
        } else {
            for (int r = 0; r < 3; ++r)
                step[r] -= along / value[k] * v[r][k];
        }
    }
    if (nullSize > residue)
        std::copy(nullPart, nullPart + 3, step);
    return true;
}

// The energy's slope along the step, piecewise linear in t, rises by s_i^2 over each anchor
// taking a force; an anchor that does not resist tension starts or stops taking one where it
// passes d = 0.
PlateEnergy::Slope PlateEnergy::slopeAlong(const double (&step)[3]) {
    Slope line;
    line.slope = -(load_[0] * step[0] + load_[1] * step[1] + load_[2] * step[2]);
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        s_[i] = step[0] + step[1] * x_[i] + step[2] * z_[i];
        line.motion += s_[i] * s_[i];
        const bool taking =
            anchors_[i].resistsTension || d_[i] > 0 || (d_[i] == 0 && s_[i] > 0);
        if (taking) {
            line.slope += d_[i] * s_[i];
            line.rise += s_[i] * s_[i];
        }
        if (!anchors_[i].resistsTension && s_[i] != 0 && -d_[i] / s_[i] > 0)
            line.passes.push_back({-d_[i] / s_[i], i});
    }
    return line;
}

// The exact line search: from pass to pass while the slope stays negative. Returns the step's
// length where the slope reaches 0, or infinity past every pass (the slope and rise beyond the
// last one left in line).
double PlateEnergy::acrossPasses(Slope& line) const {
    std::sort(line.passes.begin(), line.passes.end());
    for (const auto& [at, i] : line.passes) {
        if (line.rise > 0 && line.from - line.slope / line.rise <= at)
            return line.from - line.slope / line.rise;
        // Up to the anchor's pass, then it starts (s > 0) or stops (s < 0) taking a force.
        line.slope += line.rise * (at - line.from);
        line.from = at;
        const double moved = d_[i] + at * s_[i];
        if (s_[i] > 0) {
            line.slope += moved * s_[i];
            line.rise += s_[i] * s_[i];
        } else {
            line.slope -= moved * s_[i];
            line.rise -= s_[i] * s_[i];
        }
        if (line.slope >= 0)
            return at;
    }
    return std::numeric_limits<double>::infinity();
}

PlateEnergy::Search PlateEnergy::moveAlong(const double (&step)[3]) {
    Slope line = slopeAlong(step);
    if (line.slope >= 0)
        return Search::Stands; // no step lowers the energy any more
    double t = acrossPasses(line);
    if (std::isinf(t)) {
        // Past every pass: the energy falls without end where nothing rises against it.
        if (line.rise <= kEnergyFlat * line.motion ||
            !std::isfinite(line.from - line.slope / line.rise))
            return Search::Unbounded;
        t = line.from - line.slope / line.rise;
    }
    for (int r = 0; r < 3; ++r)
        u_[r] += t * step[r];
    for (std::size_t i = 0; i < anchors_.size(); ++i)
        d_[i] = u_[0] + u_[1] * x_[i] + u_[2] * z_[i];
    return Search::Moved;
}

std::vector<char> PlateEnergy::takingForce() const {
    std::vector<char> inSet(anchors_.size(), 1);
    for (std::size_t i = 0; i < anchors_.size(); ++i)
        inSet[i] = anchors_[i].resistsTension || d_[i] > 0;
    return inSet;
}

} // namespace

// The plate's least energy (PlateEnergy): Newton steps over the anchors that take a force, each
// followed by the least of the energy along the step (a few rounds, each in proportion to the
// anchors). Where the energy falls without end along a direction that presses no anchor, the
// loads do work that no anchor resists: no set carries them.
std::optional<std::vector<char>> LoadSharing::leastEnergySet(double axial, double momentX,
                                                             double momentZ) const {
    const std::size_t n = anchors_.size();
    // The moments no anchor of the group can take (all on one line, or at one point) stay out.
    const LeverSolution whole =
        solveLevers(groupXX_, groupZZ_, groupXZ_, 12 * momentZ, 12 * momentX,
                    static_cast<double>(n) * atPoint_ * atPoint_);
    const double load[3] = {axial, (12 * momentZ - whole.unheldZ) / reach_,
                            (12 * momentX - whole.unheldX) / reach_};
    PlateEnergy plate(anchors_, centreX_, centreZ_, reach_, load);
    if (plate.unloaded())
        return std::nullopt;
    for (int round = 0; round < kEnergyRounds; ++round) {
        double step[3];
        if (!plate.stepDirection(round == 0, step))
            break;
        const PlateEnergy::Search search = plate.moveAlong(step);
        if (search == PlateEnergy::Search::Stands)
            break;
        if (search == PlateEnergy::Search::Unbounded)
            return std::nullopt;
    }
    return plate.takingForce();
}

CombinationSharing LoadSharing::notCarried(const Trial& whole, float axial, float momentX,
                                           float momentZ) const {
    // No set carries the loads: the plate's statics over every anchor, the anchors set not to
    // resist tension that it pulls named, and the moments the anchors left cannot turn about.
    CombinationSharing s = whole.sharing;
    const float tolerance = s.tolerance();
    std::vector<char> rest(anchors_.size(), 1);
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        s.leftOut[i] = !anchors_[i].resistsTension && isAnchorTension(s.force(i), tolerance);
        rest[i] = !s.leftOut[i];
    }
    const Field left = solve(rest, axial, momentX, momentZ);
    s.carried = false;
    s.notCarriedAboutX = left.carried ? momentX != 0 : left.notCarriedAboutX;
    s.notCarriedAboutZ = left.carried ? momentZ != 0 : left.notCarriedAboutZ;
    s.noAnchorResists = !anyResists_;
    return s;
}

} // namespace grendolt
