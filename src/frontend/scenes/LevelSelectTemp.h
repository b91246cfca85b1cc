#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace hx {

/// The developers' list of all scenes: a copy of the object "LevelButton" for each but the first.
class LevelSelectTemp : public Component {
public:
    static constexpr std::string_view sceneName = "SceneList";

    static void BackToMenu();

    void onAwake() override;
};

}  // namespace hx
