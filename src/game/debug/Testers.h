#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Declarations.h"

namespace hx {

/// Lets a developer try the renderer's settings on a device. Its screen is the part `qualityTester`.
class QualityTester : public Component {
public:
    Ref<SceneObject> optionsPanel;
    Ref<ui::Text> fpsText;
    Ref<ui::Text> aaText;
    Ref<ui::Text> texText;
    Ref<ui::Text> shText;
    float fpsMeasurePeriod = 0.5f;
    int currentFps = 0;

    void toggleOptionsPanel();
    void setAaTo(int level);
    /// Each level halves the size of the pictures.
    void setTexTo(int level);
    /// 0 off, 1 hard, anything else soft.
    void setShadowsTo(int level);
    // Post-processing has no settings of its own here.
    void togglePost() { refresh(); }
    void setPostAaTo(int) { refresh(); }
    void togglePostBloom() { refresh(); }
    void togglePostLut() { refresh(); }
    void togglePostVignette() { refresh(); }

    void read(const Data& data) override;
    void onAwake() override;
    void onUpdate() override;

private:
    void refresh();

    int fpsAccumulator = 0;
    double fpsNextPeriod = 0;
};

/// Switches groups of scenery off and on, to see what each costs. Its settings list each group's objects by name.
class PerformanceTester : public Component {
public:
    static constexpr std::array groupNames{"birds", "particles", "leafs", "swings", "terrain"};

    std::array<std::vector<Ref<SceneObject>>, groupNames.size()> gameObjects;

    void Toggle(int num);

    void read(const Data& data) override;
    void onStart() override;

private:
    std::array<std::vector<std::string>, groupNames.size()> members;
};

}  // namespace hx
