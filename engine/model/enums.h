#pragma once
// The enumerations the engine shares with the program and the report. Each is a 32-bit integer
// enumeration: a caller may store any value, and the procedures that branch on them say what a
// value outside the members does.

#include <cstdint>

namespace grendolt {

enum class cvShape : std::int32_t { Rectangular = 0, Circular = 1, Octagonal = 2, Other = 3 };

enum class cvInstallMethod : std::int32_t { CastIn = 0, PostInstalled = 1 };

enum class cvAnchorType : std::int32_t {
    HeadedBolt = 0,
    HeadedStud = 1,
    HookedBolt = 2,
    PostInstalledMechanical = 3,
    PostInstalledBonded = 4
};

enum class cvTensionShearLoadType : std::int32_t { Tension = 0, Shear = 1 };

// Declared for the program; no member of the engine is of this type (cAnchor::SteelType is text).
enum class cvAnchorSteelType : std::int32_t { Ductile = 0, Brittle = 1 };

enum class cvFailureModeType : std::int32_t {
    Steel = 0,
    ConcreteBreakout = 1,
    Pullout = 2,
    SidefaceBlowout = 3,
    Pryout = 4
};

enum class cvConditionType : std::int32_t { ConditionA = 0, ConditionB = 1 };

enum class cvPostInstalledCategoryType : std::int32_t {
    Category1 = 1,
    Category2 = 2,
    Category3 = 3
};

enum class cvBondInstallConditionType : std::int32_t {
    PhiFactorForConcreteWaterCondition = 1,
    KapaFactorForConcreteWaterCondition = 2
};

// Where the critical edge distance cac for splitting (D.5.2.7) that a run took comes from: the
// product's value, the person's, the product's multiplier times hef, ACI 318's 2.5 hef of a
// member too thin for the bond to develop, 1.5 hef of a thick one with hef at most 8 da, or
// hef^2 / (48 da) + 1.33 hef of a deeper embedment; 4 hef where the product gives none.
enum class cvCacBasis : std::int32_t {
    None = 0,
    Product = 1,
    User = 2,
    Multiplier = 3,
    ThinMember = 4,
    ShallowEmbedment = 5,
    DeepEmbedment = 6,
    FourHef = 7
};

} // namespace grendolt
