// The concrete and reinforcement option rules: the default modulus of elasticity in each unit
// system, and the unit in which the stored yield strength is shown.

#include "app/design/concrete_options.h"

#include <gtest/gtest.h>

using kelvarin::design::defaultElasticModulus;
using kelvarin::design::yieldPsiPerShownUnit;

TEST(ConcreteOptions, DefaultModulusInEachUnitSystem) {
    struct Case {
        std::int16_t units;
        double strength, unitWeight, modulus;
        const char* working;
    } cases[] = {
        // 33 x 150^1.5 x sqrt(3000) = 3320560.94659, three decimals.
        {0, 3000, 150, 3320560.947, "English psi, pcf"},
        // w' = float(2403 / 16.01846) = 150.014420, f' = float(210 x 14.22334391) = 2986.9021;
        // 33 w'^1.5 sqrt(f') / 14.22334391 = 232981.92634 (in double throughout 232981.934).
        {1, 210, 2403, 232981.926, "Metric kg/sq cm, kg/cu m"},
        // w' = float(23.6 x 6.365879821) = 150.234756, f' = float(20 x 145.0377439) =
        // 2900.7549; 33 w'^1.5 sqrt(f') x 0.006894757 = 22565.45248 (in double 22565.454).
        {2, 20, 23.6, 22565.452, "SI MPa, kN/cu m"},
    };
    for (const Case& c : cases) {
        const auto modulus = defaultElasticModulus(c.units, c.strength, c.unitWeight);
        ASSERT_TRUE(modulus.has_value()) << c.working;
        EXPECT_NEAR(*modulus, c.modulus, 1e-6) << c.working;
    }
    EXPECT_FALSE(defaultElasticModulus(3, 3000, 150).has_value());
}

TEST(ConcreteOptions, YieldStrengthIsStoredInPsi) {
    EXPECT_DOUBLE_EQ(yieldPsiPerShownUnit(0), 1000);        // ksi
    EXPECT_DOUBLE_EQ(yieldPsiPerShownUnit(1), 14.22334391); // kg/sq cm
    EXPECT_DOUBLE_EQ(yieldPsiPerShownUnit(2), 145.0377439); // MPa
    EXPECT_DOUBLE_EQ(yieldPsiPerShownUnit(3), 1);
}
