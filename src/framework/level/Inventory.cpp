/*
 * Keeps the carried items in a fixed row of slots, with a null slot being free. Taking an item
 * fills the first free slot, hangs the model in front of the camera along the ray through that
 * slot, and moves its icon there. Removing it empties the slot and hides both. The check functions
 * tie these two steps to the Up event, for a tap on an element or for letting the selected item go
 * over a place.
 */
#include "framework/level/Inventory.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"
#include "framework/Audio.h"
#include "framework/level/LevelHost.h"
#include "framework/level/LevelPointer.h"

namespace hx {
namespace {

/// -1 when the inventory is full. The tutorial and the face levels leave the first slot empty.
int firstFreeSlot() {
    for (int slot = LevelHost::get().leavesFirstSlotEmpty() ? 1 : 0; slot < Inventory::INVENTORY_SLOTS; ++slot)
        if (!Inventory::inventory[slot]) return slot;
    return -1;
}

ui::Rect* iconOf(const Element* item) {
    return LevelHost::get().itemIcon(*item);
}

/// The item's parent has the collider by which it is picked out of its slot.
void hangBehindSlot(const Element* item, const ui::Rect& slot) {
    // The distance shrinks as the view widens: at 60 degrees `nearer` is 0.2 and the item hangs at
    // 1.6, at 40 degrees it is -0.2 and the item hangs at 2.0.
    constexpr float REFERENCE_FIELD_OF_VIEW = 50;
    SceneObject* holder = item->gameObject->parent();
    const LevelHost& host = LevelHost::get();
    const Camera* camera = &host.camera();
    const float nearer = (camera->fieldOfView - REFERENCE_FIELD_OF_VIEW) / REFERENCE_FIELD_OF_VIEW;
    holder->setParent(&camera->object(), Keep::LocalPose);
    holder->setPosition(host.rayThrough(slot.screenCenter()).at(Inventory::ITEM_DISTANCE_FROM_CAMERA - nearer));
    holder->setLocalRotation(euler(90, 0, 0) * euler(0, 180, 0));
}

/// The icon appears beside the finger, and the controller glides it home from there.
void dealIcon(ui::Rect& icon, const ui::Rect& slot) {
    icon.object().setParent(&slot.object(), Keep::LocalPose);
    icon.object().setSiblingIndex(0);
    icon.object().setLocalScale(Vec3(1));
    icon.setScreenPosition(LevelPointer::pointerPosition);
    // Shifts the icon by half its width from the pointer, so this has to follow the placement
    // above.
    icon.anchoredPosition.x += icon.size().x / 2;
    icon.object().setActive(true);
}

}  // namespace

void Inventory::initItems(const ElementList& worldItems, const ElementList& inventoryItems) {
    Inventory::worldItems = worldItems;
    Inventory::inventoryItems = inventoryItems;
}

bool Inventory::takeItem(Element* element, Element* item, const TakeItemOptions& options) {
    // Every refusal comes before the first change, so a false result leaves the slots, the scene
    // and the icon as they were.
    if ((options.emptyHanded && selectedItem) || hasItem(item)) return false;
    const int slot = firstFreeSlot();
    if (slot < 0) return false;

    inventory[slot] = item;
    item->visible = true;
    if (element) element->visible = false;
    const ui::Rect& slotRect = LevelHost::get().inventorySlot(slot);
    hangBehindSlot(item, slotRect);
    if (ui::Rect* icon = iconOf(item)) dealIcon(*icon, slotRect);
    if (options.playSound) Audio::playRandomSound(Audio::lib->itemPickup);
    return true;
}

void Inventory::removeItem(Element* item) {
    // The other items keep their slots; the gap is simply the next one to be filled if no earlier
    // slot is free.
    for (Ref<Element>& slot : inventory)
        if (slot == item) slot = nullptr;
    item->visible = false;
    if (ui::Rect* icon = iconOf(item)) {
        icon->object().setActive(false);
        icon->object().setParent(LevelHost::get().canvas(), Keep::LocalPose);
    }
}

void Inventory::removeSelectedItem() {
    if (selectedItem) removeItem(selectedItem);
}

bool Inventory::hasItem(const Element* item) {
    // Free slots hold null, so without the first test a null item would count as carried whenever
    // there is room.
    return item && contains(inventory, item);
}

bool Inventory::isInventoryEmpty() {
    return std::ranges::none_of(inventory, [](const Element* item) { return item != nullptr; });
}

bool Inventory::checkTakeItem(Element* element, Element* item) {
    // The tap is tested first, so nothing is taken on other events. The default options apply: a
    // selected item makes this false.
    return LevelPointer::pressed(element) && takeItem(element, item);
}

bool Inventory::checkItemPlaced(const Element* item, const Element* place, bool keepSelectedItem) {
    // Past this test the selected item is `item` itself, so removing the selection removes the
    // right one.
    if (LevelPointer::currentEventType != InteractionEvent::Up || selectedItem != item || !place->hit) return false;
    if (!keepSelectedItem) removeSelectedItem();
    return true;
}

}  // namespace hx
