#include "playtest/HintCheck.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"
#include "playtest/Album.h"
#include "playtest/HintRecorder.h"
#include "playtest/Sight.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

constexpr std::array puzzleSides{"ASide", "DSide", "CSide", "BSide"};
constexpr std::array pictureShares{0.3f, 0.5f, 0.7f};
constexpr float poseTolerance = 1e-3f;
/// A recording ends on a longer still than this.
constexpr float lastMoment = 0.2f;

/// How an object looks, and the state of its element.
struct Look {
    std::string name;
    bool shown = false;
    Mat4 pose{0};
    float current = 0;
    bool usable = false;
    /// Posed in the camera's space.
    bool onCamera = false;

    /// The camera comes back from a hint gliding, and may come to rest a hair away from where it was.
    bool isAsBefore(const Look& before) const {
        if (!onCamera) return *this == before;
        return resembles(before) && current == before.current && usable == before.usable;
    }
    bool resembles(const Look& other) const {
        float gap = 0;
        for (int column = 0; column < 4; ++column) gap = std::max(gap, distance(pose[column], other.pose[column]));
        return shown == other.shown && (!shown || gap < poseTolerance);
    }
    bool operator==(const Look&) const = default;
};
using Looks = std::vector<Look>;

Look lookOf(const SceneObject* object) {
    if (!object) return {};
    Look look{object->name, object->activeInHierarchy(), object->worldMatrix()};
    if (const auto* link = object->get<ElementReference>(); link && link->reference) {
        look.current = link->reference->current;
        look.usable = link->reference->usable;
    }
    return look;
}

Looks realLooks() {
    Looks looks;
    for (const SceneObject* object : hintedObjects()) looks.push_back(lookOf(object));
    return looks;
}

/// As `realLooks`, with what hangs from the camera, as an item in the inventory does, posed in the camera's space.
Looks realLooksBesideCamera() {
    const SceneObject& camera = Game::instance->sceneCamera->object();
    const Mat4 fromWorld = inverse(camera.worldMatrix());
    Looks looks = realLooks();
    const std::vector<Ref<SceneObject>> objects = hintedObjects();
    for (size_t i = 0; i < looks.size(); ++i) {
        if (!objects[i] || !objects[i]->isWithin(&camera)) continue;
        looks[i].pose = fromWorld * looks[i].pose;
        looks[i].onCamera = true;
    }
    return looks;
}

struct Solved {
    /// How the real box stands after each puzzle, when it is played as it was for the recorder.
    std::map<int, Looks> looks;
    /// How many puzzles have hints.
    int puzzles = 0;
};

Solved solvedLooks(const GameSetup& setup) {
    Solved solved;
    Playthrough game(setup);
    Player player(game);
    keepCalm(game);
    player.observer.onPuzzleBegin = [&](int) { solved.puzzles = WalkthroughSystem::puzzleCount; };
    player.observer.onPuzzleEnd = [&](int puzzle) {
        solved.looks[puzzle] = realLooks();
        // The hint of the next rank begins where this one ends, so its moves must not be played here.
        if (!inBox() && puzzle + 1 < solved.puzzles && Game::currentPuzzle <= puzzle)
            throw PlayFailure(fmt::format("puzzle {} is not done at the end of its moves", puzzle));
    };
    Solutions::play(setup.scene, player);
    return solved;
}

/// Some puzzles never stand still. What moves by itself while the hint page is open says nothing about the hint.
std::vector<bool> findRestless(Player& player, float seconds) {
    const Looks first = realLooks();
    std::vector<bool> restless(first.size());
    constexpr float glance = 0.1f;
    for (float left = seconds; left > 0; left -= glance) {
        player.wait(glance);
        const Looks later = realLooks();
        for (size_t i = 0; i < first.size(); ++i) restless[i] = restless[i] || later[i] != first[i];
    }
    return restless;
}

