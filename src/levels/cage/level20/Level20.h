#pragma once

#include <span>

#include "LevelBase20.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/DialCode.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/SpellToggle.h"

namespace hx {

/// The twentieth cage. The slot box's four slots turn a quarter at a press, and the bridges between them carry its
/// slider home, which frees star 1. The turning box takes four of its six buttons in the order of its plaque, turns
/// round, and its nine numbered pieces slide over the board to their cells, which frees star 2. A star set on a plinth
/// and turned lights the code of a compartment's drums, and behind each compartment's door lies a half moon. The two
/// half moons draw back the key box's bolts; its sliders open its doors on the frost window, whose code turns the key
/// holder round to the key.
class Level20 : public CageLevel<Level20, LevelBase20> {
public:
    static constexpr CageOptions options{.gemLaunch = {2, 1, 1}};

    Level20();

    /// The tracks of the slot box for the slots' nearest stops: those that the slots carry, and a bridge wherever a
    /// point rests on each of its ends. A point gets its neighbours in the order of their numbers.
    static PointMap rebuildRotatorNetwork(const PointMap& base);
    /// The progress of the front's buttons once button `number` (from 1) has arrived: on by one when it is the next of
    /// the order, else back to the beginning.
    static int nextInOrder(int progress, int number);
    /// The tracks that the slots carry, with no bridge.
    static PointMap slotTracksNetwork();

    CageStages stages;

    /// The nine pieces' board, and the slots' own tracks.
    const PointMap dragonNetwork;
    const PointMap rotatorNetworkBase;
    PointMap rotatorNetwork;
    /// How far the front's buttons have come along their order; the set-up starts it again.
    static inline int glowSquarePuzzleCurrent = 0;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processBoxFront();
    bool processBoxBack();
    bool processSlots();
    void processSlot(size_t slot);
    bool processStar1();
    bool processPlinths();
    void processPlinth(Element* place, Element* placed, Element* top, Element* glow);
    void processKeyBoxBolts();
    bool processMagicDoor();

    GemLock gem2Lock{
        .control = iceGem2, .gem = gem2, .wand = itemWand, .spellArea = gem2Cast, .hint = hintGem2, .effect = empFire};
    GemLock gem3Lock{.control = gem3Box, .gem = gem3};
    SpellToggle frost{{.wand = itemWand,
                       .target = castIceClick,
                       .part = iceFreeze,
                       .forward = GestureType::None,
                       .back = GestureType::Freeze,
                       .hint = iceHint,
                       .once = true}};
    DialCode nagaDrums{{.dials = nagaRots_List, .code = {nagaCode.begin(), nagaCode.end()}}};
    DialCode gelaDrums{{.dials = gelaRots_List, .code = {gelaCode.begin(), gelaCode.end()}}};
    DialCode keyDrums{{.dials = keyComb_List, .code = {keyCode.begin(), keyCode.end()}}};
};

}  // namespace hx
