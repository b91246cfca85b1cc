#pragma once

#include <span>

#include "LevelBase9.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/PlaceSlots.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The ninth cage. A rotor turned to its button gives the first cube; two sliders lift a column of plates, whose
/// grooves, swapped into line on their faces and then on their backs, lead a third slider down and up again to the
/// second. Cubes laid in the cups of two turning drums and in the four slots of the back box give the third and the
/// fourth cube, open the hint plate on both its sides for the Reveal spell, and last open the key's door.
class Level9 : public CageLevel<Level9, LevelBase9> {
public:
    static constexpr CageOptions options{.hidesReadNote = true};

    Level9();

    /// Whether a cube lies in every slot of the pattern, whichever cubes they are.
    bool isComplete(const PlaceSlots& board, std::span<const int> pattern) const;
    /// The first of the patterns that is complete on the tall drum, or -1.
    int completePattern(std::span<const std::array<int, 3>> patterns) const;
    int completePattern(std::span<const std::array<int, 4>> patterns) const;

    CageStages stages;

    bool cube1PickedUp = false;
    bool cube2PickedUp = false;
    bool cube3PickedUp = false;
    bool cube4PickedUp = false;

    // The same three plates in their two arrangements; the second is made first, and the first then puts the plates
    // on its own start.
    Puzzles::SwapPuzzle swap2;
    Puzzles::SwapPuzzle swap1;

    PlaceSlots board2{
        {.slots = cubePlaceClick1_List, .items = itemCubeInv_List, .pieces = cubeList, .anchors = empCubePlace1_List}};
    PlaceSlots board3{
        {.slots = cubePlaceClick2_List, .items = itemCubeInv_List, .pieces = cubeList, .anchors = empCubePlace2_List}};
    PlaceSlots leverBoard{
        {.slots = cubePlaceLever_List, .items = itemCubeInv_List, .pieces = cubeList, .anchors = empLeverOpen_List}};

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processCubePickup1();
    bool processCubePickup2();
    void processCubePickup3();
    void processCubePickup4();
    void processKeyDoor();
    void processLever();
    void processGem3Doors() const;

    GemLock gem2Lock{.control = doorGem2, .gem = gem2, .limit = 0.4f};
};

}  // namespace hx
