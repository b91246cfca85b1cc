#pragma once

#include <array>
#include <string>
#include <vector>

#include "LevelBase18.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/SecretNiche.h"
#include "levels/cage/frame/SpellToggle.h"
#include "levels/cage/frame/TogglePattern.h"
#include "levels/cage/level18/RingBox.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The eighteenth cage. The rotators of the planet box line up the planets of its front rings, which turns it round;
/// on its back they turn together through the gears that no ice holds, and with both faces solved the box gives the
/// labyrinth piece. That piece completes a board of the swap lab, whose boards, put in order, carry the slider to the
/// circle piece. The star panel's patterns draw back two bolts on the magnet and open the third gem's door; the magnet
/// draws out the glass, which shows the code on the key box's strip, and the circle piece lets its dial turn to the
/// hidden buttons of that code. Unlock then opens the doors on the key.
class Level18 : public CageLevel<Level18, LevelBase18> {
public:
    static constexpr CageOptions options{.gemLaunch = {2, 1, 1}};

    Level18();

    /// A row of the star patterns as marks in and out.
    static std::string patternOf(const std::array<int, 10>& row);
    /// How many entries of the hidden buttons' code stand matched once button `button` (from 0) has arrived.
    static int nextCodeEntry(int matched, int button);

    CageStages stages;

    /// The secret's close-up ranks after the whole cage.
    std::vector<ZoomPair> viewsAfterWholeCage{{hiddenItemZoom, camHidden}};

    bool rotatePlanetsOneSolved = false;
    bool buttonsTriSolved = false;
    bool keyPickupSolved = false;
    int currentRounderIndex = 0;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processDragonRotator();
    bool processMagnet();
    bool processGlassSlider();
    bool processRotatorSystem();
    bool processSwapLab();
    bool processKeyPickup();
    void processHiddenButtons();
    void lightRests(const ElementList& rings, size_t firstMaterial);
    void lightCodeEntries();
    static void lightMarks(Element* owner, size_t firstMaterial, const std::vector<bool>& lit);

    TogglePattern stars;
    RingBox planets{{.rotators = rotatorsSystem_List,
                     .frontRings = frontRing_List,
                     .backRings = backRing_List,
                     .ice = iceGears_List,
                     .box = rotatePlanets,
                     .doors = doorPlanets_List,
                     .solution = ringSolution}};
    std::vector<SpellToggle> gearIce;
    Puzzles::SwapPuzzle labSwap;
    GemLock gem1Lock{.control = gem1Ice,
                     .gem = gem1,
                     .wand = itemWand,
                     .spellArea = gem1IceCast,
                     .hint = hintIceGem1,
                     .effect = empGemFire};
    GemLock gem2Lock{.control = gem2Rotator, .gem = gem2, .door = gem2door, .limit = 0.4f};
    SecretNiche secret{{.wand = itemWand,
                        .camera = camHidden,
                        .symbol = cageSymbol,
                        .castArea = secretSpell,
                        .spell = GestureType::TheButterfly,
                        .door = hiddenDoor,
                        .ingredient = butterflyDust,
                        .type = SecretIngredient::ButterlyWings}};
};

}  // namespace hx
