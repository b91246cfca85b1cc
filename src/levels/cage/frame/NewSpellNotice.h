#pragma once

#include "framework/Element.h"
#include "framework/GestureType.h"

namespace hx {

namespace ui {
class Group;
}

/// Teaches a spell, once in a play, when the camera has arrived in the close-up where it is first needed. After that a
/// ghostly hand carries the wand to the target there, for as long as the target waits for it. With `opened`, the notice
/// also waits for that part to have reached its end (a box that shows the target).
class NewSpellNotice {
public:
    NewSpellNotice(Element* camera, GestureType spell, Element* target, Element* opened = nullptr);

    void process();

private:
    void announce();
    bool isWandAwaited() const;
    void moveGhost();

    Ref<Element> camera;
    GestureType spell;
    Ref<Element> target;
    Ref<Element> opened;
    Ref<ui::Group> ghost;
    float ghostProgress = 0;
    bool showedSpellLearned = false;
};

}  // namespace hx
