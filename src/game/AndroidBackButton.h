#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace hx {

/// Lets the back key press the button of its object, whenever a finger could.
class AndroidBackButton : public Component {
public:
    /// The key is ignored while this object is shown. May be null.
    Ref<SceneObject> parent;

    /// Whether this frame's press of the back key is meant for a button, and so for nobody else.
    static bool claimsPress();

    void read(const Data& data) override;
    void onAwake() override;
    void onUpdate() override;

private:
    static bool isPressTaken();
    bool wantsPress() const;

    /// The button that took the latest press, and when: the screen that it uncovers must not take that press too.
    static inline Ref<AndroidBackButton> lastPressed;
    static inline int64_t lastPressFrame = 0;

    std::string parentName;
};

}  // namespace hx
