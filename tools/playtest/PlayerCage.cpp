// What a player does in a cage: items, spells, sliders on tracks, gems, the note and the door.
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "game/GameInventory.h"
#include "game/spells/Gesture.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

constexpr float carrySeconds = 0.6f;
constexpr float drawSeconds = 1.5f;
/// Screen widths for one unit of a spell's figure.
constexpr float figureScale = 1.1f;
/// Screen widths in a second.
constexpr float leadPace = 0.5f;
/// World distance within which a slider counts as having reached a point.
constexpr float reachedGap = 0.004f;
constexpr float readingSeconds = 1.5f;
/// For so long a person looks for a thing where they are, before they go round the cage to it.
constexpr float lookSeconds = 1;
/// A gem that has moved less than this since the tap has not set off.
constexpr float restingGap = 0.0005f;
/// A part that has been seen to move counts as stopped after this many steps without a change.
constexpr int stepsToStop = 12;

bool isAt(Part part, Part point, float gap) {
    return distance(part.position(), point.position()) < gap;
}

/// The slot of the inventory that shows the item's picture, or -1.
int slotShowing(const Element& item) {
    const std::string picture = GameInventory::iconPicture(item);
    const auto& slots = Game::instance->inventorySlots;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const SceneObject& frame = slots[slot]->object();
        if (frame.activeInHierarchy() && sight::showsPicture(ui::screenArea(&frame), picture)) return slot;
    }
    return -1;
}

}  // namespace

void Player::watch(Part part) {
    step(fmt::format("watch {}", part.name()), [&] {
        // By its pose on what carries it, which may move on its own account.
        const Mat4 before = part.localPose();
        if (part.shownAlong() < 1) waitUntil("it to start", [&] { return part.localPose() != before; });
        waitForRest(
            "it to stop", [&] { return std::vector{part.localPose()}; }, stepsToStop, 0, 0);
    });
}

void Player::take(Part pickup) {
    step(fmt::format("take {}", pickup.name()), [&] {
        waitUntil("it to be free", [&] { return !sight::reachablePixels(*pickup.get(), 1).empty(); });
        look(pickup.name());
        tap(pickup);
        if (sight::isDrawn(*pickup.get())) throw PlayFailure("it is still there");
    });
}

void Player::useItem(Part item, Part place) {
    step(fmt::format("use {} on {}", item.name(), place.name()),
         [&] { carry(item, [&] { return sight::aimAt(*place.get()); }); });
}

void Player::useItemAt(Part item, Vec2 pixel) {
    step(fmt::format("use {} at {:.0f} {:.0f}", item.name(), pixel.x, pixel.y),
         [&] { carry(item, [&] { return pixel; }); });
}

void Player::carry(Part item, const std::function<Vec2()>& goal) {
    waitUntilFree();
    // An icon that has just been dealt glides into its slot.
    waitUntil(
        "a slot to show its picture", [&] { return slotShowing(*item.get()) >= 0; }, 3);
    const int slot = slotShowing(*item.get());
    const Vec2 to = goal();
    fingerDown(Game::instance->inventorySlots[slot]->screenCenter());
    if (LevelBase::selectedItem != item.get()) throw PlayFailure("it does not come out of its slot");
    fingerGlide(to, carrySeconds);
    look(item.name());
    release();
}

void Player::castSpell(Part target, GestureType spell) {
    castSpell(target, Gesture::pathOf(spell));
}

void Player::castSpell(Part target, std::span<const Vec2> figure) {
    useItem("itemWand", target);
    step(fmt::format("cast a spell on {}", target.name()), [&] { drawOnSpellScreen(figure); });
}

void Player::drawSpell(GestureType spell) {
    step("draw the spell", [&] { drawOnSpellScreen(Gesture::pathOf(spell)); });
}

void Player::drawOnSpellScreen(std::span<const Vec2> figure) {
    // While the wand is on a target, the screen for drawing spells is up; a lesson may hide its way to call it off.
    const auto isCasting = [] { return sight::findShown("GestureSpellsScreen") != nullptr; };
    if (!isCasting()) throw PlayFailure("the wand does nothing there");
    drawFigure(figure);
    wait(0.3f);
    look("spell-cast");
    waitUntil("it to work", std::not_fn(isCasting), 5);
    pause();
}

