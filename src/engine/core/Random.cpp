/*
 * Draws every kind of random value from `next`, which advances the one 64-bit state, so equal
 * seeds and equal calls give equal results.
 */
#include "engine/core/Random.h"

namespace hx {

constinit Random Random::rules{1};
constinit Random Random::effects{2};

// SplitMix64. The standard library's distributions differ between implementations, which would break replays.
uint32_t Random::next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float Random::value() {
    // A float holds 24 bits exactly, so the top 24 of a draw divide without an earlier rounding,
    // and all ones give exactly 1.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(next() >> 8) / largest;
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The high half of the product scales the draw to the span: a draw of 2^31 with 0 and 6 gives
    // 3. Subtracting in 64 bits keeps a wide span from overflowing.
    return min + static_cast<int>(uint64_t{next()} * static_cast<uint64_t>(int64_t{max} - min) >> 32);
}

Vec3 Random::onUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even height gives an even spread.
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 2 * pi);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    // Volume grows with the cube of the radius; without the cube root, points would crowd at the
    // centre.
    return direction * std::cbrt(value());
}

Quat Random::rotation() {
    const float share = value();
    const float first = range(0.0f, 2 * pi);
    const float second = range(0.0f, 2 * pi);
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

}  // namespace hx
