#pragma once

#include <span>

#include "LevelBase16.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/DialCode.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/NetworkSliders.h"

namespace hx {

/// The sixteenth cage. Three needles set into the clock box point at the marks that the Reveal spell lights, and each
/// tap of its button opens the door of the pattern they show: the first box piece, the second, and the clock box with
/// the key. The needles come from the rotators box (three side dials call up its button; three discs carry three
/// sliders home; two slides free the needle), from the first box piece's holder (a slider round a spiral) and from the
/// second box piece (a round door, the Fire spell and two rings).
class Level16 : public CageLevel<Level16, LevelBase16> {
public:
    static constexpr CageOptions options{.gemLaunch = {1, 0.5f, 1}, .locksNote = false, .keyTicks = false};

    Level16();

    /// The first inserted needle, in the list's order, whose nearest stop is `hotspot`; null when there is none.
    static Element* getNeedleAtHotspot(int hotspot, std::span<Element* const> needles);
    /// Whether inserted needles, one for each, stand at all the stops of the pattern.
    static bool showsPattern(std::span<const int> pattern);
    /// The tracks between the discs' points and their ends, for the discs' nearest stops.
    static PointMap discNetwork();

    CageStages stages;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processGem3Door();
    bool processReveal();
    void processNeedles();
    bool processClockDoor(Element* door, std::span<const int> pattern, Element* piece, Element* item);
    bool processClockBox();
    bool processKeyDoors();
    bool processRotationSidePuzzle();
    bool processRotatorsButton();
    bool processDiscs();
    bool processRotatorsBox();
    bool processFirstPiece();
    bool processCircleDoors();

    /// The clock's button was tapped in this event, whichever way it moved.
    bool buttonTapped = false;

    GemLock gem2Lock{.control = gem2Door, .gem = gem2, .limit = 0.2f};
    DialCode sideDials{{.dials = combinationRot_List,
                        .code = {sideCorrect.begin(), sideCorrect.end()},
                        .areas = combination_RotClick_List,
                        .stops = 6,
                        .turn = DialCode::Turn::Above,
                        .speed = -1,
                        .resting = false}};
    NetworkSliders discSliders{rotatingClockSliderList,
                               {.normal = NetworkSliderOptions::Normal::Up,
                                .normalOf = rotatingClockSlider1,
                                .drag = {.maxSpeed = infinity, .snapSpeed = 1}}};
};

}  // namespace hx
