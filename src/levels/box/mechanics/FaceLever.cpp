#include "levels/box/mechanics/FaceLever.h"

namespace hx {

void FaceLever::process(bool locked) {
    Element* lever = setup.lever;
    Element* first = setup.tiles.front();
    if (locked) lock(lever);
    dragLinear(lever);
    if (isUpdate()) {
        const bool back = isAtStart(lever) && isAtEnd(first);
        if (back || (isAtEnd(lever) && isAtStart(first))) {
            // The finger that pulled it through lets go, so that one pull turns the tiles once.
            lever->focused = false;
            for (Element* tile : setup.tiles) play(tile, {.speed = setup.turnSpeed, .target = back ? 0 : 1});
        }
    }
    const bool frontUp = isAtStart(first);
    for (Element* label : setup.frontLabels) label->visible = frontUp;
    for (Element* label : setup.backLabels) label->visible = !frontUp;
}

}  // namespace hx
