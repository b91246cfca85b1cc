/*
 * Answers the mechanics' requests through the LevelHost interface by forwarding them to Game's
 * static state or to the running controller. The adapter keeps no state of its own: timers,
 * banners and opacities live in Game. The spell screen is opened first, then told which spell is
 * needed, and flashed and closed by tweens that run on after the call. The single instance
 * registers itself during static initialisation.
 */
#include <array>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/math/Curve.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/Localization.h"
#include "framework/level/LevelHost.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr float GEM_BANNER_TIME = 2;
constexpr float NOTE_BANNER_TIME = 4;
constexpr float INGREDIENT_BANNER_TIME = 4;
constexpr float FLASH_TIME = 0.9f;
constexpr float OVERLAY_FADE_TIME = 1;
constexpr float SCREEN_FADE_TIME = 0.5f;
constexpr float FACE_GRACE_TIME = 1;
constexpr float FACE_FADE_SPEED = 3;

/// The opacity of the spell's name over its flash, from 0 to 1.
const Curve FLASH_ALPHA{{{0, 0}, {0.2f, 1}, {0.45f, 0.7f}, {1, 1}}};

// What showSpellNeeded puts on the spell screen: the key of a localised text and the picture of
// the shape to draw.
struct SpellLook {
    std::string_view textKey;
    std::string_view overlay;  ///< A secret gesture has none: it would give the shape away.
};

/// From Unlock to ThePotion.
constexpr std::array<SpellLook, 10> SPELL_LOOKS{{
    {"spellUnlock", "spells/Unlock"},
    {"spellReveal", "spells/Reveal"},
    {"spellFire", "spells/Fire"},
    {"spellFreeze", "spells/Freeze"},
    {"spellForce", "spells/Force"},
    {"spellKing", {}},
    {"spellRoad", {}},
    {"spellSea", {}},
    {"spellButterfly", {}},
    {"spellPotion", {}},
}};

// Counts on being called once per frame while the face is missing, as each call advances the grace
// time, the fade and the pulse by one deltaTime.
void warnOfLostFace(Game& game) {
    // -1 means that no grace time is running. The first call sets 1 s; at 0.25 s per frame the
    // fourth call brings it to 0 and the fifth shows the warning.
    if (game.faceNotVisibleDelay == -1) game.faceNotVisibleDelay = FACE_GRACE_TIME;
    if (game.faceNotVisibleDelay > 0) {
        game.faceNotVisibleDelay -= Time::deltaTime;
        return;
    }
    game.faceNotVisible->object().setActive(true);
    game.faceNotVisible->alpha = clamp01(game.faceNotVisible->alpha + FACE_FADE_SPEED * Time::deltaTime);

    float& pulse = game.faceNotVisibleBorders->alpha;
    const float goal = game.faceNotVisiblefadeIn ? 1 : 0;
    pulse = moveTowards(pulse, goal, Time::deltaTime);
    // The border swings between 0 and 1, a second each way. moveTowards lands exactly on the goal,
    // so the comparison for equality does turn the direction round.
    if (pulse == goal) game.faceNotVisiblefadeIn = !game.faceNotVisiblefadeIn;
}

/// The controller as the mechanics see it. Whatever belongs to a scene is the running controller's.
class GameHost final : public LevelHost {
public:
    int position() const override { return Game::currentSelectedLevel; }
    int saveSlot() const override { return Game::saveSlotOf(Game::currentSelectedLevel); }
    const AnimationFile* keyframes() const override { return Game::levelAnimationShared; }
    bool inMenu() const override { return Game::isMenuScene(); }
    bool leavesFirstSlotEmpty() const override {
        const int position = Game::currentSelectedLevel;
        // True for the level that directly follows a face level, and for the tutorial.
        return Game::isFaceLevel(position - 1) || position == Game::TutorialLevelIndex;
    }

    Camera& camera() const override { return *game().sceneCamera; }
    Ray rayThrough(Vec2 pixels) const override { return Game::pointerRay(pixels); }
    Vec3 pixelsOf(Vec3 point) const override { return Game::worldToPixels(point); }
    bool openingFlight() const override { return Game::cameraInIntroModeTimer > 0; }
    void unzoom() override { Game::UnzoomCamera(); }

    float tableScale() const override { return Game::cageArScale; }
    SceneObject* cage() const override { return game().cage; }
    Quat tableTurn() const override { return Game::cageFloorRotation; }

    SceneObject* canvas() const override { return game().canvas; }
    ui::Rect& inventorySlot(int slot) const override { return *game().inventorySlots[slot]; }
    ui::Rect* itemIcon(const Element& item) const override {
        // An id beyond the level's icons gives null, so callers have to test the result.
        return item.itemId < std::ssize(Game::items2d) ? Game::items2d[item.itemId].get() : nullptr;
    }
    ui::Image& gemPicture() const override { return *game().gem2D; }
    Vec2 helpButton() const override { return game().helpButton->screenPosition(); }
    void openGemsScreen() override { game().showGemsScreen(); }
    NotesBook* notesBook() const override { return game().notesScreenRefrence; }

    void showFaceWarning(bool faceSeen) override {
        Game& game = this->game();
        ui::Group& warning = *game.faceNotVisible;
        // True means that there is nothing to warn of: the face is seen, or the camera is in its
        // orbit, where no face is needed.
        game.faceNotVisibleActive = faceSeen || !Game::cameraZoomed;
        // During the opening flight the warning vanishes at once, without a fade.
        if (Game::isCamInIntroMode()) return warning.object().setActive(false);
        if (!game.faceNotVisibleActive) return warnOfLostFace(game);

        // Back to idle, so that the next loss of the face gets its full grace time again.
        game.faceNotVisibleDelay = -1;
        warning.alpha = moveTowards(warning.alpha, 0.0f, FACE_FADE_SPEED * Time::deltaTime);
        // Switched off only after the fade has reached zero; earlier, the warning would disappear
        // with a jump.
        if (warning.alpha <= 0) warning.object().setActive(false);
    }

