#pragma once

#include "engine/scene/Component.h"
#include "game/Declarations.h"

namespace hx {

/// Keeps the sound icons and the quality text below its object as the settings are.
class OptionsScreen : public Component {
public:
    Ref<ui::Text> SoundIcon;
    Ref<ui::Text> MusicIcon;
    Ref<ui::Text> qualityText;

    void onAwake() override;
    void onUpdate() override;
    /// So that the first frame on show is right too.
    void onEnable() override { onUpdate(); }
};

}  // namespace hx
