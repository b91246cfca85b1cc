#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Element.h"

namespace hx {

/// What a tutorial lays over the scene: its text, the pulse round the back button, and a finger that shows a gesture or
/// carries a held item to its place, leaving a fading trail of dots behind it so that even a still shows its way.
/// All of it makes way for menus and fades.
class TutorialHud {
public:
    /// The way in which the finger strokes across the screen.
    enum class Swipe { None, Left, Right, Up, Down };

    /// Fades the old text out and this one in. A key without a text only hides the old one.
    void setTutorialText(std::string_view key);
    void hideTutorialText() { showTutorialText = false; }
    /// The same direction again does not restart the stroke.
    void showRotateCamGhost(Swipe direction);
    void showBackButtonHint();
    void hideBackButtonHint() { backButtonHintIsShown = false; }
    /// The finger sits on the element, and is as visible as a ghost at the element's `current`. Null lets it go.
    void setGhostFollowElement(Element* element) { ghostFollowElement = element; }
    /// The finger goes from the held item to its place, once every stroke, and starts again. Two nulls let it go.
    void setFingerGhostItemPlace(Element* item, Element* place);
    struct WayRound {
        /// Once the station is turned to the device, a sign at the foot of the screen says to step up to it.
        bool walkUp = false;
        /// Both maps draw a spell's sign on the station's side.
        bool sign = false;
        /// Both maps draw the cage door's lock on the station's side.
        bool lock = false;
        /// The arrow also points round while the station is out of the picture, for one that is near already.
        bool untilInView = false;
    };
    /// While the station's side is turned away from the device, an arrow at the screen's edge points the shorter way
    /// round the middle to it. A null station hides both maps.
    void showWayRound(Element* station, Element* middle, WayRound way);

    /// After every event.
    void process();

    /// Keeps the finger out of sight without ending its gesture.
    bool fingerSuspended = false;
    /// Where the finger that follows an element is drawn, in place of the element's own place on the screen; set
    /// again for every event.
    std::optional<Vec2> followAt;
    /// Draws the way of the stroke under the finger, a dark lane with an arrow from where it goes down to where it
    /// lifts, for a floor on which the finger alone is hard to see.
    bool swipeLane = false;
    /// The finger carries the item only to a place in the picture; while the place is out of it, as on a table where
    /// the device faces away, the finger waits rather than head for where the place would be.
    bool carryIntoView = false;

private:
    void processTutorialText();
    void processBackButtonHint();
    void processFingerGhostOnElement() const;
    void processFingerGhostItemPlace();
    void processRotateCamGhost();
    void updateFingerGhostVisibility() const;
    void processSwipeLane() const;
    void processTrail();
    void processWayRound();

    bool showTutorialText = false;
    /// `nextTutorialText` waits for the old text to fade.
    bool tutorialTextDirty = false;
    std::string nextTutorialText;
    float tutorialTextAlpha = 0;

    bool backButtonHintIsShown = false;
    float backButtonHintTimer = 0;

    Swipe rotateCamGhostDirection = Swipe::None;
    /// The share of the stroke that is done.
    float rotateCamGhostTimer = 0;
    Ref<Element> ghostFollowElement;
    /// The share of the way from the item to its place.
    float itemPlaceGhostTimer = 0;
    Ref<Element> itemPlaceGhostItem, itemPlaceGhostPlace;
    /// The place is out of the picture, and `carryIntoView` holds the finger back.
    bool carryWaits = false;

    /// Where the fingertip was lately, the oldest first; it starts again with every stroke.
    struct TrailPoint {
        float time;
        Vec2 pixel;
        float alpha;
    };
    std::deque<TrailPoint> trail;

    Ref<Element> wayRoundStation, wayRoundMiddle;
    WayRound wayRound;
    float wayRoundTimer = 0;
};

}  // namespace hx
