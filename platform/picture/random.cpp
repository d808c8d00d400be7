// The program's uniform random generator: a fixed-seed Mersenne twister by default.

#include "platform/picture/random.h"

#include <cstdint>
#include <random>

namespace platform {

namespace {

class DefaultSource : public RandomSource {
public:
    float next() override {
        // The top 24 bits give every float of the form k / 2^24, so 1 is never reached.
        constexpr float scale = 1.0f / 16777216.0f;
        return static_cast<float>(engine_() >> 8) * scale;
    }

private:
    std::mt19937 engine_; // default seed: the same sequence on every start
};

std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<DefaultSource>();
    return source;
}

} // namespace

float Rnd() {
    return current()->next();
}

std::unique_ptr<RandomSource> replaceRandomSource(std::unique_ptr<RandomSource> source) {
    auto previous = std::move(current());
    current() = source ? std::move(source) : std::make_unique<DefaultSource>();
    return previous;
}

} // namespace platform
