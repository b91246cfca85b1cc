#pragma once

#include <vector>

#include "LevelBase11.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/GlowChain.h"

namespace hx {

/// The eleventh cage. Fourteen tiles pressed in the order that their door shows free a drum; two boxes of mirrors, the
/// second opened by the drum's sliders, each give a crate once their beam reaches its target; a spring's hammer breaks
/// the crates for the two halves of the key, which the key box's sliders and rotator join.
class Level11 : public CageLevel<Level11, LevelBase11> {
public:
    Level11();

    /// The tiles' progress: how far along `tileOrder` the presses have come; 0 counts the first tile as reached.
    int reachedTile() const { return currentRotatingTile; }

    CageStages stages;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processGemDoor(const GemLock& lock, Vec3 axis, float speed) const;
    void processRotatingTiles();
    void processLaserPuzzle1();
    void processLaserPuzzle2();
    void processBoxBreaking();
    void processKeyPickup();

    static MirrorChain chainOf(const ElementList& mirrors, const ElementList& spheres, std::span<const int> passes,
                               std::span<const int> alsoReceives, Color lit);

    GemLock gem2Lock{.control = gem2Door, .gem = gem2, .limit = 0.25f};
    GemLock gem3Lock{.control = gem3Door, .gem = gem3, .limit = 0.25f};

    int currentRotatingTile = 0;
    Color rotatorEndColor;
    MirrorChain firstRotators;
    MirrorChain secondRotators;

    float defaultSpringScaleZ;
    static constexpr float botSpringScaleZ = 0.1f;
    bool startedAnimFromBot = false;
    bool showedFirst = false;

    // Set by the steps that run on every event; the stages of the hints' chain read them.
    bool didBoxSlidersSolved = false;
    bool takeTwoKeyPartsSolved = false;
    bool combineKeysSolved = false;
};

}  // namespace hx
