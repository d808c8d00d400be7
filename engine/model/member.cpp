#include "engine/model/member.h"

#include "engine/model/arithmetic.h"
#include "platform/text/text.h"

#include <exception>

namespace grendolt {

namespace {

// A computed member whose value does not fit keeps its previous value; the others still follow.
template <class Compute> void storeIfComputable(float& target, Compute compute) {
    try {
        target = toSingle(compute());
    } catch (const std::exception&) {
    }
}

// Octagon of width w across flats: area 0.828 w^2; the radius used is 1.03 w / 2.
constexpr double kOctagonAreaFactor = 0.828;
constexpr double kOctagonRadiusFactor = 1.03;

} // namespace

void cGeometry::setLength(float value) {
    length_ = value;
    ComputeArea();
}

void cGeometry::setShape(cvShape value) {
    shape_ = value;
    ComputeArea();
}

void cGeometry::setWidth(float value) {
    width_ = value;
    ComputeArea();
}

void cGeometry::ComputeArea() {
    const double width = width_;
    switch (shape_) {
    case cvShape::Rectangular:
        storeIfComputable(area_, [&] { return static_cast<double>(length_) * width; });
        radius_ = 0;
        break;
    case cvShape::Circular:
        storeIfComputable(area_, [&] { return kPi * width * width / 4; });
        storeIfComputable(radius_, [&] { return width / 2; });
        length_ = width_;
        break;
    case cvShape::Octagonal:
        storeIfComputable(area_, [&] { return kOctagonAreaFactor * width * width; });
        storeIfComputable(radius_, [&] { return kOctagonRadiusFactor * width / 2; });
        length_ = width_;
        break;
    default:
        break;
    }
}

float cConcrete::LightWeightConcreteModFactor() const {
    if (lightWeightFactor_ > 0.0f && lightWeightFactor_ <= 1.0f)
        return lightWeightFactor_;
    return 1.0f;
}

void cConcrete::setLightWeightConcreteModFactor(float value) {
    lightWeightFactor_ = (value > 0.0f && value <= 1.0f) ? value : 1.0f;
}

float concreteStrengthLimit(cvInstallMethod method) {
    return method == cvInstallMethod::PostInstalled ? 8000.0f : 10000.0f;
}

std::string cConcrete::CompressiveStrengthLimitNote() const {
    if (!(EnteredCompressiveStrength > CompressiveStrength))
        return {};
    return "f'c limited to " + platform::floatText(CompressiveStrength) +
           " psi by ACI 318 D.3.5 (" + platform::floatText(EnteredCompressiveStrength) +
           " psi entered)";
}

} // namespace grendolt
