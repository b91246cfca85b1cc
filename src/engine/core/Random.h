#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace hx {

/// A seedable source of random numbers that gives the same sequence on every machine.
class Random {
public:
    /// For everything that can change the course of a game.
    static Random rules;
    /// For what is only seen or heard, so that it never disturbs the rules.
    static Random effects;

    explicit constexpr Random(uint64_t seed = 1) : state_(seed) {}

    uint32_t next();
    /// In [0, 1].
    float value();
    /// In [min, max].
    float range(float min, float max);
    /// In [min, max); min when that is empty.
    int range(int min, int max);
    /// In [0, count).
    int index(size_t count) { return range(0, static_cast<int>(count)); }
    Vec3 onUnitSphere();
    Vec3 insideUnitSphere();
    Quat rotation();

private:
    uint64_t state_;
};

}  // namespace hx
