#include "engine/run/load_distribution.h"

#include "engine/model/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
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
    // Whether an anchor is pulled is the plate's statics over every anchor: where they pull
    // none that does not resist tension, the sharing over every anchor stands, unless it hands
    // such an anchor a moment's tension beyond its share of the axial load.
    std::vector<char> inSet(n, 1);
    Trial t = trial(inSet, axial, momentX, momentZ);
    const float tolerance = overEveryAnchor.tolerance();
    bool momentTension = false;
    for (std::size_t i = 0; i < n; ++i)
        momentTension = momentTension || (!anchors_[i].resistsTension &&
                                          isAnchorTension(overEveryAnchor.dueToMomentX[i] +
                                                              overEveryAnchor.dueToMomentZ[i],
                                                          tolerance));
    if (t.holds())
        return momentTension ? t.sharing : overEveryAnchor;
    if (std::optional<CombinationSharing> found = settleAtOnce(inSet, axial, momentX, momentZ))
        return *found;
    const Trial whole = t;
    // Leave out one anchor at a time, the one pulled most; take back one left out that the
    // plate presses. A set met again, or one that cannot carry the loads, ends these rounds.
    std::set<std::vector<char>> seen{inSet};
    for (std::size_t round = 0; round < 4 * n + 8 && t.field.carried; ++round) {
        if (t.mostPulled != Trial::npos)
            inSet[t.mostPulled] = 0;
        else if (t.mostPressed != Trial::npos)
            inSet[t.mostPressed] = 1;
        else
            return t.sharing;
        if (!seen.insert(inSet).second)
            break;
        t = trial(inSet, axial, momentX, momentZ);
    }
    if (std::optional<CombinationSharing> found = tryEverySet(axial, momentX, momentZ))
        return *found;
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

std::optional<CombinationSharing> LoadSharing::tryEverySet(float axial, float momentX,
                                                           float momentZ) const {
    std::vector<std::size_t> unticked;
    for (std::size_t i = 0; i < anchors_.size(); ++i)
        if (!anchors_[i].resistsTension)
            unticked.push_back(i);
    if (unticked.size() > kSetsTriedInTurn)
        return std::nullopt;
    std::vector<char> inSet(anchors_.size(), 1);
    for (std::size_t mask = 0; mask < (std::size_t{1} << unticked.size()); ++mask) {
        for (std::size_t k = 0; k < unticked.size(); ++k)
            inSet[unticked[k]] = static_cast<char>((mask >> k) & 1);
        const Trial t = trial(inSet, axial, momentX, momentZ);
        if (t.holds())
            return t.sharing;
    }
    return std::nullopt;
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
