#pragma once

#include "framework/Element.h"
#include "game/GestureType.h"

namespace hx {

/// Teaches a spell, once in a play, when the camera has arrived in the close-up where it is first needed.
class NewSpellNotice {
public:
    NewSpellNotice(Element* camera, GestureType spell) : camera(camera), spell(spell) {}

    void process();

private:
    Ref<Element> camera;
    GestureType spell;
    bool showedSpellLearned = false;
};

}  // namespace hx
