#include "levels/box/mechanics/Mechanic.h"

#include "boxgame/BoxSides.h"

namespace hx {

bool Mechanic::isFinished(int puzzle) {
    return BoxSides::puzzleFinished[puzzle];
}

bool Mechanic::isInView(const Element* sideCamera) {
    return BoxSides::currentCamera == sideCamera;
}

void Mechanic::lock(const ElementList& controls) {
    for (Element* control : controls) lock(control);
}

void Mechanic::glow(const ElementList& parts, float factor) {
    for (Element* part : parts) part->animateMaterialTo = factor;
}

void Mechanic::follow(const ElementList& followers, const ElementList& leaders) {
    for (size_t i = 0; i < followers.size(); ++i) followers[i]->current = leaders[i]->current;
}

}  // namespace hx
