#pragma once
// The concrete member that holds the anchors: its plan shape and dimensions (cGeometry), its
// concrete and the code edition in force (cConcrete), and its own reinforcement, carried for the
// report (cReinforcement). Lengths in inches, areas in square inches, f'c in psi, the bar yield
// strength in ksi.

#include "engine/model/enums.h"

#include <cstdint>
#include <string>

namespace grendolt {

// The code edition texts; rules per edition compare cConcrete::AnchorDesignCode with them
// exactly, case and spacing included.
inline constexpr const char* kAci318Edition2002 = "ACI 318 - 2002";
inline constexpr const char* kAci318Edition2005 = "ACI 318 - 2005";
inline constexpr const char* kAci318Edition2008 = "ACI 318 - 2008";

class cGeometry {
public:
    // Plan area, computed from Shape, Width and Length.
    float Area() const { return area_; }
    // Member thickness ha along the anchor axis.
    float Height = 0;
    float Length() const { return length_; }
    void setLength(float value);
    // Radius of a circular member, or the radius used for an octagonal one; computed on every
    // write of Length, Width or Shape, and a direct write holds only until then.
    float Radius() const { return radius_; }
    void setRadius(float value) { radius_ = value; }
    cvShape Shape() const { return shape_; }
    void setShape(cvShape value);
    // Dimension along X: the diameter of a circular member, across flats of an octagonal one.
    float Width() const { return width_; }
    void setWidth(float value);
    // A plan point kept with the member; stored only.
    float X = 0;
    float Z = 0;
    float BoltCircleDiameter = 0;

private:
    void ComputeArea();

    float area_ = 0;
    float length_ = 0;
    float radius_ = 0;
    cvShape shape_ = cvShape::Rectangular;
    float width_ = 0;
};

// ACI 318 D.3.5: the f'c of the anchor calculations is at most 10,000 psi for cast-in anchors and
// 8,000 psi for post-installed ones.
float concreteStrengthLimit(cvInstallMethod method);

class cConcrete {
public:
    // Lightweight-concrete factor lambda, kept within (0, 1]: any other value, the 0 of a new
    // object and a value that is not a number included, reads as 1.
    float LightWeightConcreteModFactor() const;
    void setLightWeightConcreteModFactor(float value);
    std::string AnchorDesignCode;
    // The f'c the anchor equations use (psi).
    float CompressiveStrength = 0;
    // The f'c entered for the member (psi); above CompressiveStrength when the design limits it.
    float EnteredCompressiveStrength = 0;
    // The line the result pages and the reports print when f'c was limited; empty otherwise.
    std::string CompressiveStrengthLimitNote() const;
    float ModulusOfElasticity = 0;
    // As the program enters it; stored and reported only.
    float UnitWeight = 0;

private:
    float lightWeightFactor_ = 0;
};

class cReinforcement {
public:
    bool EnableReinfParameters = false;
    std::int32_t BarsCircular = 0;
    std::int32_t BarsInZFace = 0;
    std::int32_t BarsInXFace = 0;
    float ClearCoverTop = 0;
    float ClearCoverSideFace = 0;
    std::int32_t TieBarSize = 0;
    // Spelled as the program and the report have always named it.
    std::int32_t LogitudinalBarSize = 0;
    float ModulusOfElasticity = 0;
    float UnitWeight = 0;
    float YieldStrength = 0;
};

} // namespace grendolt
