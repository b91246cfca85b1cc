#pragma once

#include <span>

#include "framework/walkthrough/Recording.h"

namespace hx {

class SceneObject;

/// Shows an object as it was `time` seconds into a recording. It rests on each key until one sample before the next.
void poseFromRecording(SceneObject& object, const ObjectDataCompressed& keys, float time);

/// The camera glides over the whole gap between two keys, unless they lie so far apart as to be a cut.
void poseCameraFromRecording(SceneObject& camera, std::span<const CameraDataCompressed> keys, float time);

}  // namespace hx
