#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Lists the achievements, earned or not, over whatever scene is running.
class AchievementsScreen : public Component {
public:
    /// Does nothing while it is open already.
    static void open();
    /// Still true during the step in which it is closed, so that one press of the back key closes one screen.
    static bool isOpen() { return shown != nullptr; }

    void onAwake() override;
    void close();

private:
    static inline Ref<SceneObject> shown;
};

}  // namespace hx
