#include "engine/run/load_distribution.h"

#include "engine/model/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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
// How far from a line (relative to the anchors' coordinates) anchors still stand on it: well
// above what 32-bit coordinates keep of a value typed as 7.88, well below any real offset.
constexpr double kLineRounding = 1e-6;

// The lever arms of a set of anchors (the sums of their squared distances from its centroid,
// xx and zz, and the cross sum xz) solved for the loads per unit distance b (along X) and c
// (along Z) whose moments are rz = sum f x and rx = sum f z. What the anchors cannot turn about
// (they stand at one point, or on one line) is the part of (rz, rx) along the direction
// (ux, uz) of no lever arm: unheldZ along X, unheldX along Z.
struct LeverSolution {
    double b = 0;
    double c = 0;
    double unheldZ = 0;
    double unheldX = 0;
};

LeverSolution solveLevers(double xx, double zz, double xz, double rz, double rx, double line) {
    LeverSolution s;
    const bool alongX = xx > line, alongZ = zz > line;
    if (std::fabs(xz) <= kCrossRounding * std::sqrt(xx * zz) || !alongX || !alongZ) {
        // Axes independent of one another (rows and columns of a grid, or anchors on a line
        // along an axis or at one point).
        if (alongX)
            s.b = rz / xx;
        else
            s.unheldZ = rz;
        if (alongZ)
            s.c = rx / zz;
        else
            s.unheldX = rx;
        return s;
    }
    const double half = (xx - zz) / 2;
    const double spread = std::sqrt(half * half + xz * xz);
    const double larger = (xx + zz) / 2 + spread;
    const double smaller = (xx + zz) / 2 - spread;
    if (smaller > line) {
        const double determinant = xx * zz - xz * xz;
        s.b = (rz * zz - xz * rx) / determinant;
        s.c = (xx * rx - xz * rz) / determinant;
        return s;
    }
    // On one line across both axes: the direction of the line (vx, vz) carries the moment's
    // part along it; the part across it is held by no anchor.
    double vx = xz, vz = larger - xx;
    if (std::fabs(half) > 0 && std::fabs(larger - zz) > std::fabs(vz)) {
        vx = larger - zz;
        vz = xz;
    }
    const double length = std::hypot(vx, vz);
    vx /= length;
    vz /= length;
    const double along = rz * vx + rx * vz;
    s.b = along / larger * vx;
    s.c = along / larger * vz;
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
// takes share + b (x - setX) + c (z - setZ).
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
};

LoadSharing::LoadSharing(std::vector<AnchorSupport> anchors) : anchors_(std::move(anchors)) {
    bool anyResists = false;
    double largest = 1;
    for (const AnchorSupport& a : anchors_) {
        everyAnchorResists_ = everyAnchorResists_ && a.resistsTension;
        anyResists = anyResists || a.resistsTension;
        centreX_ += a.x;
        centreZ_ += a.z;
        largest = std::max({largest, std::fabs(a.x), std::fabs(a.z)});
    }
    // No anchor marked to resist tension: all of them take it.
    if (!anyResists) {
        everyAnchorResists_ = true;
        for (AnchorSupport& a : anchors_)
            a.resistsTension = true;
    }
    if (!anchors_.empty()) {
        centreX_ /= static_cast<double>(anchors_.size());
        centreZ_ /= static_cast<double>(anchors_.size());
    }
    onLine_ = kLineRounding * largest;
    reach_ = onLine_;
    for (const AnchorSupport& a : anchors_) {
        const double x = a.x - centreX_, z = a.z - centreZ_;
        reach_ = std::max(reach_, std::hypot(x, z));
        groupXX_ += x * x;
        groupZZ_ += z * z;
        groupXZ_ += x * z;
    }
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
        f.carried = false;
        f.notCarriedAboutX = f.notCarriedAboutZ = true;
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
    const double line = count * onLine_ * onLine_;
    const double noise = kMomentRounding * (12 * (std::fabs(momentX) + std::fabs(momentZ)) +
                                            std::fabs(axial) * reach_);
    // The moments (kip-in) about the centroid of the anchors of the set, the axial load's
    // included: the loads act at the group's centroid.
    const double rz = 12 * momentZ - axial * f.setX;
    const double rx = 12 * momentX - axial * f.setZ;
    const LeverSolution s = solveLevers(xx, zz, xz, rz, rx, line);
    f.b = s.b;
    f.c = s.c;
    // Anchors all on one line across a moment have no lever arm about it: the moment's part is
    // 0, for the group and for any set of its anchors. Any other moment the set cannot turn
    // about falls where no anchor carries it.
    const LeverSolution whole =
        solveLevers(groupXX_, groupZZ_, groupXZ_, 12 * momentZ, 12 * momentX,
                    static_cast<double>(anchors_.size()) * onLine_ * onLine_);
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

CombinationSharing LoadSharing::share(float axial, float momentX, float momentZ) const {
    const std::vector<char> every(anchors_.size(), 1);
    return settle(sharingOf(solve(every, axial, momentX, momentZ), every), axial, momentX, momentZ);
}

CombinationSharing LoadSharing::settle(CombinationSharing current, float axial, float momentX,
                                       float momentZ) const {
    const std::size_t n = anchors_.size();
    if (everyAnchorResists_ || n == 0)
        return current;
    std::vector<char> inSet(n, 1);
    std::optional<Field> field;
    // Each round leaves out the anchors pulled, or takes back those pressed; a few rounds settle
    // any real layout. Anchors are taken back in the first n + 2 rounds only, so that a layout
    // that would turn forever ends, after n rounds at most, with none pulled that does not
    // resist tension.
    const std::size_t rounds = 2 * n + 4;
    const std::size_t takingBack = n + 2;
    for (std::size_t round = 0; round < rounds; ++round) {
        const float tolerance = current.tolerance();
        std::vector<char> pulled(n, 0);
        bool anyPulled = false;
        for (std::size_t i = 0; i < n; ++i)
            if (inSet[i] && !anchors_[i].resistsTension &&
                isAnchorTension(current.force(i), tolerance)) {
                pulled[i] = 1;
                anyPulled = true;
            }
        if (!anyPulled) {
            // An anchor left out that the sharing now presses takes its part again.
            bool anyBack = false;
            if (field && round < takingBack)
                for (std::size_t i = 0; i < n; ++i) {
                    if (inSet[i])
                        continue;
                    const double pressed = field->share +
                                           field->b * (anchors_[i].x - centreX_ - field->setX) +
                                           field->c * (anchors_[i].z - centreZ_ - field->setZ);
                    if (pressed > tolerance) {
                        inSet[i] = 1;
                        anyBack = true;
                    }
                }
            if (!anyBack)
                return current;
        } else {
            for (std::size_t i = 0; i < n; ++i)
                if (pulled[i])
                    inSet[i] = 0;
        }
        const Field next = solve(inSet, axial, momentX, momentZ);
        if (!next.carried) {
            // The tension falls where no anchor can carry it: the combination as the last
            // sharing gave it, the anchors it pulled named.
            current.carried = false;
            current.notCarriedAboutX = next.notCarriedAboutX;
            current.notCarriedAboutZ = next.notCarriedAboutZ;
            current.leftOut = pulled;
            return current;
        }
        field = next;
        current = sharingOf(next, inSet);
        for (std::size_t i = 0; i < n; ++i)
            current.leftOut[i] = !inSet[i];
    }
    return current;
}

} // namespace grendolt
