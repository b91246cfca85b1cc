#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/FingerState.h"
#include "framework/GestureType.h"
#include "game/Declarations.h"

namespace hx {

class TrailDrawer;

/// The screen on which spells are drawn, and the scroll that announces a new one.
struct GameSpells {
    static constexpr std::array<std::string_view, 5> newSpellNames{"spellReveal", "spellFire", "spellUnlock",
                                                                   "spellFreeze", "spellForce"};
    static constexpr std::array<std::string_view, 5> newSpellSprites{"spells/Reveal", "spells/Fire", "spells/Unlock",
                                                                     "spells/Freeze", "spells/Force"};

    static inline Ref<ui::Group> gestureSpellsScreen;
    /// The row of spell buttons on it.
    static inline Ref<SceneObject> gestureSpellsIconsScreen;

    Ref<ui::Group> gestureSpellsScreenRef;
    Ref<SceneObject> gestureSpellsIconsScreenRef;
    Ref<SceneObject> cancelSpellButton;
    Ref<TrailDrawer> gestureTrailDrawer;
    /// The spell's name, which flashes when it is cast, and its shape to trace.
    Ref<ui::Text> magicText;
    Ref<ui::Image> magicOff;
    /// The bright dot where the figure's stroke begins; off unless a level marks it.
    Ref<ui::Image> spellStartDot;

    /// A level sets an entry to announce that spell of `newSpellNames`.
    std::array<bool, 5> newSpellShown{};
    bool newSpellScreenActive = false;
    float newSpellActiveTimer = 0;
    Ref<SceneObject> newSpellScreen;
    Ref<ui::Image> newSpellScroll;
    Ref<ui::Image> newSpellImage;
    Ref<ui::Text> newSpellTitle;
    Ref<ui::Text> newSpellName;

    /// A spell button: draws and casts gesture `num` + 1.
    void setActiveSpell(int num);
    bool isAutoDrawingSpell() const;
    /// Draws without casting.
    void autoDrawSpellFromWalkthrough(GestureType gesture);
    static void CancelActiveSpell();
    /// Lays the bright dot on the figure's start at `start` (screen pixels) and rings the button of `spell`, for a
    /// screen that teaches the stroke; no start takes both marks away.
    void markSpellStart(std::optional<Vec2> start, GestureType spell);
    void dismissNewSpellScreen();

protected:
    void findSpellScreens(SceneObject& controller);
    static void resetFadedSpellScreen();
    void drawSpell(FingerState finger);
    void updateNewSpellScreen();

private:
    /// False when no spell waits.
    bool announceNextSpell();
};

}  // namespace hx
