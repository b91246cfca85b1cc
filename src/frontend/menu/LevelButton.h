#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/Declarations.h"

namespace hx {

/// The parts of one button of the pack dialog, which the menu fills in. The story button has only a title.
class LevelButton : public Component {
public:
    /// The mark of a finished level.
    Ref<SceneObject> check;
    /// The marks of the end piece and the hidden piece, for an unfinished level and then for a finished one.
    std::array<Ref<SceneObject>, 4> gems;
    Ref<ui::Text> title;
    /// Its pictures once its level is finished.
    std::string buttonUsed;
    std::string buttonUsedPressed;

    void read(const Data& data) override;
    /// Called by the menu, which fills the dialog before it is first shown.
    void findParts();
};

}  // namespace hx
