#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hx {

class Collider;

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Under the puzzle root: while a chosen collider is inside this object's trigger volume (its own collider), darkens
/// the screen with a cover and a text, and tells the controller to ignore touches on the scene.
class ColliderScreenBlocker : public Component {
public:
    /// The cover's opacity at its fullest.
    static constexpr float coverAlpha = 0.66f;

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

    bool isBlocking() const { return fadeTimer != 0; }
    void setBlockerGraphicsAlpha(float alpha);
    /// The physics of one step: whether the trigger collider is inside the volume.
    void checkTriggerVolume();

    /// Seconds to fade the cover fully in or out; more than 0.
    float fadeTime = 0.5f;
    Ref<ui::Image> screenCover;
    Ref<ui::Text> screenCoverText;
    Ref<Collider> triggerCollider;
    float fadeTimer = 0;
    bool isTriggerColliderInside = false;

private:
    std::string coverPath, textPath, triggerPath;
};

}  // namespace hx
