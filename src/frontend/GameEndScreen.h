#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Stands for the moment after the clown's jump. It asks nothing: once switched on, it resumes play and goes away.
class GameEndScreen : public Component {
public:
    void onAwake() override;
    void onEnable() override;

private:
    Ref<SceneObject> selectionScreen;
    Ref<SceneObject> backButton;
};

}  // namespace hx
