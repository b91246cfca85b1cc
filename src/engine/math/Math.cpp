/*
 * Supplies the scalar, vector and rotation helpers that the rest of the engine's maths builds on.
 * Angles go in and come out in degrees. The vector overloads share templates, and one shortest
 * length decides throughout when a vector has no direction, so that degenerate input gives a
 * defined fallback instead of a NaN. Damping advances by the fixed game step, not by measured
 * time.
 */
#include "engine/math/Math.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class Vector>
Vector approach(Vector current, Vector target, float step) {
    const float gap = distance(current, target);
    // The test for 0 matters when `step` is negative, which moves away from the target: without
    // it, equal points would divide by zero.
    return gap == 0 || gap <= step ? target : current + (target - current) / gap * step;
}

// Moves one step along the exact solution of a critically damped spring. The caller keeps
// `velocity` between calls and calls once per game step, since the time step is fixed.
template <class T>
T damp(T current, T target, T& velocity, float smoothTime, float maxSpeed) {
    // Keeps `frequency` finite for a smooth time of 0.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * Time::deltaTime);
    T offset = current - target;
    // Limits speed by pretending that the target is nearer: at most 5 away for a speed of 10 and a
    // time of 0.5. Below, `current - offset` is that nearer target.
    if (const float gap = length(offset); gap > maxSpeed * smoothTime) offset *= maxSpeed * smoothTime / gap;
    const T push = (velocity + frequency * offset) * Time::deltaTime;
    velocity = (velocity - frequency * push) * decay;
    const T result = current - offset + (offset + push) * decay;
    // Not past the true target yet. Otherwise the value lands on it and the speed is dropped, so
    // it does not swing around it.
    if (dot(target - current, result - target) <= 0) return result;
    velocity = T(0);
    return target;
}

template <class Vector>
Vector direction(Vector vector) {
    const float size = length(vector);
    return size > shortestDirection ? vector / size : Vector(0);
}

}  // namespace

float inverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float smoothStep(float t) {
    return glm::smoothstep(0.0f, 1.0f, t);
}

float repeat(float value, float length) {
    // Rounding down wraps negatives upwards, so -30 with a length of 360 gives 330. The clamp
    // catches rounding errors; `length` itself can still come out for a tiny negative value.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float pingPong(float value, float length) {
    // Rises and falls over twice the length: 5 with a length of 3 gives 1.
    return length - std::abs(repeat(value, 2 * length) - length);
}

float deltaAngle(float from, float to) {
    // The shorter way round: from 350 to 10 is 20, and from 10 to 350 is 340, so -20.
    const float delta = repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

int roundToInt(float value) {
    // Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

float moveTowards(float current, float target, float step) {
    return std::abs(target - current) <= step ? target : current + sign(target - current) * step;
}

Vec2 moveTowards(Vec2 current, Vec2 target, float step) {
    return approach(current, target, step);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float step) {
    return approach(current, target, step);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return damp(current, target, velocity, smoothTime, maxSpeed);
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed) {
    return damp(current, target, velocity, smoothTime, maxSpeed);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed) {
    return damp(current, target, velocity, smoothTime, maxSpeed);
}

Vec2 normalized(Vec2 vector) {
    return direction(vector);
}

Vec3 normalized(Vec3 vector) {
    return direction(vector);
}

bool isZero(Vec3 vector) {
    return dot(vector, vector) < shortestDirection * shortestDirection;
}

Vec3 project(Vec3 vector, Vec3 onto) {
    // Dividing by the squared length lets `onto` have any length.
    return isZero(onto) ? Vec3(0) : onto * dot(vector, onto) / dot(onto, onto);
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - project(vector, normal);
}

float angleBetween(Vec3 a, Vec3 b) {
    // The lengths cancel in atan2, which stays accurate near 0 and 180 degrees, where an arc
    // cosine does not.
    return isZero(a) || isZero(b) ? 0 : degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 around) {
    return angleBetween(from, to) * sign(dot(around, cross(from, to)));
}

float signedAngle(Vec2 from, Vec2 to) {
    return signedAngle(Vec3(from, 0), Vec3(to, 0), axis::forward);
}

Quat euler(Vec3 angles) {
    // The product applies from right to left: z, then x, then y. `eulerAngles` undoes exactly this
    // order.
    return angleAxis(angles.y, axis::up) * angleAxis(angles.x, axis::right) * angleAxis(angles.z, axis::forward);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, y and z turn about the same line. The z angle is then set to 0
    // and y takes the whole turn.
    const bool vertical = level < 1e-4f;
    const Vec3 angles =
        degrees(Vec3(std::atan2(-m[2].y, level), vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                     vertical ? 0 : std::atan2(m[0].y, m[1].y)));
    return {repeat(angles.x, 360), repeat(angles.y, 360), repeat(angles.z, 360)};
}

Quat angleAxis(float angle, Vec3 around) {
    return isZero(around) ? Quat() : glm::angleAxis(radians(angle), normalized(around));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (isZero(forward)) return {};
    forward = normalized(forward);
    // With `up` along `forward` there is no sideways direction, so an axis that is clearly not
    // parallel stands in.
    if (isZero(cross(up, forward))) up = std::abs(forward.z) < 0.9f ? axis::forward : axis::up;
    const Vec3 right = normalized(cross(up, forward));
    // The up column is computed anew, because the given `up` need not be at right angles to
    // `forward`.
    return glm::quat_cast(glm::mat3(right, cross(forward, right), forward));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
    // most 180 degrees. The conjugate is the inverse only for unit quaternions.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    // Flipping the sign of `to` when the two point apart takes the shorter way. The blend cuts
    // across the arc, so it must be normalised.
    return glm::normalize(from * (1 - t) + to * (t * sign(dot(from, to))));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat rotateTowards(Quat current, Quat target, float step) {
    const float gap = angleBetween(current, target);
    // The qualified name keeps glm's own `slerp` out of the overload choice.
    return gap <= step ? target : hx::slerp(current, target, step / gap);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the rotation's columns means that scale applies first, then rotation, then position.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace hx
