#pragma once

#include "framework/level/CageDoor.h"
#include "framework/level/ElementRegistry.h"
#include "framework/level/ElementVibration.h"
#include "framework/level/GemsAndNotes.h"
#include "framework/level/Hotspots.h"
#include "framework/level/Inventory.h"
#include "framework/level/LevelCompletion.h"
#include "framework/level/LevelPointer.h"
#include "framework/level/LineDrags.h"
#include "framework/level/NetSync.h"
#include "framework/level/Playback.h"
#include "framework/level/PointNetworks.h"
#include "framework/level/Proximity.h"
#include "framework/level/Rotations.h"
#include "framework/level/Spells.h"
#include "framework/older/OlderCage.h"
#include "framework/older/OlderDrags.h"
#include "framework/older/OlderPlayback.h"
#include "framework/older/OlderPuzzles.h"

namespace hx {

/// Everything a level is written with. Levels derive from it, through their binding class, and use its names bare.
///
/// A level stores each event in `currentEventType` and then calls its operations on every event: those that concern
/// only some events test for them, and otherwise do nothing and answer false. One drag runs at a time.
class LevelBase : public ElementRegistry,
                  public LevelPointer,
                  public Playback,
                  public Hotspots,
                  public LineDrags,
                  public Rotations,
                  public PointNetworks,
                  public Proximity,
                  public ElementVibration,
                  public Inventory,
                  public GemsAndNotes,
                  public CageDoor,
                  public Spells,
                  public LevelCompletion,
                  public NetSync,
                  public OlderPlayback,
                  public OlderDrags,
                  public OlderCage,
                  public OlderPuzzles {
public:
    using LineDrags::dragFromTo;
    using OlderDrags::dragFromTo;

    /// Forgets the last level: its elements, zoom areas, inventory and messages. The first step of every set-up.
    static void initBase();

    /// Drops what a drag that never saw its end left behind. The controller calls it at every new press.
    static void clearDragState();

    /// Back to the state of a new process.
    static void forget();
};

}  // namespace hx
