/*
 * Turns finger movement into page positions: begin() and drag() follow the finger, end() picks the
 * page, and snap() glides there, starting from the velocity the drag has summed up.
 */
#include "frontend/PageDrag.h"

#include "engine/core/Screen.h"
#include "framework/Audio.h"

namespace hx {
namespace {

constexpr float turningChange = 0.01f;
constexpr float snapTime = 0.125f;

}  // namespace

// Rounds to the closest page: 0.3 in a row of 5 gives 0.3 * 4 + 0.5 = 1.7, so page 1.
int PageDrag::nearestPage(float position, float pageCount) {
    return static_cast<int>(std::max(0.0f, std::min(position * (pageCount - 1) + 0.5f, pageCount - 1)));
}

void PageDrag::begin(float position, float pageCount) {
    dragChanged = velocity = 0;
    beginDragPosition = position;
    oldPage = nearestPage(position, pageCount);
    dragging = true;
}

float PageDrag::drag(float pixels, float pageCount) {
    lastChange = pixels / Screen::columnSize().x / pageCount;
    velocity += lastChange;
    dragChanged += lastChange;
    dragging = true;
    return beginDragPosition - dragChanged;
}

int PageDrag::end(int pagesAvailable) {
    // A sum above 0.01 is a drag to the right, which goes back a page; one swipe turns one page at
    // most.
    const int turn = velocity > turningChange ? -1 : velocity < -turningChange ? 1 : 0;
    dragging = false;
    velocity = std::abs(velocity);
    const int page = std::max(0, std::min(oldPage + turn, pagesAvailable - 1));
    if (page != oldPage && Audio::lib) Audio::playSound(Audio::lib->noteOpen);
    return page;
}

float PageDrag::snap(float position, float target) {
    return smoothDamp(position, target, velocity, snapTime);
}

}  // namespace hx
