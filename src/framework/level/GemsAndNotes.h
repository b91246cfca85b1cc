#pragma once

#include "framework/Element.h"

namespace hx {

class ParticleSystem;

struct PickupGemOptions {
    bool unzoomCamera = true;
    ParticleSystem* particles = nullptr;
    /// Whether the level holds a secret note, which the last gem unlocks and its banner then announces.
    bool secretNote = true;
};

/// The collectables of a cage. A scene without a slot in the save finds them all uncollected, every time.
struct GemsAndNotes {
    static constexpr int GEMS_PER_LEVEL = 3;
    static constexpr Color COLLECTED_GEM_COLOR{0.8862745f, 0.28627452f, 0.12156863f, 1};

    /// Gives each gem its touch area, and shows those collected earlier in their sockets instead.
    static void initGems(const ElementList& gemList, const ElementList& gemAreaList,
                         const ElementList& gemsPlacedList = {});

    /// Records the gem and sends it flying round `cage` to its socket, `target`.
    static void pickupGem(Element* element, int gemIndex, Element* target, Element* cage, Vec3 initialVelocity,
                          const PickupGemOptions& options = {});

    /// Hide what was collected earlier.
    static void initNote(Element* note);
    static void initScroll(Element* scroll);
};

}  // namespace hx
