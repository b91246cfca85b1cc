/*
 * Shared helpers without state of their own: they read the box's progress and camera, or write to
 * the elements they are given. The list and group forms apply the single form to each entry.
 */
#include "levels/box/mechanics/Mechanic.h"

#include "boxgame/BoxSides.h"

namespace hx {

bool Mechanic::isFinished(int puzzle) {
    // The number is used directly as an index, so a caller with no puzzle must not ask.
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
    // There must be at least as many leaders as followers; extra leaders are ignored.
    for (size_t i = 0; i < followers.size(); ++i) followers[i]->current = leaders[i]->current;
}

void Mechanic::glow(const ButtonGroup& group) {
    glow(group.lights);
}

void Mechanic::glow(std::span<const ButtonGroup> groups) {
    for (const ButtonGroup& group : groups) glow(group);
}

void Mechanic::follow(const ButtonGroup& group) {
    for (Element* light : group.lights) light->current = group.button->current;
}

void Mechanic::follow(std::span<const ButtonGroup> groups) {
    for (const ButtonGroup& group : groups) follow(group);
}

ElementList Mechanic::buttonsOf(std::span<const ButtonGroup> groups) {
    ElementList buttons;
    for (const ButtonGroup& group : groups) buttons.push_back(group.button);
    return buttons;
}

bool Mechanic::spring(Element* button, float speed, bool takes) {
    const bool sent = takes && pressed(button);
    if (sent) play(button, {.speed = speed});
    // Independent of `takes`, so a button that is already in still comes out after presses are
    // refused.
    if (isAtEnd(button)) play(button, {.speed = speed, .target = 0});
    return sent;
}

}  // namespace hx
