#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hx {

namespace ui {
class Group;
class Text;
}  // namespace ui

/// Shows the notices that are due, one at a time, as a ticket over the scene that goes by itself or at a tap. A notice
/// that a change of scene cut short is shown again in the next one.
class NoticeBoard : public Component {
public:
    static constexpr float fadeSeconds = 0.35f;
    /// Long enough to read three lines twice over.
    static constexpr float holdSeconds = 9;

    void onAwake() override;
    void onUpdate() override;
    /// The player has read it.
    void dismiss();

private:
    void show(bool shown);

    Ref<SceneObject> notice;
    Ref<ui::Group> group;
    Ref<ui::Text> text;
    float shownFor = -1;
};

}  // namespace hx
