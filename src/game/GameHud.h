#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Declarations.h"

namespace hx {

/// What lies over the scene during play: buttons, counters, banners, and the parts that levels drive themselves.
struct GameHud {
    /// A banner that waits for its turn to rise, stay and sink.
    struct NotificationData {
        NotificationData(ui::Rect* element, float stayDelay, bool isGem);

        Ref<ui::Rect> element;
        bool goingUp = true;
        /// Seconds left at the top.
        float stayDelay;
        /// The motion of the present phase has been started.
        bool setTween = false;
        /// A further gem prolongs this banner instead of queueing another.
        bool isGem;
    };

    static inline bool hideHud = false;
    /// Only the first one moves.
    static inline std::vector<NotificationData> notifications;

    Ref<SceneObject> normalModeScreenRefrence;
    Ref<SceneObject> arModeScreenRefrence;
    Ref<ui::Rect> notificationGems;
    Ref<ui::Rect> notificationNote;
    Ref<ui::Rect> notificationIngredients;
    /// Each shows how many of the level's two jigsaw pieces are collected.
    std::vector<Ref<ui::Text>> gemsText;
    Ref<ui::Image> gem2D;
    Ref<ui::Rect> helpButton;

    Ref<ui::Group> jigsawCounterCanvasGroup;
    Ref<ui::Text> jigsawCounterText;
    Ref<ui::Group> sanityCounterCanvasGroup;
    Ref<ui::Group> clownJumpTextCanvasGroup;
    Ref<SceneObject> sanityEffectsParent;
    Ref<ui::Group> superSecretTextCanvasGroup;

    Ref<ui::Text> tutorialText;
    Ref<ui::Image> tutorialTextBackground;
    /// A finger whose tip is its position.
    Ref<ui::Image> tutorialDrag;
    /// Dots that the finger leaves behind it, the nearest first.
    std::vector<Ref<ui::Image>> tutorialTrail;
    /// A map of the way round the table at the edge of the screen: drawn with the way bending to the right.
    Ref<ui::Image> tutorialWayRound;
    /// A sign at the foot of the screen that says to step up to the side before the device.
    Ref<ui::Image> tutorialWayUp;
    /// The numbers 1 and 2 on the table's placement card and on the guide's line, for a guide that speaks before the
    /// box stands.
    Ref<SceneObject> tutorialSteps;
    /// The way of the finger's stroke, drawn leftwards, from the ring where it goes down to the arrow's tip.
    Ref<ui::Image> tutorialSwipeLane;
    Ref<ui::Image> unzoomButtonHighlight;
    Ref<ui::Group> endFlyFade;
    /// A panel whose first child is the text.
    Ref<ui::Group> endFlyText;

    /// The warning that the tracked face is lost, and its pulsing frame.
    Ref<ui::Group> faceNotVisible;
    Ref<ui::Group> faceNotVisibleBorders;
    /// Set while there is nothing to warn of.
    bool faceNotVisibleActive = true;
    bool faceNotVisiblefadeIn = true;
    float faceNotVisibleDelay = -1;

protected:
    void findHud(SceneObject& canvas);
    static void moveBanners();
    void updateCounters();
    void showHud(bool shown);

private:
    // As last written into the texts.
    int shownPieces = -1;
    int shownGems = -1;
    int shownIngredients = -1;
};

}  // namespace hx
