#pragma once

// Space is left-handed with y up and z forward. Angles are in degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace hx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as the identity. Its constructor takes w first.
using Mat4 = glm::mat4;
using Color = glm::vec4;  ///< Red, green and blue as they are displayed (sRGB), and alpha.

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
inline constexpr Vec3 left{-1, 0, 0}, down{0, -1, 0}, back{0, 0, -1};
}  // namespace axis

/// The colour 0xRRGGBB.
constexpr Color rgb(uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// 1 for zero too.
constexpr float sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
/// Clamps `t` to 0..1, and lands exactly on `to`.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * std::max(t, 0.0f);
}
float inverseLerp(float from, float to, float value);
float smoothStep(float t);
/// `value` wrapped into 0..length.
float repeat(float value, float length);
float pingPong(float value, float length);
/// The shortest way from one angle to another, in -180..180.
float deltaAngle(float from, float to);
/// Halves go to the even neighbour.
int roundToInt(float value);

/// Moves by at most `step`, and lands exactly on the target.
float moveTowards(float current, float target, float step);
Vec2 moveTowards(Vec2 current, Vec2 target, float step);
Vec3 moveTowards(Vec3 current, Vec3 target, float step);

/// One game step of a critically damped approach that never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = infinity);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed = infinity);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed = infinity);

/// Zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
bool isZero(Vec3 vector);
Vec3 project(Vec3 vector, Vec3 onto);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
/// 0 when either vector has no direction.
float angleBetween(Vec3 a, Vec3 b);
/// Positive when cross(from, to) points along `around`.
float signedAngle(Vec3 from, Vec3 to, Vec3 around);
/// Positive counter-clockwise.
float signedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat euler(Vec3 angles);
inline Quat euler(float x, float y, float z) {
    return euler({x, y, z});
}
/// The inverse of euler, each angle in 0..360.
Vec3 eulerAngles(Quat rotation);
Quat angleAxis(float angle, Vec3 around);
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
float angleBetween(Quat a, Quat b);
/// Normalised linear interpolation along the shorter arc; clamps `t`.
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat current, Quat target, float step);

/// Scales, then rotates, then translates.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace hx
