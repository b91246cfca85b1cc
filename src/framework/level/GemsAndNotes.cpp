#include "framework/level/GemsAndNotes.h"

#include "engine/core/Random.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "framework/PlayerSave.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/ElementRegistry.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr float GLOW_TIME = 2;
constexpr float GEM_BANNER_TIME = 2;
constexpr float NOTE_BANNER_TIME = 4;

/// False for a position that has no entries in the table.
bool isCollected(std::span<const std::uint8_t> table, int entriesPerLevel = 1, int entry = 0) {
    const int position = Game::saveSlotOf(Game::currentSelectedLevel);
    const int index = position * entriesPerLevel + entry;
    return position >= 0 && index < std::ssize(table) && table[index];
}

void announceGem() {
    bool prolonged = false;
    for (Game::NotificationData& banner : Game::notifications) {
        if (!banner.isGem) continue;
        banner.stayDelay = GEM_BANNER_TIME;
        prolonged = true;
    }
    Game& game = *Game::instance;
    if (!prolonged) Game::notifications.emplace_back(game.notificationGems, GEM_BANNER_TIME, true);
    if (game.collectedGems() == Game::GEMS_PER_LEVEL)
        Game::notifications.emplace_back(game.notificationNote, NOTE_BANNER_TIME, true);
}

}  // namespace

void GemsAndNotes::initGems(const ElementList& gemList, const ElementList& gemAreaList,
                            const ElementList& gemsPlacedList) {
    for (int i = 0; i < std::ssize(gemList); ++i) {
        gemList[i]->area = gemAreaList.at(i);
        const bool collected = isCollected(PlayerSave::current->gemsCollected, Game::GEMS_PER_LEVEL, i);
        if (collected) ElementRegistry::setVisible(gemList[i], false, false);
        if (gemsPlacedList.empty()) continue;
        if (collected) {
            gemsPlacedList.at(i)->current = 1;
        } else {
            ElementRegistry::setVisible(gemsPlacedList.at(i), false, false);
        }
    }
}

void GemsAndNotes::pickupGem(Element* element, int gemIndex, Element* target, Element* cage, Vec3 initialVelocity,
                             const PickupGemOptions& options) {
    Game::registerGemPickup(Game::currentSelectedLevel, gemIndex);
    element->flyTarget = target;
    element->flyCageElement = cage;
    element->flyVelocity = initialVelocity * drag::arFactor();
    element->flyRotationVelocity = Random::rules.rotation();
    element->usable = false;

    if (MeshRenderer* renderer = element->gameObject->get<MeshRenderer>())
        Tween::field(renderer, renderer->material.emissionColor, COLLECTED_GEM_COLOR, GLOW_TIME);
    if (options.particles) options.particles->play();
    if (options.unzoomCamera) Game::UnzoomCamera();
    announceGem();
}

void GemsAndNotes::initNote(Element* note) {
    if (isCollected(PlayerSave::current->notesCollected)) note->visible = false;
}

void GemsAndNotes::initScroll(Element* scroll) {
    scroll->visible = !isCollected(PlayerSave::current->secretNotesCollected);
}

}  // namespace hx
