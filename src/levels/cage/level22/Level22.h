#pragma once

#include <span>
#include <string>
#include <vector>

#include "LevelBase22.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/SecretNiche.h"
#include "levels/cage/level22/Forge.h"
#include "levels/cage/level22/GoldGlow.h"
#include "levels/cage/level22/StepPanel.h"
#include "levels/cage/level22/TicTacToeGame.h"
#include "levels/cage/level22/XOBoard.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The twenty-second cage. The second X/O board turns its box round to a step board, whose finishing walk opens on
/// the second ice cube; the first board turns its box round to nine numbered tiles, which, put in order, give way to
/// a dial that lifts the first ice cube. Three games of noughts and crosses won in a row open the furnace's doors, and
/// each cube laid on the forge and melted with the Fire spell raises the water a stop and lights an eye; the full
/// water frees the key that floats on it. The Potion spell opens the hidden door to the frog's tears.
class Level22 : public CageLevel<Level22, LevelBase22> {
public:
    static constexpr CageOptions options{.gemLaunch = {1.5f, 0, 1}, .gemLaunchUp = {0, 1, 0}};

    Level22();

    /// The marks that a board wants: a character for each tile's cross, then for each tile's nought.
    static std::string wantedMarks(std::span<const int> crosses, std::span<const int> noughts);

    CageStages stages;
    /// The secret's close-up ranks after the whole cage.
    std::vector<ZoomPair> viewsAfterWholeCage{{hiddenItemZoom, camHidden}};

    const TicTacToeGame& furnaceGame() const { return game; }
    const StepPanel& stepBoard() const { return steps; }
    const Forge& forge() const { return theForge; }
    const Puzzles::SwapPuzzle& swapTiles() const { return unhideSwap; }

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processSwap();
    static void uncoverDial();
    static bool processDial();
    static bool processSecondCube();
    static bool processWaterKey();

    XOBoard board1;
    XOBoard board2;
    StepPanel steps;
    Puzzles::SwapPuzzle unhideSwap;
    TicTacToeGame game;
    Forge theForge;
    std::vector<GoldGlow> goldenGlows;
    GemLock gem2Lock{.control = doorGem2, .gem = gem2, .limit = 0.4f};
    GemLock gem3Lock{.control = gem3Box, .gem = gem3};
    SecretNiche secret{{.wand = itemWand,
                        .camera = camHidden,
                        .symbol = cageSymbol,
                        .castArea = secretSpell,
                        .spell = GestureType::ThePotion,
                        .door = hiddenDoor,
                        .ingredient = frogTearsPickup,
                        .type = SecretIngredient::FrogTears}};
};

}  // namespace hx
