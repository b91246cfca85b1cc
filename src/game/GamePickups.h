#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/level/GemsAndNotes.h"
#include "game/Declarations.h"

namespace hx {

/// Records what the player finds, and shows a secret note. A position without a slot in the save records nothing.
struct GamePickups {
    static constexpr int GEMS_PER_LEVEL = GemsAndNotes::GEMS_PER_LEVEL;
    /// Seconds that the glow of a flying gem shard lasts.
    static constexpr float gemShardParticleDuration = 8;
    static constexpr std::array<std::string_view, 6> secretNoteSprites{"spells/TheKing",   "spells/TheRoad",
                                                                       "spells/TheSea",    "spells/TheButterfly",
                                                                       "spells/ThePotion", "spells/TheGem"};

    Ref<SceneObject> secretNoteScreen;
    Ref<ui::Group> secretNoteGroup;
    Ref<ui::Text> secretNoteText;
    Ref<ui::Image> secretNoteImage;
    bool secretNoteVisible = false;
    /// How far the note has faded in.
    float secretNoteCurrent = 0;

    /// Where the save keeps the gems and notes of a position, or -1. The cages all run at position -1; the running one
    /// takes the slot of its level index, where boxes keep nothing.
    static int saveSlotOf(int position);
    static void registerGemPickup(int levelIndex, int gemIndex);
    static void registerNotePickup(int levelIndex);
    /// Hooks for achievements that this game does not have.
    static void checkForAllGems() {}
    static void checkForAllCages() {}
    /// The gems of the running level: those in the save and those found since it began.
    int collectedGems() const;

    void ShowSecretNote();
    void HideSecretNote() { secretNoteVisible = false; }

    /// Gives a gem shard its glow for the flight home.
    static void spawnGemParticles(SceneObject* parentTransform);
    /// The middle of a rectangle in pixels. The interface lies flat on the screen, so the camera plays no part.
    static Vec3 RectTransformCenterToScreenSpace(const ui::Rect* rect, const Camera* camera = nullptr);

protected:
    void findSecretNote(SceneObject& canvas);
    void fadeSecretNote();

private:
    std::array<bool, GEMS_PER_LEVEL> gemsFound{};
};

}  // namespace hx
