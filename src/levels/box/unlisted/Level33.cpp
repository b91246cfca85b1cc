#include "LevelBase33.h"
#include "levels/box/unlisted/CrankBox.h"

namespace hx {

/// Each crank makes one turn from its start to its end; the box opens once both stand at their ends.
class Level33 : public CrankBox<Level33, LevelBase33> {
public:
    Level33()
        : CrankBox({.cranks = {{{.handle = handle, .ahead = HandleFill}, {.handle = handle2, .ahead = HandleFill2}}},
                    .rule = CrankCombination::Rule::bothAtEnds}) {}
};

HX_LEVEL(Level33)

}  // namespace hx
