#include "LevelBase80.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/HeldWheels.h"
#include "levels/box/mechanics/LitPresses.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Hold back the turning wheels one at a time until each shows its home, ride past a quick lunger, a wheel and a
/// sliding gate, and play back the three sequences that the marked buttons begin.
class Level80 : public BoxLevel<Level80, LevelBase80> {
public:
    BoxPuzzles processPuzzles() { return {wheels.process(), ride.process(), sequences.process()}; }

private:
    HeldWheels wheels{{.wheels = p79_CardWheelList,
                       .lever = p79_Lever0,
                       .button = p79_Button0Group,
                       .start = p79Start,
                       .camera = camASide}};
    TrackerRun ride{{.button = {.button = p112Button0Group, .turnsBack = true},
                     .tracker = p112Tracker,
                     .speed = 0.25f,
                     .loops = {{p112KillerList, 0.4f}, {p112KillerRoundList, 0.2f}, {p112KillerFlatList, 0.2f}},
                     .killers = {p112KillerList, p112KillerHiddenList}}};
    LitSequences sequences{{.buttons = p171ButtonGroups,
                            .cues = p171ButtBlightList,
                            .sequences = {p171Sequences[0], p171Sequences[1], p171Sequences[2]},
                            .total = 18}};
};

HX_LEVEL(Level80)

}  // namespace hx
