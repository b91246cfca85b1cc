#pragma once

#include <array>
#include <vector>

#include "LevelBase13.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/NetworkSliders.h"
#include "levels/cage/frame/SecretNiche.h"

namespace hx {

/// The thirteenth cage. A slider lets the fire drawer down, and the Fire spell burns the crate on it to free a pin;
/// the pin becomes the hand of the clock box's ring, which paints and erases its segments, and three rings close the
/// box's hint doors, whereupon the box turns over to a cover hiding the third triangle. Four wheels give the second,
/// and six blocks slid home on a tree turn the sliding box round to the picture of the lock, which the Reveal spell
/// uncovers. With each triangle in its own place and the lock at its start, the lock box turns round to the key.
class Level13 : public CageLevel<Level13, LevelBase13> {
public:
    static constexpr CageOptions options{.gemLaunch = {1, 1, 0.01f}};

    Level13();

    /// Whether the ring shows pattern `row`, or its exact inverse.
    static bool ringShows(int row);
    /// The hand went from `before` to `after` in one event: each segment it passed forward is lit, backward unlit, and
    /// the one it rests on exactly is lit unless it came back to it.
    static void paintRing(float before, float after);

    CageStages stages;
    /// The secret's close-up ranks after the whole cage.
    std::vector<ZoomPair> viewsAfterWholeCage{{hiddenItemZoom, camHidden}};

    // The level's progress, as the hints' chain reads it.
    bool fireSolved = false;
    bool rotatorsSolved = false;
    bool triangle2PickedUp = false;
    std::array<bool, 3> pinSolved{};  ///< By hint door.
    bool pinPuzzleSolved = false;
    bool triangle3PickedUp = false;
    bool impossibleBoxSolved = false;
    bool triangleHintSolved = false;
    bool trianglesSolved = false;
    bool keyPickedUp = false;

private:
    std::vector<Stage> table();

    // The steps of the stages. Each tells whether its stage is done.
    bool processFire();
    bool processRotators();
    bool processSlidingBox();
    bool processReveal();
    bool processTriangles();
    bool processKey();
    bool processPinPuzzle();
    bool processClockBox();

    /// The element that shows triangle t in place s, both from 0.
    static Element* triangleIn(int t, int s);

    PointMap slidersNetwork;
    NetworkSliders blocks{sliders_List, {.normal = NetworkSliderOptions::Normal::Left}};
    GemLock gem2Lock{.control = gem2Door, .gem = gem2};
    GemLock gem3Lock{.control = gem3Door, .gem = gem3};
    SecretNiche secret{{.wand = itemWand,
                        .camera = camHidden,
                        .symbol = cageSymbol,
                        .castArea = secretSpell,
                        .spell = GestureType::TheRoad,
                        .door = empHidden,
                        .ingredient = salamanderSkin,
                        .type = SecretIngredient::SalamanderSkin}};
};

}  // namespace hx
