#include "levels/cage/frame/CageSteps.h"

namespace hx {

void registerZoomAreas(std::initializer_list<std::pair<Element*, Element*>> views) {
    for (const auto& [area, camera] : views) LevelBase::registerZoomArea(area, camera);
}

void setAreas(const ElementList& parts, const ElementList& areas) {
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->area = areas.at(i);
}

void setUsable(const ElementList& parts, bool usable) {
    for (Element* part : parts) part->usable = usable;
}

void hideAll(const ElementList& parts) {
    for (Element* part : parts) LevelBase::setVisible(part, false, false);
}

void playAll(const ElementList& parts, const PlayOptions& options) {
    for (Element* part : parts) LevelBase::play(part, options);
}

void revealBehind(const Element* door, Element* part) {
    if (LevelBase::isAtEnd(door, 0.5f)) part->usable = true;
}

bool takeBehind(const Element* door, Element* pickup, Element* item) {
    revealBehind(door, pickup);
    return LevelBase::checkTakeItem(pickup, item);
}

bool placeItem(const Element* item, Element* place, Element* placed) {
    if (!LevelBase::checkItemPlaced(item, place)) return false;
    place->usable = false;
    LevelBase::setVisible(placed, true);
    return true;
}

bool castSpell(const Element* wand, Element* target, GestureType spell) {
    LevelBase::updateWandTarget(wand, target);
    if (!LevelBase::checkSpell(target, spell)) return false;
    LevelBase::clearWandTarget();
    return true;
}

int firstUndone(std::initializer_list<bool> stages) {
    return static_cast<int>(std::ranges::find(stages, false) - stages.begin());
}

}  // namespace hx
