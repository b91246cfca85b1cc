#pragma once

#include <array>
#include <vector>

#include "LevelBase23.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/CodeEntry.h"
#include "levels/cage/frame/DialCode.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/GlyphWindow.h"
#include "levels/cage/frame/TogglePattern.h"
#include "levels/cage/puzzles/MemoryPuzzle.h"

namespace hx {

/// The twenty-third cage. Ten memory cards, paired, turn their box round to a lever that uncovers a round piece; laid
/// on the hint box, the piece opens its doors onto a lever that turns the box round to two plates, read through the
/// windows of their sliders, which give the code of four wheels. Six lamps light in an order that six buttons must
/// follow, which raises the right torch; three buttons set at each stop of their wheel as the sign over them shows
/// raise the left one. Lit with Fire, the torches swing down and burn the board off the key box, whose wheels, set to
/// the code, open on the key.
class Level23 : public CageLevel<Level23, LevelBase23> {
public:
    Level23();

    CageStages stages;

    /// How the torches stand on the board of the key box.
    enum class BurnState { Intact, Smouldering, Gone };

    const Puzzles::MemoryPuzzle& memoryCards() const { return memory; }
    int correctPresses() const { return buttonsCode.entered(); }
    const TogglePattern& buttonPattern() const { return likovi; }
    /// The torches that stand burning at the key box, 0 to 2.
    static int torchesAtKeyBox();
    bool keyReady() const { return endWheelSolved; }

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    static bool processMemoryBox();
    static bool processHintBox();
    void readPlates() const;
    bool processGlowButtons();
    void resetGlowButtons();
    bool processLikovi();
    static void showPressedGlows();
    static bool lightTorch(Element* castArea, Element* flame);
    bool processBurnKey();
    static void burnBoard();

    Puzzles::MemoryPuzzle memory;
    CodeEntry buttonsCode;
    TogglePattern likovi;
    DialCode wheels;
    std::array<GlyphWindow, 4> plates;
    bool endWheelSolved = false;

    GemLock gem2Lock{.control = gem2Rotator, .gem = gem2, .door = gem2Door, .limit = 0.4f};
    GemLock gem3Lock{.control = iceGem3,
                     .gem = gem3,
                     .wand = itemWand,
                     .spellArea = castGem3Zoom,
                     .hint = hintGem3,
                     .effect = empFire};
};

}  // namespace hx
