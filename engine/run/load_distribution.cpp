#include "engine/run/load_distribution.h"

#include "engine/model/arithmetic.h"

#include <cmath>

namespace grendolt {

namespace {
constexpr double kInchesPerFoot = 12.0;
}

float momentAxialLoad(float coordinate, float distanceSquareSum, float moment) {
    const double magnitude =
        std::fabs(divide(coordinate, distanceSquareSum) * moment) * kInchesPerFoot;
    const bool positive = (moment > 0 && coordinate >= 0) || (moment <= 0 && coordinate <= 0);
    return toSingle(positive ? magnitude : -magnitude);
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

} // namespace grendolt
