#include "game/GameInventory.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Image.h"
#include "framework/LevelBase.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"
#include "game/Glide.h"

namespace hx {

namespace {

constexpr float ICON_SIZE = 75;
/// The field of view, in degrees, at which items hang at their base distance. A wider one brings them closer.
constexpr float BASE_FIELD_OF_VIEW = 50;
constexpr float RESTING_GAP = 0.001f;

ui::Rect* createIcon(const Element& item, SceneObject& canvas) {
    SceneObject* const icon = canvas.createChild(item.gameObject->name);
    icon->setActive(false);
    ui::Rect* const rect = ui::Rect::of(icon);
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
    rect->sizeDelta = Vec2(ICON_SIZE);

    auto* const image = icon->add<ui::Image>();
    image->blocks = false;
    std::string picture = GameInventory::iconPicture(item);
    if (!Texture::exists(picture)) {
        Log::warning("No icon {}", picture);
        picture = "Items/Item_Unknown";
    }
    image->setPicture(picture);
    return rect;
}

}  // namespace

// All cages run at one position, so a picture in the scene's own folder comes before the one of that position.
// The wand and the key of the door are the same everywhere.
std::string GameInventory::iconPicture(const Element& item) {
    const std::string& name = item.gameObject->name;
    if (name == "itemWand") return "Items/Item_Wand";
    std::string own = fmt::format("Items/{}/{}", Scenes::activeName(), name);
    if (Texture::exists(own)) return own;
    return name == "itemKey" ? "Items/Item_Key" : fmt::format("Items/Item_{}_{}", Game::currentSelectedLevel, name);
}

void GameInventory::findInventoryBar(SceneObject& canvas) {
    inventoryBar = canvas.require<ui::Rect>("InventoryBar");
    for (int slot = 0; slot < std::ssize(inventorySlots); ++slot) {
        inventorySlots[slot] = inventoryBar->object().require<ui::Rect>(fmt::format("Slot{}", slot));
    }
}

void GameInventory::createItemIcons(SceneObject& canvas) {
    items2d.assign(LevelBase::itemIdCounter, nullptr);
    for (const Element* element : LevelBase::elements) {
        if (!element->localName.starts_with("item")) continue;
        items2d[element->itemId] = createIcon(*element, canvas);
        // The object stays as what the finger touches; the icon is what is seen.
        if (auto* renderer = element->gameObject->get<MeshRenderer>()) renderer->setEnabled(false);
    }
    showBarWhileHolding();
}

void GameInventory::showBarWhileHolding() {
    // A box whose items still lie hidden has no empty bar at the top of the screen; a hint shows what it recorded.
    const bool holds = std::ranges::any_of(LevelBase::inventory, [](const Element* item) { return item != nullptr; });
    const bool shown = !items2d.empty() && (holds || WalkthroughSystem::isPlaying());
    if (inventoryBar->object().activeSelf() != shown) inventoryBar->object().setActive(shown);
}

ui::Rect* GameInventory::iconInSlot(int slot) const {
    const Element* const item = LevelBase::inventory[slot];
    return item && item->itemId < std::ssize(items2d) ? items2d[item->itemId].get() : nullptr;
}

void GameInventory::layOutInventory() {
    showBarWhileHolding();
    for (int slot = 0; slot < std::ssize(inventorySlots); ++slot) {
        if (Element* item = LevelBase::inventory[slot]) hangItem(slot, *item);
    }
    placeIcons();
    inventroyCurrentHidePos = smoothDamp(inventroyCurrentHidePos, 1, inventroyCurrentHideVelocity, inventroyHideTime);
    inventoryBar->anchoredPosition.x = inventroyHideOffset * inventroyCurrentHidePos;
}

void GameInventory::hangItem(int slot, Element& item) {
    SceneObject& object = *item.gameObject;
    const float fieldOfView = Game::instance->sceneCamera->fieldOfView;
    const float reach = Inventory::ITEM_DISTANCE_FROM_CAMERA - (fieldOfView - BASE_FIELD_OF_VIEW) / BASE_FIELD_OF_VIEW;
    object.parent()->setPosition(Game::pointerRay(inventorySlots[slot]->screenCenter()).at(reach));
    object.parent()->setLocalRotation(euler(90, 0, 0) * euler(0, 180, 0));

    if (&item == LevelBase::selectedItem) return;
    if (distance(object.localPosition(), item.originalLocalPosition) <= RESTING_GAP) {
        object.setLocalPose(item.originalLocalPosition, item.originalLocalRotation, item.originalLocalScale);
        return;
    }
    constexpr float time = inventoryItemPickupTime;
    object.setLocalPose(
        smoothDamp(object.localPosition(), item.originalLocalPosition, inventoryItemCurrentPositionVelocities[slot],
                   time),
        glide(object.localRotation(), item.originalLocalRotation, inventoryItemCurrentRotationVelocities[slot], time),
        smoothDamp(object.localScale(), item.originalLocalScale, inventoryItemCurrentScaleVelocities[slot], time));
}

void GameInventory::placeIcons() {
    // A hint shows the icons that its recording holds.
    if (WalkthroughSystem::isPlaying()) return;
    for (ui::Rect* icon : items2d) {
        int slot = 0;
        while (slot < std::ssize(inventorySlots) && iconInSlot(slot) != icon) ++slot;
        const bool carried = slot < std::ssize(inventorySlots);
        icon->object().setActive(carried);
        if (carried)
            icon->anchoredPosition =
                smoothDamp(icon->anchoredPosition, Vec2(0), item2dCurrentVelocity[slot], inventoryItemPickupTime);
    }
}

void GameInventory::dragItemIcon(const Element& item, Vec2 pixels) {
    ui::Rect* const icon = items2d[item.itemId];
    icon->object().setActive(true);
    icon->setScreenPosition(pixels);
    // Beside the finger, where it can be seen.
    icon->anchoredPosition.x += icon->size().x / 2;
}

void GameInventory::showInventory(bool shown) {
    inventoryBar->object().child(0)->setActive(shown);
    for (ui::Rect* slot : inventorySlots) slot->object().setActive(shown);
}

}  // namespace hx
