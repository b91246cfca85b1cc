/*
 * Feeds the finger to the trail drawer and keeps the gesture it recognises as the current spell,
 * and runs the scroll that announces new spells. A level raises a flag in newSpellShown;
 * updateNewSpellScreen, meant for every frame, takes one flag at a time through announceNextSpell,
 * unrolls the scroll and rolls it up again after dismissNewSpellScreen. Size and fade both come
 * from the scroll's scale, so there is no second animation state to keep in step.
 */
#include "game/GameSpells.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/Localization.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"
#include "game/spells/TrailDrawer.h"

namespace hx {

namespace {

// Both the closed size of the scroll and the point where its fade is at 0.
constexpr float ROLLED_UP_SCALE = 0.5f;
constexpr float ROLLED_UP_TOLERANCE = 0.001f;
constexpr float SCROLL_SPEED = 2;
/// Seconds for which a tap cannot dismiss the scroll.
constexpr float READING_TIME = 1;

}  // namespace

void GameSpells::findSpellScreens(SceneObject& controller) {
    gestureTrailDrawer = controller.require<TrailDrawer>("TrailDrawer");
    gestureSpellsScreenRef = controller.require<ui::Group>("GestureSpellsScreen");
    const SceneObject& screen = gestureSpellsScreenRef->object();
    gestureSpellsIconsScreenRef = screen.require("SpellButtons");
    cancelSpellButton = screen.require("CancelSpellButton");
    magicText = screen.require<ui::Text>("MagicText");
    magicOff = screen.require<ui::Image>("MagicOff");
    spellStartDot = screen.require<ui::Image>("StartDot");

    newSpellScreen = controller.require("NewSpellScreen");
    newSpellScroll = newSpellScreen->require<ui::Image>("Scroll");
    newSpellImage = newSpellScreen->require<ui::Image>("Figure");
    newSpellTitle = newSpellScreen->require<ui::Text>("Title");
    newSpellName = newSpellScreen->require<ui::Text>("Name");
}

void GameSpells::resetFadedSpellScreen() {
    // Uses the static gestureSpellsScreen, which findSpellScreens does not fill, so it must be set
    // beforehand. Once faded out, the screen is switched off and its alpha put back to 1, ready to
    // show in full next time.
    if (gestureSpellsScreen->alpha > 0) return;
    gestureSpellsScreen->object().setActive(false);
    gestureSpellsScreen->alpha = 1;
}

void GameSpells::drawSpell(FingerState finger) {
    if (!LevelBase::wandElement) {
        // With no element for the wand the drawer is still updated, as not drawing, so it hears
        // that the finger no longer counts.
        gestureTrailDrawer->UpdateCustom(false, false);
        return;
    }
    gestureSpellsScreen->object().setActive(true);
    const bool began = finger == FingerState::Down;
    const GestureType gesture = gestureTrailDrawer->UpdateCustom(began || finger == FingerState::Moving, began);
    // Without a recognised gesture the earlier currentSpellGesture stays in place.
    if (gesture == GestureType::None) return;
    LevelBase::currentSpellGesture = gesture;
    Log::message("{}", nameOf(gesture));
}

void GameSpells::setActiveSpell(int num) {
    // Buttons count from 0 and gestures from 1, so button 2 draws gesture 3. The false lets the
    // drawing cast, where the walkthrough passes true.
    gestureTrailDrawer->autoDraw(static_cast<GestureType>(num + 1), false);
}

bool GameSpells::isAutoDrawingSpell() const {
    return gestureTrailDrawer->getAutoDrawGesture() != GestureType::None;
}

void GameSpells::autoDrawSpellFromWalkthrough(GestureType gesture) {
    gestureTrailDrawer->autoDraw(gesture, true);
}

void GameSpells::CancelActiveSpell() {
    // A playing walkthrough keeps its wand target, so the cancel button does nothing then.
    if (!WalkthroughSystem::isPlaying()) LevelBase::clearWandTarget();
}

void GameSpells::markSpellStart(std::optional<Vec2> start, GestureType spell) {
    spellStartDot->object().setActive(start.has_value());
    if (start) spellStartDot->rect().setScreenPosition(*start);
    // The buttons stand in the order of the gestures that they draw, from the first.
    static constexpr std::array<std::string_view, 5> rings{"Spell0/Now", "Spell1/Now", "Spell2/Now", "Spell3/Now",
                                                           "Spell4/Now"};
    for (size_t n = 0; n < rings.size(); ++n) {
        // Gesture 3 lights "Spell2/Now" and darkens the rest; without a start all rings go dark.
        const bool now = start && static_cast<size_t>(spell) == n + 1;
        gestureSpellsIconsScreenRef->require(rings[n])->setActive(now);
    }
}

bool GameSpells::announceNextSpell() {
    // In AR the scroll waits until the setup is done. The flag stays raised meanwhile, so no
    // announcement is lost.
    const bool ready = Game::isNormalMode() || (Game::isArMode() && Game::currentSetupState2 == SetupState::SetupDone);
    // The lowest entry goes first: with 1 and 3 raised, spell 1 is announced now and 3 by a later
    // call.
    const auto waiting = std::ranges::find(newSpellShown, true);
    if (!ready || waiting == newSpellShown.end()) return false;

    *waiting = false;
    const auto spell = waiting - newSpellShown.begin();
    newSpellActiveTimer = 0;
    newSpellScreenActive = true;
    // Starts rolled up, so that the update has something to unroll.
    newSpellScroll->object().setLocalScale(Vec3(ROLLED_UP_SCALE));
    newSpellImage->setPicture(newSpellSprites[spell]);
    newSpellName->text = '"' + Localization::lookupInDictionary(newSpellNames[spell]) + '"';
    return true;
}

void GameSpells::updateNewSpellScreen() {
    // The order of the tests matters: while the screen is active announceNextSpell is not called,
    // so a waiting spell cannot replace the one being read.
    if (!newSpellScreen->activeSelf() && !announceNextSpell() && !newSpellScreenActive) return;

    SceneObject& scroll = newSpellScroll->object();
    const Vec3 wanted(newSpellScreenActive ? 1 : ROLLED_UP_SCALE);
    scroll.setLocalScale(moveTowards(scroll.localScale(), wanted, SCROLL_SPEED * Time::deltaTime));
    if (newSpellScreenActive) {
        newSpellActiveTimer += Time::deltaTime;
        newSpellScreen->setActive(true);
    } else if (distance(scroll.localScale(), wanted) < ROLLED_UP_TOLERANCE) {
        // Once rolled up, the screen stays on only if another spell waits, which then unrolls at
        // once.
        newSpellScreen->setActive(announceNextSpell());
    }

    // Scale 0.5 gives alpha 0, 0.75 gives 0.5 and 1 gives 1.
    const float alpha = inverseLerp(ROLLED_UP_SCALE, 1, scroll.localScale().x);
    newSpellScroll->color.a = newSpellImage->color.a = newSpellTitle->color.a = newSpellName->color.a = alpha;
    scroll.require<ui::Group>("HowTo")->alpha = alpha;
}

void GameSpells::dismissNewSpellScreen() {
    if (newSpellActiveTimer <= READING_TIME) return;
    // Back at 0 the timer also blocks further taps while the scroll rolls up; updateNewSpellScreen
    // does the closing.
    newSpellActiveTimer = 0;
    newSpellScreenActive = false;
}

}  // namespace hx