    void openSpellScreen() override {
        // The last spell's fades may still be running.
        Game& game = this->game();
        // These fades have to end before the opacities are set to 1 below, or they would go on
        // pulling them down on the reopened screen.
        Tween::kill(Game::gestureSpellsScreen);
        Tween::kill(game.magicOff);
        Game::gestureSpellsScreen->alpha = 1;
        Game::gestureSpellsScreen->object().setActive(true);
        game.magicText->object().setActive(false);
        game.magicOff->object().setActive(true);
        // flashSpell fades this overlay to 0, so it has to be made opaque again for the next
        // spell.
        game.magicOff->color.a = 1;
    }

    void showSpellNeeded(GestureType spell) override {
        // Other gestures have no entry in SPELL_LOOKS; this test also keeps the index below within
        // the table.
        if (spell < GestureType::Unlock || spell > GestureType::ThePotion) return;
        Game& game = this->game();
        // The table begins at Unlock, whose value is 1, hence the subtraction: Unlock reads entry
        // 0 and ThePotion entry 9.
        const SpellLook& look = SPELL_LOOKS[static_cast<int>(spell) - 1];
        game.magicText->text = Localization::lookupInDictionary(look.textKey);
        if (look.overlay.empty()) {
            // openSpellScreen turns the overlay on again, so hiding it for a secret gesture lasts
            // only until the next opening.
            game.magicOff->object().setActive(false);
        } else if (game.magicOff->picture() != look.overlay) {
            game.magicOff->setPicture(look.overlay);
        }
    }

    void flashSpell() override {
        Game& game = this->game();
        // A plain pointer, copied into the tween's function, which still runs in later frames when
        // this call has long returned.
        ui::Text* text = game.magicText;
        text->object().setActive(true);
        text->color.a = 0;
        // The curve already shapes the fade, so time has to run linearly. The name is fully opaque
        // after 0.2 * 0.9 = 0.18 s, dips to 0.7 at about 0.4 s and ends opaque.
        Tween::run(text, FLASH_TIME, [text](float t) { text->color.a = FLASH_ALPHA.evaluate(t); },
                   {.ease = Ease::Linear});
        ui::fade(game.magicOff, 0, OVERLAY_FADE_TIME);
    }

    void closeSpellScreen() override {
        // Does nothing when there is no spell screen.
        if (ui::Group* screen = Game::gestureSpellsScreen) ui::fade(screen, 0, SCREEN_FADE_TIME);
    }

    void registerGem(int gem) override { Game::registerGemPickup(Game::currentSelectedLevel, gem); }
    void registerNote() override { Game::registerNotePickup(Game::currentSelectedLevel); }

    void announceGem(bool secretNote) override {
        bool prolonged = false;
        for (Game::NotificationData& banner : Game::notifications) {
            if (!banner.isGem) continue;
            // A further gem restarts the time of a banner that is still listed instead of queueing
            // another: one with 0.5 s left gets 2 s again.
            banner.stayDelay = GEM_BANNER_TIME;
            prolonged = true;
        }
        Game& game = this->game();
        if (!prolonged) Game::notifications.emplace_back(game.notificationGems, GEM_BANNER_TIME, true);
        // The count is read at the moment of the call, so the gem has to be registered before it
        // is announced.
        if (secretNote && game.collectedGems() == Game::GEMS_PER_LEVEL)
            Game::notifications.emplace_back(game.notificationNote, NOTE_BANNER_TIME, true);
    }

    void announceIngredient() override {
        Game::notifications.emplace_back(game().notificationIngredients, INGREDIENT_BANNER_TIME, false);
    }

    void hintStarted() override { game().walkthroughStartEvent(); }
    void hintEnded() override { game().walkthroughEndEvent(); }
    void showHintFinger(Vec2 position, float fieldOfView, FingerState state) override {
        game().syncWalkthroughPointer(position, fieldOfView, state);
    }
    void showHintItems(std::span<const int> items, int selected, Vec2 position, float fieldOfView,
                       FingerState state) override {
        game().syncWalkthroughItems(items, selected, position, fieldOfView, state);
    }
    void showHintSpell(bool screenOpen, GestureType drawn) override {
        Game& game = this->game();
        game.gestureSpellsScreenRef->object().setActive(screenOpen);
        // The name and the overlay belong to a player's own cast; a hint shows just the screen and
        // the drawing.
        game.magicText->object().setActive(false);
        game.magicOff->object().setActive(false);
        // Starts the drawing only if none is running, so repeated calls with the same spell do not
        // begin it afresh.
        if (drawn != GestureType::None && drawn <= GestureType::TheGem && !game.isAutoDrawingSpell())
            game.autoDrawSpellFromWalkthrough(drawn);
    }

private:
    // Needs a running controller. Methods that read only Game's static members do not go through
    // here and also work without one.
    static Game& game() { return *Game::instance; }
};

GameHost host;
// The comma expression stores the host's address while the program's static objects are being set
// up; the bool merely gives that assignment a place to run. It has to stay below `host`, which it
// refers to.
[[maybe_unused]] const bool filledIn = (LevelHost::filledIn = &host, true);

}  // namespace
}  // namespace hx
