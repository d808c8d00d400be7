// The program's one random generator: values in [0, 1), the same sequence from every start,
// and a source of the test's own put in its place.

#include "platform/picture/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Fixed : public platform::RandomSource {
public:
    explicit Fixed(std::vector<float> values) : values_(std::move(values)) {}
    float next() override { return values_[i_++ % values_.size()]; }

private:
    std::vector<float> values_;
    size_t i_ = 0;
};

std::vector<float> draw(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i)
        out.push_back(platform::Rnd());
    return out;
}

} // namespace

TEST(PictureRandom, SameSequenceFromEveryStartInUnitInterval) {
    platform::replaceRandomSource(nullptr);
    auto first = draw(1000);
    platform::replaceRandomSource(nullptr);
    EXPECT_EQ(draw(1000), first);
    double sum = 0;
    for (float v : first) {
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
    }
    // A uniform mean of 1000 draws lies within 0.05 of 0.5 (standard error 0.009).
    EXPECT_NEAR(sum / first.size(), 0.5, 0.05);
    // Each call continues the sequence.
    EXPECT_NE(first[0], first[1]);
}

TEST(PictureRandom, InjectedSourceIsUsedAndHandedBack) {
    auto previous =
        platform::replaceRandomSource(std::make_unique<Fixed>(std::vector<float>{0.25f, 0.75f}));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(draw(3), (std::vector<float>{0.25f, 0.75f, 0.25f}));
    auto mine = platform::replaceRandomSource(std::move(previous));
    EXPECT_EQ(mine->next(), 0.75f);
}
