#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Offers the recorded solution of the puzzle in view, and leaves only its back button up while that plays.
class hintAdScreen : public Component {
public:
    void onAwake() override;
    void onEnable() override;

    /// Without a recording the page stays up, and says so.
    void PlayHint();
    /// Stops a running hint and closes the screen.
    void Back();

private:
    void showPage(bool shown);
    void showUnavailable(bool shown);

    Ref<SceneObject> selectionScreen;
    Ref<SceneObject> hintScreen;
    Ref<SceneObject> background;
    Ref<SceneObject> title;
    Ref<SceneObject> optionsButton;
    Ref<SceneObject> hintsScreenDiamondsButton;
    Ref<SceneObject> hintsScreenNotesButton;
};

}  // namespace hx
