#pragma once

#include "framework/Element.h"
#include "framework/GestureType.h"
#include "framework/SaveTypes.h"

namespace hx {

/// The level's half of spell casting. On every event a level runs, for each target:
///
///     updateWandTarget(itemWand, chest);
///     if (checkSpell(chest, GestureType::Unlock)) {
///         play(chest);
///         clearWandTarget();
///     }
struct Spells {
    static inline Ref<Element> wandElement;                             ///< The target being cast at.
    static inline GestureType currentSpellGesture = GestureType::None;  ///< The gesture last recognised.
    static inline GestureType neededSpellGesture = GestureType::None;
    static inline float didMagicTimestamp = -1;  ///< When the right gesture was first seen; -1 for not yet.
    static inline float spellHintFadeSpeed = 5;

    /// Opens the gesture screen when the wand is let go over the target, or at once with `overrideBool`.
    static bool updateWandTarget(const Element* itemWand, Element* target, bool overrideBool = false);
    /// True once, when the spell has been drawn at this target and its flash has run.
    static bool checkSpell(const Element* target, GestureType spell);
    static void clearWandTarget();

    /// Collects the ingredient when the element is tapped.
    static void checkPickupSecretIngredient(Element* element, SecretIngredient type);
};

}  // namespace hx
