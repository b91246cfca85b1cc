#pragma once

#include <memory>
#include <string_view>

#include "LevelBase1000.h"
#include "game/CameraRestrictions.h"
#include "levels/box/tutorial/TutorialHud.h"

namespace hx {

class ParticleSystem;

/// The cage line's first lesson: one cage with four stations round it, visited in a fixed order. A coin is taken from
/// the slider box and opens the wand box; the wand's Reveal calls up the key at the reveal box, and the key opens the
/// cage's door. Texts, glowing marks and a finger lead the way; in the room the camera is kept on a rail from station
/// to station, and on a real table each station opens as the device comes near it.
class Level1000 : public LevelBase1000 {
public:
    static void init();
    static void processEvent(InteractionEvent type);

    /// The device is nearer to the element than that, in the world's units.
    static bool isCamNearElement(const Element* element, float distance = 0.25f);

private:
    /// A station of the room's course: where the camera stops before it, and what is shown on the way.
    struct Station {
        MoveRestriction* swipe;
        TutorialHud::Swipe swipeGhost;
        Ref<Element> zoomArea, pointingGhost;
        /// Whether the pointing mark goes at the zoom, or ends its run.
        bool hidesMark;
        bool* zoomed;
    };

    void processNormalModeTutorial();
    void processArModeTutorial();

    // The room's course, station by station.
    void toSliderBox();
    void atSliderBox();
    void toWandBox();
    void atWandBox();
    void toRevealBox();
    void atRevealBox();
    void toCageDoor();
    void atCageDoor();
    void turningKey();
    /// Once the last station is done and left: the camera may be turned to this one.
    void turnTowards(const Station& station, bool ready, bool& turned);
    /// The camera stops before the station, and zooms into it: true in the event of the zoom.
    bool arriveAt(const Station& station, bool turned, bool& stopped);
    void approach(const Station& station);
    void work(const Station& station);
    void offerWayBack();
    void swipeTo(const Station& station);
    /// A lesson hides the back button, but the back key and a pinch still leave the close-up: the player is then
    /// called back in, and the lesson goes on where it stopped.
    void followCloseUp();

    // The table's course, station by station.
    void firstMessage();
    void towardsSliderBox();
    void atSliderBoxOnTable();
    void towardsWandBox();
    void atWandBoxOnTable();
    void towardsRevealBox();
    void atRevealBoxOnTable();
    void towardsCageDoor();
    bool leftCageDoor();
    void atCageDoorOnTable();
    void turningKeyOnTable();
    /// The station that the device is to walk up to, if any.
    Element* walkTarget();

    // What both courses share.
    bool takeCoin();
    bool placeCoin();
    void openWandBox();
    bool castReveal();
    void offerKey();
    void keyIsIn();
    bool keyHasTurned();
    /// The finger and the arrow round the key's bow go.
    void stopKeyTurnGhost();
    void say(std::string_view key);
    void clearText() { say(""); }
    /// The finger carries the item to its place; the coin's seat glows while it is shown the way to it.
    void itemGhost(Element* item, Element* place);
    void itemGhostOff() { itemGhost(nullptr, nullptr); }
    /// While the screen for spells is up, the finger traces its large figure, not the small sign on the box, which
    /// makes way for it.
    void traceOnSpellScreen();
    /// A fresh run from the start.
    static void replay(Element* element) { play(element, {.start = 0}); }
    static void replayWhenAtRest(Element* ghost);
    /// A mark's opacity follows its run.
    static void sync(const Element* ghost);
    static void processDoor();
    static void keepUnzoomButton();
    static void numberPlacementSteps();

    static inline std::unique_ptr<Level1000> level;

    TutorialHud hud;
    ParticleSystem* wandParticles = nullptr;
    /// The glow round the wand box's seat, drawn for the coin.
    SceneObject* seatGlow = nullptr;
    /// The ring round the sign on the reveal box, drawn for the wand.
    SceneObject* wandRing = nullptr;
    /// The arrow round the key's bow, drawn while the key waits to be turned.
    SceneObject* keyTurnArrow = nullptr;
    /// Where the finger's trace of the Reveal figure starts, in the frame of the sign on the box.
    Vec3 spellTraceStart{};

    // The room's course, in the order in which they come true.
    bool introCamDone = false, camMovedToSliderBox = false, camZoomedToSliderBox = false, sliderBoxSolved = false,
         sliderBoxZoomedOut = false, camMovedToWandBox = false, camZoomedToWandBox = false, wandBoxSolved = false,
         wandBoxZoomedOut = false, camMovedToRevealBox = false, camZoomedToRevealBox = false, revealBoxSolved = false,
         revealBoxZoomedOut = false, camMovedToCageDoor = false, camZoomedToCageDoor = false, keyPlaced = false,
         keyAllTheWayIn = false, keyRotated = false;
    // The table's course: the device stands at that station, whose task is open.
    bool firstTutorialMsgShownAR = false, camMovedToSliderBoxAR = false, camMovedToWandBoxAR = false,
         camMovedToRevealBoxAR = false, camMovedToCageDoorAR = false;

    MoveRestriction moveToSliderBoxRestriction{DirectionRestriction::OnlyRight, -pi / 2};
    MoveRestriction moveToWandBoxRestriction{DirectionRestriction::OnlyLeft, pi / 2};
    MoveRestriction moveToRevealBoxRestriction{DirectionRestriction::OnlyRight, -pi / 4};
    MoveRestriction moveToCageDoorRestriction{DirectionRestriction::OnlyLeft, pi / 8};
    MoveRestriction zoomRestriction;

    // clang-format off
    // The stations in the order of the course: the way the camera turns to each, the finger's stroke that shows it, the
    // zoom area, the mark that points at it, whether that mark goes at the zoom, and the step that the zoom ends.
    using enum TutorialHud::Swipe;
    const Station sliderBox{&moveToSliderBoxRestriction, Left,  coinsZoom,  ghostCoins,     false, &camZoomedToSliderBox};
    const Station wandBox{&moveToWandBoxRestriction,     Right, owlBoxZoom, ghostCoins2,    false, &camZoomedToWandBox};
    const Station revealBox{&moveToRevealBoxRestriction, Left,  magicZoom,  ghostmagicZoom, true,  &camZoomedToRevealBox};
    const Station cageDoor{&moveToCageDoorRestriction,   Right, doorZoom,   ghostSetKey,    true,  &camZoomedToCageDoor};
    // clang-format on

    /// The close-up in which a lesson is being given, and the key of its text.
    const Station* lesson = nullptr;
    std::string_view lessonText;
    bool hasLeftLesson = false;
};

}  // namespace hx
