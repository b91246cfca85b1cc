#pragma once

#include "LevelBase47.h"
#include "framework/PlayerSave.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// The six secrets of the menu's box, two to a face. Each lies under a cover until its pack's jigsaw is assembled, and
/// stays solved for good.
class MenuPuzzles : private LevelBase47 {
public:
    /// Puts the parts where the save record has them.
    MenuPuzzles();

    static void showCovers();
    /// Moves are taken only in the close-up.
    BoxPuzzles process(bool inCloseUp);

private:
    /// In the order of the packs.
    enum Secret { Tiles, Wheels, Gauges, Levers, Teeth, Piece, SecretCount };

    static bool isUncovered(Secret secret) { return PlayerSave::current->jigsawPuzzleDone[secret] != 0; }
    static bool wasSolved(Secret secret) { return PlayerSave::current->superSecretDone[secret] != 0; }

    // Each says whether its secret was solved when the event began.
    bool processTiles(bool inCloseUp);
    static bool processWheels(bool inCloseUp);
    bool processGauges(bool inCloseUp);
    static bool processLevers(bool inCloseUp);
    bool processTeeth(bool inCloseUp);
    bool processPiece(bool inCloseUp);

    SwapTiles tiles;
    /// The way each gauge runs while its button is held.
    std::array<float, 2> SSp02BarDir{1, 1};
    /// When the held nose was pressed or last moved a tooth; 0 while it is not held.
    float SSp04PressTime = 0;
    /// When the piece reached its point; 0 while it is elsewhere.
    float SSp05DragDownTime = 0;
    bool SSp05Done = wasSolved(Piece);
    const PointMap tracks{{Menup2Pos4, {Menup2Pos0, Menup2Pos1, Menup2Pos2, Menup2Pos3}},
                          {Menup2Pos0, {Menup2Pos4}},
                          {Menup2Pos1, {Menup2Pos4}},
                          {Menup2Pos2, {Menup2Pos4}},
                          {Menup2Pos3, {Menup2Pos4}}};
    const ElementList hub{Menup2Pos4};
};

}  // namespace hx
