/*
 * Runs a four-sided puzzle box and the ending that follows it. Each event goes through
 * processEvent to processBox, which advances the four puzzles, passes their states to the shell
 * for the shards and the box rules, and then checks whether the ending should start or finish. The
 * state is static and is set afresh by init, which must run before the first event. The ending is
 * timed from a stored start time, so it depends on further events arriving to come to its end.
 */
#include "LevelBase119.h"
#include "boxgame/BoxCommon.h"
#include "boxgame/BoxLook.h"
#include "boxgame/BoxStage.h"
#include "boxgame/HexcrateUtils.h"
#include "boxgame/PackData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/LevelDelegates.h"
#include "levels/box/frame/BoxShell.h"
#include "levels/box/mechanics/FaceSteps.h"
#include "levels/box/mechanics/PassedPips.h"
#include "levels/box/mechanics/SwipeLamps.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {
namespace {

/// Seconds from the start of the ending to the level's end.
constexpr float endingLength = 6;
constexpr float lidSpeed = 2, lidDelay = 0.5f;
// Whisp number n leaves at firstWhisp + whispGap * n: the first after 1 second, the seventh after
// 1 + 0.6 * 6 = 4.6, which is still inside endingLength. More whisps or a wider gap need a longer
// ending.
constexpr float whispSpeed = 12, firstWhisp = 1, whispGap = 0.6f;
constexpr float flightToOverview = 0.6f, turnToOverview = 0.5f;

// Moves only forward, from notStarted to running to done, until init sets it back. The values are
// only compared for equality here.
enum EndingPhase { notStarted = 0, running = 3, done = 31 };

/// The object stays active and bound, but its own mesh is not drawn.
void undraw(Element* element) {
    // Turning off the renderer instead of the object lets things hung beneath it still be seen,
    // which releaseWhisp relies on. An element without a mesh is left as it is.
    if (auto* mesh = element->gameObject->get<MeshRenderer>()) mesh->setEnabled(false);
}

}  // namespace

/// The box that the campaign leads to once every other box is open. It has a puzzle on each of its four sides and no
/// crank: when the fourth shard is home in the lid's crest, the box opens by itself, lets seven souls go and ends.
class Level119 : public LevelBase119 {
public:
    static void init();
    static void processEvent(InteractionEvent type);
    static void processBox();
    /// A box has no items.
    static void processItems() {}

private:
    static void bringShardsHome(std::span<PuzzleState> puzzles);
    static void startEnding();
    static void releaseWhisp(int number);
    static void finishEnding();

    struct Puzzles {
        SwipeLamps lamps{
            {.camera = camASide, .token = Ep0Player, .places = Ep0PosList, .lamps = Ep0LedList, .order = ep0LampOrder}};
        PassedPips pips{{.buttons = Ep1ButtonList,
                         .lights = Ep1ButtLightList,
                         .faces = Ep1SymbolList,
                         .rings = Ep1ButtBLightYList,
                         .greens = Ep1ButtBLightGList,
                         .reds = Ep1ButtBLightRList,
                         .start = ep1StartPips}};
        FaceSteps faces{{.turning = {.lever = Ep2Lever, .tiles = Ep2RotatorList},
                         .front = Ep2ButtonList,
                         .back = EpButtonList,
                         .lights = Ep2ButtLightList,
                         .rings = Ep2ButtBLightList,
                         .greens = Ep2ButtBLightGreenList,
                         .reds = Ep2ButtBLightRedList,
                         .groups = groups()}};
        TrackerRun chase{{.button = {.button = Ep3Button0Group},
                          .tracker = Ep3Rotator,
                          .marker = Empty,
                          .speed = 0.25f,
                          .killers = {{KillerEmpty}},
                          .reach = 0.05f,
                          .endSpeed = 0.03f,
                          .backShare = 0.5f,
                          .pushed = TrackerRun::Pushed{
                              .button = {.button = Ep3Button1Group}, .part = Ep3Killer, .push = 0.2f, .creep = 0.15f}}};

        static Table<Table<int>> groups() {
            Table<Table<int>> steps;
            for (const auto& step : ep2StepPairs) steps.emplace_back(step);
            return steps;
        }
    };

    static inline BoxShell shell;
    // Null until init fills it, and processBox uses it without a check.
    static inline std::unique_ptr<Puzzles> puzzles;
    static inline int endingIndex = notStarted;
    static inline float endingTime = 0;
};

void Level119::init() {
    initBase();
    initLevel();
    shell = BoxShell::of<LevelBase119>();
    shell.beginSetUp({.crankSnaps = false});
    registerZoomArea(BadSide, camBad);
    setHotspots(Ep2Lever, 2, {.snapSpeed = 1});
    endingIndex = notStarted;
    endingTime = 0;
    // A new set drops whatever progress the puzzles held from an earlier run of the level.
    puzzles = std::make_unique<Puzzles>();

    // Kept for a broken box, which this one never shows; the whisps' anchors carry the ending's souls unseen.
    for (const ElementList* hidden : {&BoxBreakList, &FrameLightBreakList, &WhispList}) {
        for (Element* piece : *hidden) undraw(piece);
    }
    undraw(topBreak);
    for (Element* cutter : {Ep1Cutter.get(), Ep2Cutter0.get(), Ep2Cutter1.get(), Ep3Cutter0.get(), BadSide.get()})
        cutter->usable = false;
    shell.endSetUp({});
}

