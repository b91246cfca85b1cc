/*
 * Applies the saved progress to gems, notes and scrolls, and starts the flight of a gem that is
 * picked up. The init functions look up the level's entries in the save tables and set visibility
 * from them. `pickupGem` registers the gem with the host and fills in the element's flight fields,
 * but moves nothing itself.
 */
#include "framework/level/GemsAndNotes.h"

#include "engine/core/Random.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "framework/PlayerSave.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/ElementRegistry.h"
#include "framework/level/LevelHost.h"

namespace hx {
namespace {

constexpr float GLOW_TIME = 2;

/// False for a position that has no entries in the table.
bool isCollected(std::span<const std::uint8_t> table, int entriesPerLevel = 1, int entry = 0) {
    const int position = LevelHost::get().saveSlot();
    // The entries of a level lie side by side: with 3 per level, slot 2 and entry 1 give index 7.
    const int index = position * entriesPerLevel + entry;
    return position >= 0 && index < std::ssize(table) && table[index];
}

}  // namespace

void GemsAndNotes::initGems(const ElementList& gemList, const ElementList& gemAreaList,
                            const ElementList& gemsPlacedList) {
    for (int i = 0; i < std::ssize(gemList); ++i) {
        // Areas and placed gems are matched by index, so there must be an area for each gem, and
        // the placed list is either empty or as long.
        gemList[i]->area = gemAreaList.at(i);
        const bool collected = isCollected(PlayerSave::current->gemsCollected, GEMS_PER_LEVEL, i);
        if (collected) ElementRegistry::setVisible(gemList[i], false, false);
        if (gemsPlacedList.empty()) continue;
        if (collected) {
            // A collected gem appears at once in its placed state, without playing the way there.
            gemsPlacedList.at(i)->current = 1;
        } else {
            ElementRegistry::setVisible(gemsPlacedList.at(i), false, false);
        }
    }
}

void GemsAndNotes::pickupGem(Element* element, int gemIndex, Element* target, Element* cage, Vec3 initialVelocity,
                             const PickupGemOptions& options) {
    LevelHost& host = LevelHost::get();
    host.registerGem(gemIndex);
    element->flyTarget = target;
    element->flyCageElement = cage;
    // The velocity is given at full size, so it shrinks or grows with the puzzle in AR mode.
    element->flyVelocity = initialVelocity * drag::arFactor();
    element->flyRotationVelocity = Random::rules.rotation();
    element->usable = false;

    if (MeshRenderer* renderer = element->gameObject->get<MeshRenderer>())
        Tween::field(renderer, renderer->material.emissionColor, COLLECTED_GEM_COLOR, GLOW_TIME);
    if (options.particles) options.particles->play();
    if (options.unzoomCamera) host.unzoom();
    host.announceGem(options.secretNote);
}

void GemsAndNotes::initNote(Element* note) {
    if (isCollected(PlayerSave::current->notesCollected)) note->visible = false;
}

void GemsAndNotes::initScroll(Element* scroll) {
    // Sets the flag both ways, whereas `initNote` only hides: a scroll that was hidden before is
    // shown while uncollected.
    scroll->visible = !isCollected(PlayerSave::current->secretNotesCollected);
}

}  // namespace hx
