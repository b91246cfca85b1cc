#pragma once

#include <array>

#include "framework/LevelBase.h"

namespace hx {

/// Cage 22's forge. Once its lock is half open, an ice cube from the inventory may be laid on it, and the Fire spell
/// melts it: the cube flattens and dissolves, the water rises to its next stop, the view turns to the water and the
/// next water eye lights. When the water stands full the eyes' holders play and the key on the water can be taken.
class Forge {
public:
    struct Setup {
        Ref<Element> wand;
        Ref<Element> castArea;  ///< Where a cube is laid and the spell cast.
        Ref<Element> cube;      ///< Either cube as it lies on the forge; hidden while none does.
        Ref<Element> hint;      ///< Shown while a cube waits for the spell.
        Ref<Element> flame;     ///< Holds the flame's particles.
        Ref<Element> lock;      ///< The forge takes cubes once this is half open.
        Ref<Element> water;     ///< Stops at 0, 0.5 and 1.
        Ref<Element> camera;    ///< The view of the water.
        ElementList items;      ///< The ice cubes in the inventory.
        std::array<Ref<Element>, 2> eyes;
        std::array<Ref<Element>, 2> eyeHolders;
        Ref<Element> key;
        /// The material of the eyes that takes their tint.
        size_t eyeMaterial = 3;
    };

    /// Takes the eyes' full tint from the first eye as the scene gives it.
    explicit Forge(Setup setup);

    /// Once an event. The eyes follow their light also once the water is full.
    void process();

    bool solved = false;
    int melted = 0;
    const Setup setup;

private:
    void syncEyes() const;
    void layAndMelt() const;
    void melt();

    Color eyesTint{1};
};

}  // namespace hx
