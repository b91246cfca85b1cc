/*
 * Replays a hint's finger and item icons on the live interface. walkthroughStartEvent archives
 * where each icon was and hides it, the two sync methods place icons and finger while the hint
 * plays, and walkthroughEndEvent puts the icons back. The archive is matched to Game::items2d by
 * index, so that list must keep its order and must not shrink during a hint.
 */
#include "game/GameHintHooks.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "network/TarnAR.h"

namespace hx {

namespace {

constexpr float POINTER_FADE_SPEED = 10;
constexpr float POINTER_MIN_ALPHA = 0.01f;

/// The view is equally wide on every screen as tall as its column, so there only heights differ from the
/// recording's. A wider screen sees more beside the box.
Vec2 toPixels(Vec2 recorded, float recordingFov) {
    const float liveFov = Game::instance->sceneCamera->fieldOfView;
    // Scales the distance from the middle of the screen. Recorded at 40 degrees and shown at 50, y
    // = 0.75 becomes 0.25 * 0.8 + 0.5 = 0.7.
    recorded.y = (recorded.y - 0.5f) * recordingFov / liveFov + 0.5f;
    const float liveHalfWidth = std::tan(radians(liveFov) / 2) * Screen::aspect();
    // Up to the widest column the visible width matches the recording's and x stays as it is. If
    // the live view is twice as wide, 0.9 becomes 0.7.
    if (Screen::aspect() > Screen::widestColumn)
        recorded.x = (recorded.x - 0.5f) * GameCamera::halfViewWidth / liveHalfWidth + 0.5f;
    return recorded * Screen::size();
}

/// An id that this level has no item for shows nothing.
void showIcon(int itemId, ui::Rect& slot, std::optional<Vec2> pixels = {}) {
    if (itemId < 0 || itemId >= std::ssize(Game::items2d)) return;
    ui::Rect& icon = *Game::items2d[itemId];
    if (icon.object().parent() != &slot.object()) icon.object().setParent(&slot.object(), Keep::LocalPose);
    // Set after the change of parent, which keeps the local pose and so may shift the icon on the
    // screen.
    icon.setScreenPosition(pixels.value_or(slot.screenCenter()));
    icon.object().setActive(true);
}

}  // namespace

void GameHintHooks::walkthroughStartEvent() {
    if (Game::isArMode()) TarnAR::toggleAR(false, Game::instance->sceneCamera);
    archivedItems.clear();
    for (ui::Rect* icon : Game::items2d) {
        SceneObject& object = icon->object();
        // Parent, position and activity are read before the icon is hidden and moved to the
        // canvas; afterwards they would be lost.
        archivedItems.push_back({object.parent(), icon->screenPosition(), object.activeSelf()});
        object.setActive(false);
        object.setParent(Game::instance->canvas, Keep::LocalPose);
    }
}

void GameHintHooks::walkthroughEndEvent() {
    if (Game::isArMode()) TarnAR::toggleAR(true, Game::instance->sceneCamera);
    for (size_t i = 0; i < archivedItems.size(); ++i) {
        ui::Rect& icon = *Game::items2d[i];
        icon.object().setParent(archivedItems[i].parent, Keep::LocalPose);
        icon.setScreenPosition(archivedItems[i].position);
        icon.object().setActive(archivedItems[i].active);
    }
    // The hint may have left the spell screen open through showHintSpell.
    Game::instance->gestureSpellsScreenRef->object().setActive(false);
}

void GameHintHooks::syncWalkthroughItems(std::span<const int> itemIndicies, int selectedItemId, Vec2 position,
                                         float recordingFov, FingerState state) {
    const auto& slots = Game::instance->inventorySlots;
    for (ui::Rect* icon : Game::items2d) icon->object().setActive(false);

    size_t selectedSlot = 0;
    // Runs from the last slot to the first, so if the selected id occurs twice, the lowest slot
    // wins: with items 4, 7, 7 and 7 selected, slot 1. If it occurs nowhere, slot 0 stays.
    for (size_t slot = std::min(slots.size(), itemIndicies.size()); slot-- > 0;) {
        if (itemIndicies[slot] == selectedItemId) {
            selectedSlot = slot;
        } else {
            showIcon(itemIndicies[slot], *slots[slot]);
        }
    }
    const bool dragged = state == FingerState::Moving;
    // The selected item follows the recorded finger only while that moves; otherwise it rests in
    // the middle of its slot.
    showIcon(selectedItemId, *slots[selectedSlot],
             dragged ? std::optional(toPixels(position, recordingFov)) : std::nullopt);
}

void GameHintHooks::syncWalkthroughPointer(Vec2 position, float recordingFov, FingerState state) {
    const bool down = state == FingerState::Down || state == FingerState::Moving;
    pointer->color.a = moveTowards(pointer->color.a, down ? 1.0f : 0.0f, POINTER_FADE_SPEED * Time::deltaTime);
    // At 10 per second a full fade takes 0.1 s. The image stays active until it has all but
    // vanished, so that the fade-out can be seen.
    pointer->object().setActive(pointer->color.a >= POINTER_MIN_ALPHA);
    pointer->rect().setScreenPosition(toPixels(position, recordingFov));
}

}  // namespace hx
