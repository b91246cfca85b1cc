/*
 * Sets up the box rules for a level and runs them in a fixed order. Init takes the level's
 * elements and resets state; Update then waits for the setup to be done, calls InitAll once, and
 * from the next event on hands control to the rules in turn. The vibration window is kept here
 * too: VibrateBetween sets its ends, and pulseVibration fires the pulses inside it.
 */
#include "boxgame/BoxStage.h"
#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr float secondsBetweenPulses = 0.1f;

void pulseVibration() {
    const float now = Time::now();
    const bool inWindow = now > BoxFrame::vibrationTimeStart && now < BoxFrame::vibrationTimeEnd;
    // Without the pause a pulse would go out in every frame of the window; this allows at most ten
    // a second.
    if (!inWindow || now - BoxFrame::lastVibrationTime <= secondsBetweenPulses) return;
    BoxFrame::lastVibrationTime = now;
    LevelBase::vibrate();
}

/// On a table the player sees the box that they are placing, from the first hit on the table until the play button;
/// then it goes, and rises through the table with its intro as it does elsewhere.
void showWhilePlaced(Element* box) {
    // In these cases the box stays hidden, as Init left it, until the setup is done.
    if (Game::isNormalMode() || Game::isMenuScene()) return;
    const SetupState state = Game::currentSetupState2;
    box->visible =
        state == SetupState::PlacingCage || state == SetupState::MovingCage || state == SetupState::WaitForOther;
}

}  // namespace

void BoxFrame::Init(const std::array<Element*, 4>& cameras, Element* box, Element* tableTop) {
    std::ranges::copy(cameras, BoxSides::cameraElements.begin());
    boxElement = box;
    sanityDirtSoundElement = tableTop;
    box->visible = false;
    BoxSides::currentCamera = nullptr;
    moveRestrictionNowhere = {.direction = DirectionRestriction::Nowhere};
    initDone = false;
    // Equal ends make an empty window, so nothing vibrates until VibrateBetween is called.
    vibrationTimeStart = vibrationTimeEnd = lastVibrationTime = Time::now();
    BoxEnding::handleColliderAdded = false;
    arMoveSpeedScale = Game::isNormalMode() ? 1 : Game::cageArScale;
    BoxSides::puzzleFinished = {};
}

// BoxStage::find comes first, since ClownLightingInit copies the shine objects that BoxStage
// holds. The resets are needed because the rules keep their state in statics, which outlast a
// level.
void BoxFrame::InitAll() {
    BoxStage::find();
    BoxLook::PackColorsInit();
    BoxEnding::CheckLoadNextLevelInit();
    BoxEnding::EndingInit();
    BoxClown::ClownInit();
    BoxClown::ClownLightingInit();
    BoxSanity::SanityInit();
    BoxClown::ClownLaughingInit();
    BoxShakes::BoxShakeInit();
    BoxSides::PuzzleFinishedInit();
    BoxDebug::DebugInit();
    BoxIntro::HandsInit();
    BoxAudio::AudioInit();
    BoxLook::SetQualityLevel(Game::savedQualityLevel());
    BoxSides::WalkthroughInit();
    BoxLook::ARInit();
    BoxTable::CageRotationInit();
}

void BoxFrame::Update(Element* camOverview, Element* box, Element* top, std::span<const int> puzzleDonePercentage,
                      std::span<const int> stepsCount) {
    const bool isUpdate = LevelBase::currentEventType == InteractionEvent::Update;
    if (!initDone) {
        showWhilePlaced(box);
        if (isUpdate && Game::currentSetupState2 == SetupState::SetupDone) {
            initDone = true;
            InitAll();
        }
        return;
    }

    // Runs on every kind of event; the rules below would count time more than once a frame if they
    // did the same.
    BoxTable::CageRotationUpdate();
    if (!isUpdate) return;

    // The clown's timer moves before AudioUpdate reads it, so the tension follows this frame's
    // value.
    BoxClown::ClownUpdate(camOverview, top);
    BoxSanity::SanityUpdate();
    BoxShakes::BoxShakeUpdate(top, box);
    BoxEnding::CheckLoadNextLevelUpdate(top);
    BoxClown::ClownLaughingUpdate();
    BoxDebug::DebugUpdate(camOverview, top);
    BoxIntro::HandsUpdate(box);
    BoxSwipes::InputUpdate();
    BoxSides::CurrentCameraUpdate();
    BoxAudio::AudioUpdate();
    BoxSides::PuzzleFinishedUpdate(puzzleDonePercentage, stepsCount);
    BoxSides::WalkthroughUpdate();
    BoxLook::LookUpdate();
    pulseVibration();
}

void BoxFrame::VibrateBetween(float from, float to) {
    // Both times count from now: a call at 100 with 2.3 and 5 gives 102.3 to 105. A new call
    // replaces a window that is still open.
    vibrationTimeStart = Time::now() + from;
    vibrationTimeEnd = Time::now() + to;
}

}  // namespace hx
