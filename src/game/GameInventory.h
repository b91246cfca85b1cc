#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/level/Inventory.h"
#include "game/Declarations.h"

namespace hx {

/// The inventory bar: the icons in its slots, and the items' own objects that hang behind them to be touched.
struct GameInventory {
    template <class T>
    using PerSlot = std::array<T, Inventory::INVENTORY_SLOTS>;

    static constexpr float inventoryItemPickupTime = 0.35f;
    static constexpr float inventroyHideTime = 0.4f;
    static constexpr float inventroyHideOffset = 100;

    /// The icon of each item, by `Element::itemId`.
    static inline std::vector<Ref<ui::Rect>> items2d;

    PerSlot<Ref<ui::Rect>> inventorySlots;
    PerSlot<Vec3> inventoryItemCurrentPositionVelocities{};
    PerSlot<Vec3> inventoryItemCurrentScaleVelocities{};
    PerSlot<float> inventoryItemCurrentRotationVelocities{};
    PerSlot<Vec2> item2dCurrentVelocity{};
    float inventroyCurrentHidePos = 0;
    float inventroyCurrentHideVelocity = 0;

    /// The picture by which the inventory shows an item.
    static std::string iconPicture(const Element& item);

protected:
    void findInventoryBar(SceneObject& canvas);
    void createItemIcons(SceneObject& canvas);
    static void dragItemIcon(const Element& item, Vec2 pixels);
    void layOutInventory();
    void showInventory(bool shown);

private:
    void hangItem(int slot, Element& item);
    void placeIcons();
    /// The bar is there while it holds an item.
    void showBarWhileHolding();
    /// Null for an empty slot.
    ui::Rect* iconInSlot(int slot) const;

    Ref<ui::Rect> inventoryBar;
};

}  // namespace hx
