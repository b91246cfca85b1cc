#include "playtest/HintRecorder.h"

#include <utility>

#include "boxgame/BoxClown.h"
#include "boxgame/HexcrateUtils.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "framework/LevelBase.h"
#include "framework/WalkthroughSystem.h"
#include "framework/walkthrough/RecordingStream.h"
#include "game/Game.h"
#include "playtest/Player.h"

namespace hx {
namespace {

constexpr int stepsPerSample = Time::stepsPerSecond / WalkthroughSystem::SAMPLES_PER_SECOND;
constexpr float longestRecording = 255;

// Seconds that a hint waits, beyond what the solution does.
constexpr float pauseAtStart = 0.5f;
constexpr float pauseBeforePress = 0.45f;
constexpr float pauseAtEnd = 1;
/// A tap is over too soon to be seen, so the finger shows this much earlier, once the last one has faded.
constexpr float fingerLead = 0.35f;
constexpr float fingerFadeTime = 0.12f;
/// A camera that moves less in a sample can be held without a jolt.
constexpr float restingCameraTravel = 0.003f;

/// Changes below these are rounding, or the last creep of a glide.
constexpr float leastTravel = 1e-5f;
constexpr float leastTurn = 1e-5f;

bool differs(Vec3 a, Vec3 b, float least = leastTravel) {
    return distance(a, b) > least;
}

bool differs(Quat a, Quat b) {
    return length(a - b) > leastTurn;
}

/// Playback holds a key until the sample before the next one, so what stands still needs none.
template <class Key>
bool addKey(std::vector<Key>& keys, const Key& key) {
    if (!keys.empty() && !differs(keys.back().data, key.data)) return false;
    keys.push_back(key);
    return true;
}

MetaCompressed metaOf(const SceneObject& object) {
    MetaCompressed meta{.visible = object.activeInHierarchy()};
    const ElementReference* link = object.get<ElementReference>();
    const Element* element = link ? link->reference.get() : nullptr;
    if (!element || (element->animateMaterialTo < 0 && !element->animateDissolve)) return meta;
    meta.animateMaterialTo = WalkthroughSystem::animateToToShort(element->animateMaterialTo);
    meta.current = WalkthroughSystem::currentToByte(element->current);
    meta.animateDissolve = element->animateDissolve;
    return meta;
}

bool addMeta(std::vector<MetaCompressed>& keys, MetaCompressed meta, uint16_t timestamp) {
    meta.timestamp = keys.empty() ? 0 : keys.back().timestamp;
    if (!keys.empty() && keys.back() == meta) return false;
    meta.timestamp = timestamp;
    keys.push_back(meta);
    return true;
}

/// The scale that the copy of an object needs to look as the object does. The copy never leaves the parent that it was
/// made under, its `home`, while a puzzle may have moved the object onto a part of another size.
Vec3 scaleInCopy(const SceneObject& object, const SceneObject* home) {
    const SceneObject* parent = object.parent();
    if (!home || !parent || parent == home) return object.localScale();
    const Vec3 ratio = parent->worldScale() / home->worldScale();
    constexpr float sameSize = 1e-4f;
    if (!differs(ratio, Vec3(1), sameSize)) return object.localScale();
    return object.localScale() * ratio;
}

/// Every channel gets a first key, because the copy keeps whatever pose the last hint left it in.
bool sampleObject(ObjectDataCompressed& keys, const SceneObject& object, const SceneObject* home, uint16_t timestamp) {
    bool changed = addKey(keys.position, {object.position(), timestamp});
    changed |= addKey(keys.rotation, {object.rotation(), timestamp});
    changed |= addKey(keys.scale, {scaleInCopy(object, home), timestamp});
    changed |= addMeta(keys.meta, metaOf(object), timestamp);
    return changed;
}

/// The camera glides over the whole gap between two keys, so the end of a rest needs a key too.
void sampleCamera(std::vector<CameraDataCompressed>& keys, uint16_t timestamp, uint16_t lastSample) {
    const SceneObject& camera = Game::instance->sceneCamera->object();
    if (!keys.empty()) {
        const CameraDataCompressed last = keys.back();
        if (!differs(last.position, camera.position()) && !differs(last.rotation, camera.rotation())) return;
        if (last.timestamp < lastSample) keys.push_back({last.position, last.rotation, lastSample});
    }
    keys.push_back({camera.position(), camera.rotation(), timestamp});
}

/// For each copy that a hint poses, the real object under which it was made.
std::vector<Ref<SceneObject>> homesOfCopies() {
    SceneObject& root = WalkthroughSystem::levelContainer->object();
    const SceneObject& copyRoot = *WalkthroughSystem::hiddenClone;
    const std::string copyPath = copyRoot.path() + "/";
    std::vector<Ref<SceneObject>> homes;
    for (const LevelObjectId* copy : WalkthroughSystem::playbackObjects) {
        const SceneObject* parent = copy->object().parent();
        if (parent == &copyRoot) {
            homes.emplace_back(&root);
        } else {
            homes.emplace_back(parent ? root.find(parent->path().substr(copyPath.size())) : nullptr);
        }
    }
    return homes;
}

}  // namespace

std::vector<Ref<SceneObject>> hintedObjects() {
    if (!WalkthroughSystem::levelContainer) throw PlayFailure("the scene plays no hints");
    // By id, because puzzles move objects to other parents after the copy is made, and an item in the inventory hangs
    // from the camera.
    std::map<int, SceneObject*> byId;
    const auto add = [&](SceneObject& tree) {
        tree.forEach<LevelObjectId>([&](LevelObjectId& real) { byId.emplace(real.id, &real.object()); });
    };
    add(WalkthroughSystem::levelContainer->object());
    if (!LevelBase::inventoryItems.empty()) add(Game::instance->sceneCamera->object());
    std::vector<Ref<SceneObject>> objects;
    for (const LevelObjectId* copy : WalkthroughSystem::playbackObjects) objects.emplace_back(byId[copy->id]);
    return objects;
}

bool inBox() {
    return HexcrateUtils::initDone;
}

void keepCalm(Playthrough& game) {
    Game::stopTimeFlag = true;
    // The clown is the one who does not heed that switch.
    game.beforeStep = [] { BoxClown::clownPlayTimer = static_cast<float>(BoxClown::currentClownTimer) * 60; };
}

HintRecorder::HintRecorder(Player& player) : player_(player) {
    keepCalm(player.game);
    player.observer.onPuzzleBegin = [this](int puzzle) { begin(puzzle); };
    player.observer.onPuzzleEnd = [this](int) { end(); };
    player.observer.onCloseUp = [this](const Element&) { arrive(); };
    player.game.afterStep = [this] { afterStep(); };
}

HintRecorder::~HintRecorder() {
    player_.observer = {};
    player_.game.afterStep = {};
}

void HintRecorder::begin(int puzzle) {
    if (objects_.empty()) {
        objects_ = hintedObjects();
        homes_ = homesOfCopies();
    }
    // A puzzle that the solution comes back to goes on where it stopped.
    puzzle_ = puzzle;
    take_ = &recordings_[puzzle];
    take_->data.resize(objects_.size());
    beforeTake_ = *take_;
    start();
}

void HintRecorder::start() {
    take_->fieldOfView = Game::instance->sceneCamera->fieldOfView;
    lastSampleTime_ = now();
    steps_ = 0;
    fingerWasDown_ = false;
    pressedInCloseUp_ = false;
    sampleScene();
    sampleHands();
    take_->duration += pauseAtStart;
    lastSampleTime_ = now();
}

void HintRecorder::arrive() {
    // The hint is asked for from the close-up, so the flight there would only repeat what the viewer just did.
    if (!take_ || pressedInCloseUp_) return;
    *take_ = beforeTake_;
    start();
}

void HintRecorder::end() {
    take_->duration += Time::deltaTime;
    sampleScene();
    take_->duration += pauseAtEnd;
    take_ = nullptr;
}

void HintRecorder::afterStep() {
    if (!take_) return;
    sampleFinger();
    sampleHands();
    take_->duration += Time::deltaTime;
    if (++steps_ % stepsPerSample == 0) sceneRests_ = !sampleScene();
}

bool HintRecorder::sampleScene() {
    const uint16_t timestamp = WalkthroughSystem::timestampToUShort(now());
    bool changed = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
        auto& keys = take_->data[i];
        changed |= objects_[i] ? sampleObject(keys, *objects_[i], homes_[i], timestamp)
                               : addMeta(keys.meta, {.visible = false}, timestamp);
    }
    std::vector<CameraDataCompressed>& camera = take_->camera;
    const Vec3 cameraBefore = camera.empty() ? Vec3(0) : camera.back().position;
    // A box's solved side sends the camera back into the orbit. The hint stays where the viewer watches, on the solved
    // side. A cage goes where its stage leads, which the hint shows.
    if (camera.empty() || !inBox() || !HexcrateUtils::puzzleFinished.at(puzzle_))
        sampleCamera(camera, timestamp, WalkthroughSystem::timestampToUShort(lastSampleTime_));
    lastSampleTime_ = now();
    return changed || distance(cameraBefore, camera.back().position) > restingCameraTravel;
}

