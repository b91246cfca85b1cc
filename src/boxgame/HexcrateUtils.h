#pragma once

#include "boxgame/BoxAudio.h"
#include "boxgame/BoxClown.h"
#include "boxgame/BoxDebug.h"
#include "boxgame/BoxEnding.h"
#include "boxgame/BoxFrame.h"
#include "boxgame/BoxIntro.h"
#include "boxgame/BoxJigsaw.h"
#include "boxgame/BoxLook.h"
#include "boxgame/BoxSanity.h"
#include "boxgame/BoxShakes.h"
#include "boxgame/BoxSides.h"
#include "boxgame/BoxSwipes.h"
#include "boxgame/BoxTable.h"

namespace hx {

/// The rules around every box. A level ends its set-up with `Init` and each of its events with `Update`.
/// All state is static: it outlives the scene and is reset by the next level's `Init` and first `Update`.
class HexcrateUtils final : public BoxFrame,
                            public BoxSides,
                            public BoxSwipes,
                            public BoxTable,
                            public BoxLook,
                            public BoxIntro,
                            public BoxShakes,
                            public BoxEnding,
                            public BoxAudio,
                            public BoxSanity,
                            public BoxClown,
                            public BoxJigsaw,
                            public BoxDebug {
public:
    HexcrateUtils() = delete;

    /// Puts back what the next scene could read before its own rules are initialised, as in a new process.
    static void forget();
};

}  // namespace hx