/// Returns the hint's length.
float startHint(Player& player) {
    player.press("hintScreen/Play");
    if (!WalkthroughSystem::isPlaying()) throw PlayFailure("it does not start");
    return WalkthroughSystem::recordingCompressed->duration;
}

void watchToTheEnd(Player& player, Album& album, int puzzle, float duration) {
    const auto hasReached = [](float time) { return WalkthroughSystem::playbackTime() >= time; };
    bool sawFinger = false;
    for (const float share : pictureShares) {
        // A picture is worth more with the finger in it.
        const auto isDue = [&] {
            const bool finger = sight::findShown("Pointer");
            sawFinger |= finger;
            return hasReached(share * duration) && (finger || hasReached((share + 0.15f) * duration));
        };
        player.waitUntil("it to run", isDue, duration);
        player.wait(0.1f);
        album.take(fmt::format("hint{}", puzzle));
    }
    player.waitUntil(
        "its end", [&] { return hasReached(duration - lastMoment); }, duration);
    album.take(fmt::format("hint{}-end", puzzle));
    if (!sawFinger) throw PlayFailure("it shows no finger");
    if (WalkthroughSystem::levelContainer->object().activeSelf()) throw PlayFailure("the real box is in the way");
}

void expectCopyToResemble(const Looks& solved) {
    for (size_t i = 0; i < solved.size(); ++i) {
        const Look copy = lookOf(&WalkthroughSystem::playbackObjects.at(i)->object());
        if (!copy.resembles(solved[i])) throw PlayFailure(fmt::format("{} does not end in its solved pose", copy.name));
    }
}

void checkHint(Player& player, Album& album, int puzzle, const Looks& solved) {
    if (Game::currentPuzzle != puzzle && inBox()) player.zoomTo(puzzleSides.at(puzzle));
    if (Game::currentPuzzle != puzzle) throw PlayFailure("the hint button would show another puzzle");
    player.press("HelpButton");
    album.take(fmt::format("hint{}-page", puzzle));
    const std::vector<bool> restless = findRestless(player, 10);
    const Looks before = realLooksBesideCamera();

    watchToTheEnd(player, album, puzzle, startHint(player));
    expectCopyToResemble(solved);

    player.tapAt(sight::pixelOn(*Game::instance->hintAdScreenRefrence->require("backButton")).value_or(Vec2(-1)));
    player.waitFrame();
    if (WalkthroughSystem::isPlaying() || WalkthroughSystem::hiddenClone->activeSelf() || Game::isAnyMenuOpen())
        throw PlayFailure("the back button does not end it");
    // The items in the inventory hang from the camera, which the hint took along.
    player.waitForCamera();
    const Looks after = realLooksBesideCamera();
    for (size_t i = 0; i < before.size(); ++i) {
        if (!restless[i] && !after[i].isAsBefore(before[i]))
            throw PlayFailure(fmt::format("it changed the real {}", after[i].name));
    }
}

}  // namespace

std::string checkHints(const GameSetup& setup, const std::filesystem::path& shots) {
    const Solved solved = solvedLooks(setup);
    for (int puzzle = 0; puzzle < solved.puzzles; ++puzzle) {
        if (!solved.looks.contains(puzzle))
            throw PlayFailure(fmt::format("the solution has no player.puzzle({}, ...) to show", puzzle));
    }
    std::map<int, Looks> unseen = solved.looks;
    const size_t hints = unseen.size();

    Playthrough game(setup);
    Player player(game);
    Album album(shots, setup.scene);
    keepCalm(game);
    player.observer.onPuzzleBegin = [&](int puzzle) {
        if (const auto solved = unseen.extract(puzzle))
            player.step("hint", [&] { checkHint(player, album, puzzle, solved.mapped()); });
    };
    try {
        Solutions::play(setup.scene, player);
    } catch (const PlayFailure&) {
        album.take("failure");
        throw;
    }
    if (hints == 0) throw PlayFailure("its solution marks no puzzles");
    return fmt::format("{} hints={} warnings={}", setup.scene, hints, game.log.warningsAndErrors());
}

}  // namespace hx