void HintRecorder::sampleFinger() {
    const bool isDown = player_.isFingerDown();
    const bool wasDown = std::exchange(fingerWasDown_, isDown);
    const Vec3 position(player_.fingerPosition() / Screen::size(), 0);
    std::vector<FingerData>& keys = take_->finger;
    const auto addFinger = [&](FingerState state, float time) {
        keys.push_back({position, static_cast<uint8_t>(state), time});
    };

    if (isDown && !wasDown) {
        // In the orbit a tap can only choose a side, and the box is left as it was.
        pressedInCloseUp_ |= Game::cameraZoomed;
        if (sceneRests_) {
            take_->duration += pauseBeforePress;
            lastSampleTime_ += pauseBeforePress;
        }
        const float earliest = keys.empty() ? 0 : keys.back().timestamp + fingerFadeTime;
        addFinger(FingerState::Down, std::min(now(), std::max(earliest, now() - fingerLead)));
    } else if (isDown && position != keys.back().position) {
        addFinger(FingerState::Moving, now());
    } else if (wasDown && !isDown) {
        addFinger(FingerState::Up, now());
    }
}

void HintRecorder::sampleHands() {
    // A box has no inventory and casts no spells, and its hints hold neither.
    if (LevelBase::inventoryItems.empty()) return;
    const Element* held = LevelBase::selectedItem;
    const ItemData items{.items = WalkthroughSystem::itemArrayToUlong(LevelBase::inventory),
                         .selected = held ? static_cast<uint8_t>(held->itemId) : ItemData::NONE_SELECTED,
                         .timestamp = now()};
    std::vector<ItemData>& inventory = take_->inventory;
    if (inventory.empty() || inventory.back().items != items.items || inventory.back().selected != items.selected)
        inventory.push_back(items);

    // The finger draws the figure, so the hint only opens the screen on which it is drawn.
    const SpellData spell{.spellScreenActive = Game::instance->gestureSpellsScreenRef->object().activeSelf(),
                          .timestamp = now()};
    std::vector<SpellData>& spells = take_->spell;
    if (spells.empty() || spells.back().spellScreenActive != spell.spellScreenActive) spells.push_back(spell);
}

HintBundle HintRecorder::bundle() const {
    if (!WalkthroughSystem::levelContainer) throw PlayFailure("the scene plays no hints");
    HintBundle bundle;
    for (const auto& [puzzle, recording] : recordings_) {
        if (recording.duration > longestRecording)
            throw PlayFailure(fmt::format("the hint of puzzle {} takes {:.0f} s", puzzle, recording.duration));
        const int levelId = WalkthroughSystem::levelContainer->levelId;
        bundle.assets[HintBundle::assetNameFor(levelId, LevelBase::questNames.at(puzzle))] = writeRecording(recording);
    }
    for (int puzzle = 0; puzzle < WalkthroughSystem::puzzleCount; ++puzzle) {
        if (!recordings_.contains(puzzle))
            throw PlayFailure(fmt::format("the solution has no player.puzzle({}, ...) to record", puzzle));
    }
    return bundle;
}

}  // namespace hx
