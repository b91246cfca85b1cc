#pragma once

#include "LevelBase27.h"
#include "framework/level/PointNetworks.h"
#include "levels/cage/frame/CageLevel.h"

namespace hx {

/// The twenty-seventh cage, of the older layout. Its boxes hand items on: the cylinder box's token opens the door of
/// the pin; the pin, set in its case on the mirror box and led to the star, opens the doors of plate piece 3; a drum
/// with three bands clears the symbols of box 1, whose knobs, set to the marks of a sliding plate, bring the Reveal
/// target; Reveal shows six more symbols, which, cleared in turn, free plate piece 1; both pieces on box 2 bring out
/// six pieces that slide along a ring and its spokes to their letters, and box 2 turns round to the key.
class Level27 : public CageLevel<Level27, LevelBase27> {
public:
    static constexpr CageOptions options{.layout = CageLayout::TwoDoors};

    Level27();

    CageStages stages;

    /// Gives every material of the element's object its `current` as colour alpha.
    static void syncAlphaWithCurrent(const Element* element);
    /// Eases a circular element to its nearest hotspot the shorter way round.
    static void rotateToHotspot(Element* element);

    PointMap box2Network;

private:
    /// The points that box 2's pieces stand nearest to, worked out anew in each event.
    PointNetworkOptions networkOptions;

    std::vector<Stage> table();

    // The steps of the level, in the order of an event.
    void processCylinder();
    void processMirror();
    void processLock();
    void processFirstLock(int position);
    void processSecondLock(int position);
    void processPlate();
    void processBox2();
    void processGem2();
    void processGem3();

    /// A tap on a band of the drum: its button goes in or out, and its symbol dissolves.
    static bool pressBand(Element* area, Element* button, Element* symbol);
    /// A door of the cylinder box, let go: near either end it swings on to the other end, between them it falls back.
    static void snapDoor(Element* door, Vec3 axis);
};

}  // namespace hx
