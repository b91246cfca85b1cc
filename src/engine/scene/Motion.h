#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Pose.h"

namespace hx {

class Data;
class SceneObject;

/// Keyframes for some descendants of an object, which the bake tool makes from `time` and `moves`.
struct Motion {
    struct Keyframe {
        float time = 0;
        Pose pose;
    };
    struct Track {
        std::string path;  ///< As for SceneObject::findDescendant; "." is the object itself.
        std::vector<Keyframe> keyframes;

        Pose sample(float time) const;
        SceneObject* findTarget(SceneObject& owner) const;
    };

    float duration = 1;
    std::vector<Track> tracks;

    void read(const Data& data);
};

}  // namespace hx