void Player::drawFigure(std::span<const Vec2> figure) {
    if (figure.size() < 2) throw PlayFailure("there is no figure to draw");
    const auto pixelOf = [](Vec2 corner) {
        return Screen::size() / 2.0f + corner * figureScale * Screen::columnSize().x;
    };
    fingerDown(pixelOf(figure.front()));
    for (const Vec2& corner : figure.subspan(1)) fingerGlide(pixelOf(corner), drawSeconds / figure.size());
    look("spell-drawn");
    fingerUp();
}

void Player::learnSpell() {
    step("learn the spell", [&] {
        waitUntil("its notice", [] { return sight::findShown("NewSpellScreen") != nullptr; });
        wait(readingSeconds);
        look("new-spell");
        tapAt(Screen::size() / 2.0f);
        waitUntil("the notice to go", [] { return !sight::findShown("NewSpellScreen"); });
        wait(1);
        look("wand-ghost");
    });
}

void Player::lead(Part slider, const std::vector<Part>& points) {
    step(fmt::format("lead {}", slider.name()), [&] {
        grab(slider);
        const auto touched = sight::touchPoint(*slider.get(), fingerPosition());
        if (!touched) throw PlayFailure("the finger is not on it");
        const Vec3 grip = *touched - slider.position();
        for (const Part& point : points) {
            const Vec2 goal = sight::pixelOf(point.position() + grip);
            fingerGlide(goal, distance(goal, fingerPosition()) / (leadPace * Screen::columnSize().x));
            waitUntil(
                fmt::format("it to reach {}", point.name()), [&] { return isAt(slider, point, reachedGap); }, 2);
        }
        release();
    });
}

void Player::lead(Part slider, std::string_view family, std::initializer_list<int> numbers) {
    std::vector<Part> points;
    for (const int number : numbers) points.emplace_back(family, number);
    lead(slider, points);
}

void Player::takeGem(Part gem) {
    if (!sight::isDrawn(*gem.get())) return;
    step(fmt::format("take {}", gem.name()), [&] {
        const auto isFree = [&] { return !sight::reachablePixels(*gem.get(), 1).empty(); };
        // It may be out of sight from here, or still be freed, as a door opens before it.
        for (int steps = stepsIn(lookSeconds); steps > 0 && !isFree(); --steps) waitFrame();
        if (!isFree()) orbitTo(Game::cartesianToPolar(gem.position()).angle);
        waitUntil("it to be free", isFree);
        look(gem.name());
        const Vec3 place = gem.position();
        tap(gem);
        if (distance(gem.position(), place) < restingGap) throw PlayFailure("it stays where it is");
        closeUp_ = nullptr;
        wait(1);
        look("gem-flight");
        // In its socket only the socket is drawn.
        waitUntil("it to land", [&] { return !sight::isDrawn(*gem.get()); });
    });
}

void Player::readNote() {
    const Part note("noteSecret");
    if (!sight::isDrawn(*note.get())) return;
    step("read the note", [&] {
        zoomTo("secretNoteZoom");
        waitUntil("its doors to open", [&] { return !sight::touchablePixels(*note.get(), 1).empty(); });
        take(note);
        wait(readingSeconds);
        look("note");
        press("SecretNoteScreen/Close");
        waitUntil("it to close", [] { return !sight::findShown("SecretNoteScreen"); });
    });
}

void Player::openCage() {
    step("open the cage", [&] {
        const Part key(Part::find("keySolved") ? "keySolved" : "cageKeySolved");
        zoomTo("doorZoom");
        useItem("itemKey", "keyHole");
        waitUntil("the key to show", [&] { return sight::isDrawn(*key.get()); });
        watch(key);
        wait(1);
        look("key-in-lock");
        turnTo(key, 1);
        // The door opens, and the camera draws back to the whole cage.
        waitForEnding();
        for (int picture = 0; picture < 3 && observer.onSight; ++picture) {
            wait(0.2f);
            look("ending");
        }
        waitUntilFinished();
    });
}

}  // namespace hx
