#pragma once

#include <array>

#include "framework/Element.h"

namespace hx {

struct TakeItemOptions {
    bool emptyHanded = true;  ///< Refuses while the finger holds another item.
    bool playSound = true;
};

/// The items that the player carries. An item is an element whose local name starts with "item".
struct Inventory {
    static constexpr int INVENTORY_SLOTS = 6;
    /// How far an item hangs behind its slot, from a camera with a vertical field of view of 50 degrees.
    static constexpr float ITEM_DISTANCE_FROM_CAMERA = 1.8f;

    static inline std::array<Ref<Element>, INVENTORY_SLOTS> inventory;  ///< Null is a free slot.
    static inline Ref<Element> selectedItem;                            ///< The item that the finger holds.
    static inline ElementList worldItems;
    static inline ElementList inventoryItems;

    static void initItems(const ElementList& worldItems, const ElementList& inventoryItems);

    /// Puts the item into the first free slot and hides `element`, its likeness in the scene, which may be null.
    /// False when the item is carried already or there is no room.
    static bool takeItem(Element* element, Element* item, const TakeItemOptions& options = {});
    static void removeItem(Element* item);
    static void removeSelectedItem();
    static bool hasItem(const Element* item);
    static bool isInventoryEmpty();

    /// Takes the item when `element` is tapped.
    static bool checkTakeItem(Element* element, Element* item);
    /// True when the item is let go over `place`; it then leaves the inventory unless it is to be kept.
    static bool checkItemPlaced(const Element* item, const Element* place, bool keepSelectedItem = false);
};

}  // namespace hx