void Level119::processEvent(InteractionEvent type) {
    // Stored before processBox, because bringShardsHome reads it to tell updates from other
    // events.
    currentEventType = type;
    processBox();
}

void Level119::processBox() {
    // All four puzzles are processed on every event, solved or not, in the order written.
    std::array<PuzzleState, 4> states{puzzles->lamps.process(), puzzles->pips.process(), puzzles->faces.process(),
                                      puzzles->chase.process()};
    // Done before the ending is considered, so that on an update the last shard already hangs from
    // the lid when startEnding sets the lid moving.
    bringShardsHome(states);
    // Solved puzzles alone are not enough: with four solved and one shard still in flight this is
    // false, and the ending waits for it to land.
    const bool shardsHome = std::ranges::all_of(states, &PuzzleState::solved) &&
                            std::ranges::all_of(GemShardList, [](Element* shard) { return isAtEnd(shard); });
    shell.runBoxRules(states);

    const bool keyed = Input::keyWentDown(Key::K);
    // Key K starts the ending too. Either way it starts once, since startEnding leaves notStarted
    // behind and nothing but init returns to it.
    if ((keyed || shardsHome) && endingIndex == notStarted) startEnding();
    if (endingIndex == running && Time::now() - endingTime > endingLength) finishEnding();
}

void Level119::bringShardsHome(std::span<PuzzleState> states) {
    shell.processGems(states);
    if (currentEventType != InteractionEvent::Update) return;
    // Home in the crest, a shard rides with the lid.
    for (Element* shard : GemShardList) {
        SceneObject& gem = *shard->gameObject;
        // The parent test makes this happen once for each shard: after the move its parent is top,
        // so later updates pass it by.
        if (isAtEnd(shard) && gem.parent() == FrameEpilogue->gameObject.get()) gem.setParent(top->gameObject.get());
    }
}

void Level119::startEnding() {
    HexcrateUtils::endingStarted = true;
    endingIndex = running;
    Game::switchZoomCamera(camOverview, flightToOverview, turnToOverview);
    Game::setCameraRestrictions({.move = &HexcrateUtils::moveRestrictionNowhere, .noZoom = true, .noBack = true});
    // Clips count from zero, so a lid with three clips gets clip 2. The clip has to be chosen
    // before play starts it.
    setAnimationClip(top, box::clipCount(top) - 1);
    play(top, {.speed = lidSpeed, .delay = lidDelay});
    BoxStage::tintMist(packData[Game::packIndex].mistWhispColor);
    Audio::playRandomSound(Game::instance->audioLibHX->boxSuccess, {.group = MixerGroup::HX_SFX_BOX});
    Audio::playRandomSound(Game::instance->audioLibHX->endingLoopGood,
                           {.loop = true, .group = MixerGroup::HX_SFX_ENDING_LOOPS});
    Audio::stopSound(Game::soundtrackSoundId);
    // The stopped sound's id is cleared so that nothing later takes it for a soundtrack still
    // playing.
    Game::soundtrackSoundId = Audio::INVALID_SOUND_ID;
    for (int number = 0; number < std::ssize(WhispList); ++number) releaseWhisp(number);
    HexcrateUtils::OnEndingFinished();
    // The clock starts in the same call as the lid and whisp delays, so endingLength and those
    // delays count from the same moment.
    endingTime = Time::now();
}

void Level119::releaseWhisp(int number) {
    SceneObject* whisp = BoxStage::spawnAtBox("whisp");
    whisp->forEach<ParticleSystem>([](ParticleSystem& system) { system.object().setActive(true); });
    // One soul draws the beam and the motes; each of the others is a soul alone.
    SceneObject* soul = whisp->find("Soul");
    // Without a soul the anchor is never played, but the ending still finishes, as it waits on
    // time and not on the whisps.
    if (!soul) return;
    if (number > 0) {
        for (const auto& child : whisp->children()) {
            if (child.get() != soul) child->setActive(false);
        }
    }
    Element* anchor = WhispList[number];
    soul->setParent(anchor->gameObject.get(), Keep::LocalPose);
    // The soul kept its local pose when it changed parent, so position and rotation are zeroed to
    // put it exactly on the anchor, whose animation then carries it.
    soul->setLocalPosition(Vec3(0));
    soul->setLocalRotation(Quat(1, 0, 0, 0));
    play(anchor, {.speed = whispSpeed, .delay = firstWhisp + whispGap * static_cast<float>(number)});
}

void Level119::finishEnding() {
    Game::instance->fadeScreenRefrence->hideJigsawMarks();
    finishLevel();
    // The elapsed time stays past endingLength, so without this the next event would finish the
    // level again.
    endingIndex = done;
}

HX_LEVEL(Level119)

}  // namespace hx
