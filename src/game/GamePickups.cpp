/*
 * Writes found gems and notes into the save record and fades the secret note in and out. What is
 * recorded or shown goes through saveSlotOf, which turns a level position into a save slot or
 * refuses it. ShowSecretNote and HideSecretNote set only the wanted state; fadeSecretNote, meant
 * to run once a frame, moves the screen towards it. findSecretNote has to run before either, since
 * both use the objects it looks up.
 */
#include "game/GamePickups.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"

namespace hx {

namespace {

constexpr int CAGE_LEVELS = 30;
constexpr float NOTE_FADE_SPEED = 2;
constexpr float NOTE_HIDDEN_SCALE = 0.5f;

/// A text, or else a picture.
struct SecretNote {
    std::string_view key;
    // Index into secretNoteSprites; a negative value makes the note a text.
    int picture = -1;
};

// clang-format off
constexpr std::array<SecretNote, CAGE_LEVELS> SECRET_NOTES{{
    {"secretNoteStory1"}, {"secretNoteWhat1"}, {"secretNoteWhere1"}, {"", 1}, {"secretNoteRecipe1"},
    {"secretNoteStory2"}, {"secretNoteWhat2"}, {"secretNoteWhere2"}, {"", 3}, {"secretNoteRecipe2"},
    {"secretNoteStory3"}, {"secretNoteWhat3"}, {"secretNoteWhere3"}, {"", 4}, {"secretNoteRecipe3"},
    {"secretNoteStory4"}, {"secretNoteWhat4"}, {"secretNoteWhere4"}, {"", 0}, {"secretNoteRecipe4"},
    {"secretNoteStory5"}, {"secretNoteWhat5"}, {"secretNoteWhere5"}, {"", 2}, {"secretNoteRecipe5"},
    {"secretNoteStory6"}, {"secretNoteWhat7"}, {"secretNoteWhere8"}, {"", 5}, {"secretNoteRecipe6"},
}};
// clang-format on

}  // namespace

// A listed position is its own slot if the save has room for it. The unlisted one borrows the
// running game's level index: index 7 gives slot 7, while index 30, or no running game, gives -1.
int GamePickups::saveSlotOf(int position) {
    if (position != Game::UnlistedLevelIndex) return position >= 0 && position < PlayerSave::MAX_LEVELS ? position : -1;
    const int index = Game::instance ? Game::instance->levelIndex : -1;
    return index >= 0 && index < CAGE_LEVELS ? index : -1;
}

void GamePickups::registerGemPickup(int levelIndex, int gemIndex) {
    if (gemIndex >= 0 && gemIndex < GEMS_PER_LEVEL) {
        // Set before the slot is looked up, so collectedGems counts the gem even in a level that
        // saves nothing.
        Game::instance->gemsFound[gemIndex] = true;
        if (const int slot = saveSlotOf(levelIndex); slot >= 0) {
            // The save holds one flat array with GEMS_PER_LEVEL entries per slot, so gem 1 of slot
            // 4 lies at 4 * GEMS_PER_LEVEL + 1.
            PlayerSave::current->gemsCollected[slot * GEMS_PER_LEVEL + gemIndex] = 1;
            PlayerSave::flush();
        }
    }
    checkForAllGems();
    Audio::playRandomSound(Audio::lib->diamondPickup);
}

int GamePickups::collectedGems() const {
    const int slot = saveSlotOf(Game::currentSelectedLevel);
    int count = 0;
    for (int gem = 0; gem < GEMS_PER_LEVEL; ++gem) {
        // The "or" counts a gem once even when it is both found in this run and already in the
        // save.
        count += gemsFound[gem] || (slot >= 0 && PlayerSave::current->gemsCollected[slot * GEMS_PER_LEVEL + gem] == 1);
    }
    return count;
}

void GamePickups::registerNotePickup(int levelIndex) {
    Audio::playSound(Game::instance->audioLib->secretNoteOpen);
    const int slot = saveSlotOf(levelIndex);
    if (slot < 0) return;
    PlayerSave::current->notesCollected[slot] = 1;
    PlayerSave::current->playSuitcaseParticles = true;
    PlayerSave::flush();
}

void GamePickups::findSecretNote(SceneObject& canvas) {
    secretNoteScreen = canvas.require("SecretNoteScreen");
    secretNoteGroup = secretNoteScreen->require<ui::Group>("Note");
    secretNoteText = secretNoteScreen->require<ui::Text>("NoteText");
    secretNoteImage = secretNoteScreen->require<ui::Image>("NoteImage");
}

void GamePickups::ShowSecretNote() {
    Log::message("Pickup at: {}", Game::currentSelectedLevel);
    const int slot = saveSlotOf(Game::currentSelectedLevel);
    if (slot >= 0) {
        PlayerSave::current->secretNotesCollected[slot] = 1;
        PlayerSave::flush();
    }
    // A slot of 30 or more is still recorded above, but the table has no note for it, so the
    // screen stays hidden.
    secretNoteVisible = slot >= 0 && slot < std::ssize(SECRET_NOTES);
    if (!secretNoteVisible) return;

    // Slot 0 shows the text of "secretNoteStory1"; slot 3 has picture 1 and shows
    // "spells/TheRoad".
    const SecretNote& note = SECRET_NOTES[slot];
    secretNoteText->object().setActive(note.picture < 0);
    secretNoteImage->object().setActive(note.picture >= 0);
    if (note.picture < 0) {
        secretNoteText->text = Localization::lookupInDictionary(note.key);
    } else {
        secretNoteImage->setPicture(secretNoteSprites[note.picture]);
    }
}

void GamePickups::fadeSecretNote() {
    secretNoteCurrent =
        moveTowards(secretNoteCurrent, secretNoteVisible ? 1.0f : 0.0f, NOTE_FADE_SPEED * Time::deltaTime);
    // Stays active until the fade reaches 0, so that the closing fade can be seen.
    secretNoteScreen->setActive(secretNoteCurrent > 0);
    // The alpha was last set from this same value, so exact equality means that nothing moved and
    // the scale is still right.
    if (secretNoteGroup->alpha == secretNoteCurrent) return;
    secretNoteGroup->alpha = secretNoteCurrent;
    // Half faded in, the note stands at scale 0.75.
    secretNoteGroup->object().setLocalScale(Vec3(lerp(NOTE_HIDDEN_SCALE, 1.0f, secretNoteCurrent)));
}

void GamePickups::spawnGemParticles(SceneObject* parentTransform) {
    SceneObject* const glow = Scenes::instantiateTemplate("gemShardGlow", parentTransform);
    glow->setLocalPosition(Vec3(0));
    if (Game::isArMode()) glow->setLocalScale(glow->localScale() * Game::cageArScale);
    glow->destroy(gemShardParticleDuration);
}

Vec3 GamePickups::RectTransformCenterToScreenSpace(const ui::Rect* rect, const Camera*) {
    return {rect->screenCenter(), 0};
}

}  // namespace hx
