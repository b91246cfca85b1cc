#pragma once

#include "engine/math/Math.h"

namespace hx {

// Vectors and quaternions stand in a stream as records of named floats. `getObjectData` hands each member to
// `info(name, value)` to be written; `setObjectData` has `info` fill each in.

struct Vector2SerializationSurrogate {
    static constexpr const char* TYPE_NAME = "Vector2";

    static void setObjectData(Vec2& vector, auto& info) {
        info("x", vector.x);
        info("y", vector.y);
    }
    static void getObjectData(Vec2 vector, auto& info) { setObjectData(vector, info); }
};

struct Vector3SerializationSurrogate {
    static constexpr const char* TYPE_NAME = "Vector3";

    static void setObjectData(Vec3& vector, auto& info) {
        info("x", vector.x);
        info("y", vector.y);
        info("z", vector.z);
    }
    static void getObjectData(Vec3 vector, auto& info) { setObjectData(vector, info); }
};

struct QuaternionSerializationSurrogate {
    static constexpr const char* TYPE_NAME = "Quaternion";

    static void setObjectData(Quat& rotation, auto& info) {
        info("w", rotation.w);
        info("x", rotation.x);
        info("y", rotation.y);
        info("z", rotation.z);
    }
    static void getObjectData(Quat rotation, auto& info) { setObjectData(rotation, info); }
};

/// Picks the surrogate of a value.
struct SurrogateSelector {
    Vector2SerializationSurrogate surrogateFor(const Vec2&) const { return {}; }
    Vector3SerializationSurrogate surrogateFor(const Vec3&) const { return {}; }
    QuaternionSerializationSurrogate surrogateFor(const Quat&) const { return {}; }
};

inline SurrogateSelector surrogateForVectorsQuaternions() {
    return {};
}

}  // namespace hx
