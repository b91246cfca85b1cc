#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Data.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Pose.h"

namespace hx {

/// A compiled scene or template, as the bake tool writes it and the game reads it.
struct SceneFile {
    static constexpr int noParent = -1;

    enum class ColliderKind : uint8_t { None, Box, Mesh };

    struct ColliderShape {
        ColliderKind kind = ColliderKind::None;
        bool enabled = true;
        Vec3 center{0};
        Vec3 size{1};
    };

    /// A component by its registered name.
    struct Attachment {
        std::string name;
        Data settings;
    };

    struct Object {
        std::string name;
        int parent = noParent;  ///< An index into `objects`, below the object's own.
        bool active = true;
        Pose pose;
        std::shared_ptr<const Mesh> mesh;  ///< One that objects share is stored once.
        Data material;
        ColliderShape collider;
        std::vector<Attachment> components;
        std::vector<Attachment> scripts;
    };

    std::vector<Object> objects;

    Bytes write() const;
    /// Throws FormatError.
    static SceneFile read(ByteSpan bytes);
};

}  // namespace hx
