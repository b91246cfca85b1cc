#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Mirrors two of the controller's values for a debugger.
class DebugLog : public Component {
public:
    int lastCurrentLevel = -1;
    int lastCurrentPuzzle = -1;

    void onUpdate() override;
};

/// Marks an object as part of the developers' tools.
class DebugFeatures : public Component {};

}  // namespace hx
