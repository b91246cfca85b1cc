#include "LevelBase109.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/HeldWheels.h"
#include "levels/box/mechanics/LightAllMaze.h"
#include "levels/box/mechanics/LightRoute.h"

namespace hx {

/// Walk a light along the drawn route with two sprung levers, hold back the turning wheels one at a time until all
/// show their cards, and light every lamp of a walled maze as often as it asks on the way to the star.
class Level109 : public BoxLevel<Level109, LevelBase109> {
public:
    BoxPuzzles processPuzzles() { return {route.process(), wheels.process(), maze.process()}; }

private:
    LightRoute route{
        {.puzzle = 0, .leds = p163_LedList, .route = p163Route, .rowLever = p163_Lever0, .columnLever = p163_Lever1}};
    HeldWheels wheels{{.wheels = p82_CardWheelList,
                       .pickLevers = p82_LeverList,
                       .button = p82_Button0Group,
                       .start = p82Start,
                       .camera = camDSide}};
    LightAllMaze maze{{.maze = {camCSide, p138_Player, p138_PlayerLocList, {.columns = 5, .walls = p138Walls}},
                       .caps = p138_LightCapList,
                       .firstCapCell = 1,
                       .visits = p138Visits,
                       .reset = {p138_ResButton0Group}}};
};

HX_LEVEL(Level109)

}  // namespace hx
