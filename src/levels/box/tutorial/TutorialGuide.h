#pragma once

#include "game/CameraRestrictions.h"
#include "levels/box/tutorial/TutorialHud.h"
#include "levels/box/tutorial/TutorialPuzzles.h"

namespace hx {

/// Leads a new player through the tutorial's box. Each phase waits for one thing, and then sets up the next lesson.
/// There are two courses: one on which the camera is kept on a rail, and one for walking round a box on a real table.
class TutorialGuide : LevelBase56 {
public:
    explicit TutorialGuide(const TutorialPuzzles& puzzles);

    /// After the box has had the event.
    void process();

    int tutorialPhase = 0;
    int tutorialPhaseAR = 0;

private:
    /// A side of the box, and the ghost that marks it.
    struct Side {
        Ref<Element> area, camera, mark;
    };

    // The course in the room. Each step answers whether its phase is over.
    void processNormalModeTutorial();
    bool stepInRoom();
    bool callTo(const Side& side);
    bool hasZoomedTo(const Side& side);
    bool askToStepBack();
    bool askToTurn(MoveRestriction& turn);
    void followCloseUp();
    void endLesson();

    // The course on a real table.
    void processArModeTutorial();
    bool stepOnTable();
    bool walkTo(const Side& side);
    bool hasWalkedTo(const Side& side);
    bool stepBackIfAwayFrom(const Side& side);
    static bool isCamNearElement(const Element* element, float reach);

    // The lessons that both share.
    bool offerLever();
    bool awaitLever();
    static bool awaitButton();
    bool startWarning();
    bool awaitWarning() const;
    bool offerTiles();
    bool awaitPick(int tile) const;
    bool awaitExchange(int tile, int& phase) const;
    bool awaitTilesAtRest() const;
    bool offerToken();
    bool awaitToken();
    bool offerCrank();
    bool awaitCrank();
    void withdrawCrankHint();
    void say(std::string_view key);

    const TutorialPuzzles& puzzles;
    TutorialHud hud;
    const Side leverSide{ASide, camASide, GhostBoxSide0};
    const Side tileSide{DSide, camDSide, GhostBoxSide1};
    const Side tokenSide{CSide, camCSide, GhostBoxSide2};
    const Side crankSide{BSide, camBSide, GhostBoxSide3};
    const ElementList ghosts{GhostBoxSide0, GhostBoxSide1, GhostBoxSide2, GhostBoxSide3, GhostLever,
                             GhostTile0,    GhostTile1,    GhostTile2,    GhostBox};

    MoveRestriction zoomRestriction;
    MoveRestriction moveToT02Restriction{DirectionRestriction::OnlyLeft, pi / 2};
    MoveRestriction moveToT03Restriction{DirectionRestriction::OnlyLeft, pi};
    MoveRestriction moveToHandleRestriction{DirectionRestriction::OnlyLeft, -pi / 2};

    /// When the warning began.
    float textFadeTimer = 0;
    /// The close-up in which a lesson is being given, and the key of its text.
    const Side* lessonSide = nullptr;
    std::string_view lessonText;
    bool hasLeftLesson = false;
};

}  // namespace hx
