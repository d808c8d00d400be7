// The member inputs: plan area and radius of cGeometry by shape, and the lightweight factor rule of
// cConcrete.

#include "engine/model/member.h"

#include <gtest/gtest.h>

#include <limits>

namespace grendolt {
namespace {

TEST(Geometry, NewMemberReadsZero) {
    cGeometry g;
    EXPECT_EQ(g.Shape(), cvShape::Rectangular);
    EXPECT_EQ(g.Area(), 0);
    EXPECT_EQ(g.Radius(), 0);
    EXPECT_EQ(g.Length(), 0);
    EXPECT_EQ(g.Width(), 0);
    EXPECT_EQ(g.Height, 0);
}

TEST(Geometry, AreaAndRadiusFollowTheLastWrite) {
    cGeometry rectangle;
    rectangle.setWidth(24);
    rectangle.setLength(30);
    EXPECT_EQ(rectangle.Area(), 720); // 24 x 30
    EXPECT_EQ(rectangle.Radius(), 0);

    // Circle of diameter 12: area 3.14159 x 144 / 4 = 36 x 3.14159; a Length written afterwards is
    // replaced by the Width at once.
    cGeometry circle;
    circle.setShape(cvShape::Circular);
    circle.setWidth(12);
    circle.setLength(20);
    EXPECT_EQ(circle.Length(), 12);
    EXPECT_FLOAT_EQ(circle.Area(), static_cast<float>(36 * static_cast<double>(3.14159f)));
    EXPECT_EQ(circle.Radius(), 6);

    // Octagon 10 across flats: area 0.828 x 100 = 82.8, radius 1.03 x 10 / 2 = 5.15.
    cGeometry octagon;
    octagon.setShape(cvShape::Octagonal);
    octagon.setWidth(10);
    EXPECT_FLOAT_EQ(octagon.Area(), 82.8f);
    EXPECT_FLOAT_EQ(octagon.Radius(), 5.15f);
    EXPECT_EQ(octagon.Length(), 10);

    // The order of the writes does not matter: Shape last still computes.
    cGeometry late;
    late.setWidth(12);
    late.setShape(cvShape::Circular);
    EXPECT_EQ(late.Radius(), 6);
}

TEST(Geometry, OtherShapeAndDirectRadius) {
    cGeometry g;
    g.setWidth(10);
    g.setLength(8);
    g.setShape(cvShape::Other);
    g.setRadius(3);
    g.setWidth(50);
    g.setLength(40);
    EXPECT_EQ(g.Area(), 80); // from the rectangular writes before the shape changed
    EXPECT_EQ(g.Radius(), 3);
    EXPECT_EQ(g.Length(), 40);

    // A direct Radius holds until the next write of Length, Width or Shape.
    g.setShape(cvShape::Circular);
    g.setRadius(7);
    EXPECT_EQ(g.Radius(), 7);
    g.setWidth(10);
    EXPECT_EQ(g.Radius(), 5);
}

TEST(Geometry, AreaThatDoesNotFitKeepsItsValue) {
    cGeometry g;
    g.setWidth(4);
    g.setLength(5);
    g.setWidth(std::numeric_limits<float>::max());
    EXPECT_EQ(g.Area(), 20);
    EXPECT_EQ(g.Width(), std::numeric_limits<float>::max());
    g.setShape(cvShape::Circular);
    EXPECT_EQ(g.Area(), 20);
    EXPECT_EQ(g.Radius(), std::numeric_limits<float>::max() / 2);
}

TEST(Concrete, LightweightFactorStaysWithinZeroAndOne) {
    cConcrete fresh;
    EXPECT_EQ(fresh.LightWeightConcreteModFactor(), 1);
    const std::vector<std::pair<float, float>> writes = {
        {0, 1},         {-0.5f, 1}, {1.2f, 1},
        {0.75f, 0.75f}, {1, 1},     {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto& [written, read] : writes) {
        cConcrete c;
        c.setLightWeightConcreteModFactor(written);
        EXPECT_EQ(c.LightWeightConcreteModFactor(), read) << written;
    }
}

} // namespace
} // namespace grendolt
