#pragma once
// The program's one uniform random generator (the speckles of concrete in the result sketches).
// It is never reseeded: every start of the program begins the same sequence and each call
// continues it. Tests put a source of their own in its place.

#include <memory>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next value, uniform in [0, 1).
    virtual float next() = 0;
};

// The next value of the program's generator, in [0, 1).
float Rnd();

// Puts a source in place of the current one and hands the old one back; a null source puts a
// fresh generator back at the start of its sequence.
std::unique_ptr<RandomSource> replaceRandomSource(std::unique_ptr<RandomSource> source);

} // namespace platform
