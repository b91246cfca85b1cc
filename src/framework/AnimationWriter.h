#pragma once

#include "engine/core/Bytes.h"
#include "framework/AnimationFile.h"

namespace hx {

/// The keyframe file that AnimationSystem reads. Depends on nothing else of the framework, for the bake tool's sake.
Bytes writeAnimation(const AnimationFile& file);

}  // namespace hx
