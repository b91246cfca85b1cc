#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

const std::string scene = "Level1000";

struct CageTutorial : testing::Test {
    void start(GameMode mode = GameMode::Normal) {
        player.reset();
        game.emplace(GameSetup{scene}, "", [&] { PlayerSave::current->gameMode = mode; });
        player.emplace(*game);
    }

    /// Lets the text change, and tells whether it is that key's.
    bool says(std::string_view key) {
        player->wait(1.1f);
        const ui::Text& text = *Game::instance->tutorialText;
        return text.object().activeSelf() && text.color.a == 1 && text.text == Localization::lookupInDictionary(key);
    }

    /// Holds the device that far from the station's reference point, on the side from which its camera looks.
    void standBefore(Part camera, Part reference, float away) {
        SceneObject& device = Game::instance->sceneCamera->object();
        const Vec3 out = normalize(camera.position() - reference.position());
        device.setPosition(reference.position() + out * away);
        device.setRotation(camera->gameObject->rotation());
        player->wait(0.2f);
    }

    /// Follows the solution until the text asks for the coin to be put in its seat.
    void playUpToTheSeat() {
        start();
        player->observer.onSight = [&](std::string_view) {
            if (Game::instance->tutorialText->text == Localization::lookupInDictionary("tutorialPlaceCoin"))
                throw std::runtime_error("at the seat");
        };
        EXPECT_THROW(Solutions::play(scene, *player), std::runtime_error);
        player->observer = {};
    }

    void expectNoBoxProgress() const {
        const PlayerSave& save = *PlayerSave::current;
        EXPECT_FALSE(save.tutorialFinished);
        EXPECT_FALSE(save.tutorialFinishedAR);
        EXPECT_FALSE(save.secretFinished);
        EXPECT_TRUE(std::ranges::all_of(save.levelsFinished, [](auto each) { return each == 0; }));
        EXPECT_EQ(game->log.warningsAndErrors(), 0);
    }

    std::optional<Playthrough> game;
    std::optional<Player> player;
};

TEST_F(CageTutorial, InTheRoomItEndsInTheMenuAndRecordsNothingOfTheBoxes) {
    start();
    Solutions::play(scene, *player);
    player->waitUntil("the menu", [] { return Scenes::activeName() == Game::MenuSceneName; });
    expectNoBoxProgress();
}

TEST_F(CageTutorial, APlayerWhoLeavesALessonIsCalledBackAndItGoesOn) {
    // The back key in the middle of each lesson of the room's course, whose back button is hidden.
    for (const std::string_view lesson :
         {"tutorialDrag", "tutorialPlaceCoin", "tutorialUseWand", "tutorialInsertKey"}) {
        SCOPED_TRACE(lesson);
        start();
        bool left = false;
        game->beforeStep = [&] {
            const ui::Text& text = *Game::instance->tutorialText;
            if (left || text.text != Localization::lookupInDictionary(lesson) || text.color.a < 1) return;
            EXPECT_FALSE(Game::instance->unzoomButton->activeSelf());
            for (auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp})
                game->post({.type = type, .key = Key::Escape});
            left = true;
        };
        EXPECT_NO_THROW(Solutions::play(scene, *player));
        EXPECT_TRUE(left);
        expectNoBoxProgress();
    }
}

TEST_F(CageTutorial, TheFingerCarriesTheCoinFromTheBagToItsSeat) {
    playUpToTheSeat();
    const ui::Image& finger = *Game::instance->tutorialDrag;
    const Vec2 slot(Game::worldToPixels(Part("itemCoin2").position()));
    const Vec2 seat(Game::worldToPixels(Part("coin2Place").position()));
    float nearestSlot = infinity, nearestSeat = infinity;
    for (int step = 0; step < 100; ++step) {
        player->wait(1 / 60.f);
        ASSERT_TRUE(finger.object().activeSelf());
        const Vec2 at = finger.rect().screenPosition();
        nearestSlot = std::min(nearestSlot, distance(at, slot));
        nearestSeat = std::min(nearestSeat, distance(at, seat));
    }
    const float way = distance(slot, seat);
    EXPECT_LT(nearestSlot, way * 0.1f);
    EXPECT_LT(nearestSeat, way * 0.1f);
}

TEST_F(CageTutorial, TheFingersTrailLiesBehindItOnItsWayAndFades) {
    playUpToTheSeat();
    const ui::Image& finger = *Game::instance->tutorialDrag;
    const Vec2 slot(Game::worldToPixels(Part("itemCoin2").position()));
    const Vec2 seat(Game::worldToPixels(Part("coin2Place").position()));
    const Vec2 way = normalize(seat - slot);
    const float length = distance(slot, seat);
    size_t longest = 0;
    // Two runs of the finger, so that its trail is seen across a new start too.
    for (int step = 0; step < 200; ++step) {
        player->wait(1 / 60.f);
        const float tip = dot(finger.rect().screenPosition() - slot, way);
        float lastAlong = tip, lastAlpha = 1;
        size_t shown = 0;
        for (const Ref<ui::Image>& each : Game::instance->tutorialTrail) {
            if (!each->object().activeInHierarchy()) continue;
            const Vec2 at = each->rect().screenPosition() - slot;
            const float along = dot(at, way);
            ASSERT_LT(std::abs(at.x * way.y - at.y * way.x), length * 0.02f) << "off the way, step " << step;
            ASSERT_LT(along, lastAlong) << "ahead of the finger or of a nearer dot, step " << step;
            ASSERT_GT(along, -length * 0.02f) << "before the way's start, step " << step;
            ASSERT_LE(each->color.a, lastAlpha);
            lastAlong = along;
            lastAlpha = each->color.a;
            ++shown;
        }
        longest = std::max(longest, shown);
    }
    EXPECT_GE(longest, Game::instance->tutorialTrail.size() / 2);

    // What covers the finger covers its trail too.
    player->press("HelpButton");
    player->wait(0.1f);
    ASSERT_FALSE(finger.object().activeSelf());
    for (const Ref<ui::Image>& each : Game::instance->tutorialTrail) EXPECT_FALSE(each->object().activeInHierarchy());
}

TEST_F(CageTutorial, OnATableAnArrowPointsTheShorterWayRoundToATurnedAwayStation) {
    start(GameMode::AR);
    Game::currentSetupState2 = SetupState::SetupDone;  // No device here can place a cage.
    player->waitUntilFree();
    const ui::Image& arrow = *Game::instance->tutorialWayRound;
    SceneObject& device = Game::instance->sceneCamera->object();
    const Vec3 middle = Part("rotatorCage").position();
    const Vec3 station = Part("coinBox").position();
    const auto flat = [](Vec3 v) { return normalize(Vec3(v.x, 0, v.z)); };
    const auto apart = [&] { return std::acos(dot(flat(device.position() - middle), flat(station - middle))); };
    // The device a metre out from the middle, at that many degrees round from the station, facing the middle.
    const auto standAt = [&](float degrees) {
        const Vec3 out = flat(station - middle);
        const float a = glm::radians(degrees);
        const Vec3 round(out.x * std::cos(a) - out.z * std::sin(a), 0, out.x * std::sin(a) + out.z * std::cos(a));
        device.setPosition(middle + round + Vec3(0, 0.3f, 0));
        device.lookAt(middle);
        player->wait(0.1f);
    };
    for (const float degrees : {170.0f, 120.0f, -120.0f, -80.0f}) {
        standAt(degrees);
        ASSERT_TRUE(arrow.object().activeSelf()) << degrees;
        // The map's cage is turned so that its glowing side, drawn a third of the way round to the right, stands where
        // the station stands as seen from above, with the device at the map's foot.
        const Vec3 toStation = flat(station - middle), toDevice = flat(device.position() - middle);
        const Vec2 expected(dot(toStation, flat(device.right())), -dot(toStation, toDevice));
        const Vec3 drawn =
            arrow.object().require("Cage")->localRotation() * Vec3(std::sin(glm::radians(120.0f)), 0.5f, 0);
        const Vec2 shown(drawn.x * arrow.object().localScale().x, drawn.y);
        EXPECT_GT(dot(normalize(shown), normalize(expected)), std::cos(glm::radians(3.0f))) << degrees;
        // The slider box bears no spell's sign, so its side is drawn bare.
        EXPECT_EQ(arrow.object().require<ui::Image>("Cage")->picture(), "hud/wayRoundCage") << degrees;
        // Its arrow's tip stops on the glowing side, within half a side of its middle.
        const float before = apart();
        const std::string& picture = arrow.picture();
        ASSERT_TRUE(picture.starts_with("hud/wayRound")) << picture;
        EXPECT_LE(std::abs(std::stof(picture.substr(std::string_view("hud/wayRound").size())) - glm::degrees(before)),
                  15.0f)
            << degrees << " " << picture;
        // A step the way it points brings the station nearer round.
        const bool right = arrow.rect().screenPosition().x > Screen::size().x / 2;
        EXPECT_EQ(right, arrow.object().localScale().x > 0) << degrees;
        device.setPosition(device.position() + device.right() * (right ? 0.1f : -0.1f));
        EXPECT_LT(apart(), before) << degrees;
    }
    standAt(10);
    EXPECT_FALSE(arrow.object().activeSelf());
    // Turned to the device, the station is to be walked up to; there, the sign goes.
    const ui::Image& wayUp = *Game::instance->tutorialWayUp;
    EXPECT_TRUE(wayUp.object().activeSelf());
    for (const float degrees : {170.0f, -80.0f}) {
        standAt(degrees);
        EXPECT_FALSE(wayUp.object().activeSelf()) << degrees;
    }
    standBefore("camCoins", "coinBox", 0.2f);
    ASSERT_TRUE(says("tutorialDrag"));
    EXPECT_FALSE(wayUp.object().activeSelf());
    EXPECT_FALSE(arrow.object().activeSelf());
}

TEST_F(CageTutorial, OnATableTheWandBoxOpensThoughTheDeviceLeftAsTheCoinWentIn) {
    start(GameMode::AR);
    Game::currentSetupState2 = SetupState::SetupDone;  // No device here can place a cage.
    player->waitUntilFree();
    EXPECT_TRUE(says("tutorialMoveToBoxAR"));

    standBefore("camCoins", "coinBox", 0.2f);
    EXPECT_TRUE(says("tutorialDrag"));
    player->slide("coinSlider", 1);
    player->take("coinPickup");
    EXPECT_TRUE(says("tutorialMoveToBoxAR"));

    // Too far for the wand box, and then near it; the coin is placed, and the device leaves at once.
    standBefore("camOwl", "box2", 0.27f);
    EXPECT_FALSE(says("tutorialPlaceCoin"));
    standBefore("camOwl", "box2", 0.2f);
    EXPECT_TRUE(says("tutorialPlaceCoin"));
    player->useItem("itemCoin2", "coin2Place");
    standBefore("camOwl", "box2", 0.4f);
    player->wait(3);
    EXPECT_EQ(Part("door2")->current, 1);
    EXPECT_TRUE(says("tutorialMoveToBoxAR"));

    standBefore("camOwl", "box2", 0.2f);
    EXPECT_TRUE(says("tutorialTakeWand"));
    player->take("wandPickup");
    EXPECT_TRUE(says("tutorialMoveToMagicAR"));
    // The way round marks the reveal box's side with its glowing sign, which the text names.
    const ui::Image& arrow = *Game::instance->tutorialWayRound;
    ASSERT_TRUE(arrow.object().activeSelf());
    EXPECT_EQ(arrow.object().require<ui::Image>("Cage")->picture(), "hud/wayRoundCageSign");

    // The spell's screen closes when the device walks away, and the wand must be laid on the sign again.
    standBefore("camMagicPuzzle", "keyDissolve", 0.2f);
    EXPECT_TRUE(says("tutorialUseWand"));
    player->useItem("itemWand", "magicCastZoom");
    EXPECT_TRUE(says("tutorialUseCastSpell"));
    standBefore("camMagicPuzzle", "keyDissolve", 0.35f);
    EXPECT_TRUE(says("tutorialMoveToMagicAR"));
    EXPECT_FALSE(Game::gestureSpellsScreen->object().activeSelf());
    standBefore("camMagicPuzzle", "keyDissolve", 0.2f);
    player->castSpell("magicCastZoom", GestureType::Reveal);
    EXPECT_TRUE(says("tutorialTakeKey"));
    player->take("Key");
    EXPECT_TRUE(says("tutorialMoveToDoorsAR"));

    // Near the lock, but turned to the reveal box: the task opens by nearness, and with the lock out of the picture
    // the map still points round to it, with no call to step nearer.
    standBefore("camDoor", "keyHole", 0.2f);
    Game::instance->sceneCamera->object().setRotation(Part("camMagicPuzzle")->gameObject->rotation());
    EXPECT_TRUE(says("tutorialInsertKey"));
    EXPECT_TRUE(arrow.object().activeSelf());
    EXPECT_FALSE(Game::instance->tutorialWayUp->object().activeSelf());
    standBefore("camDoor", "keyHole", 0.2f);
    EXPECT_FALSE(arrow.object().activeSelf());
    EXPECT_TRUE(says("tutorialInsertKey"));
    player->useItem("itemKey", "keyHole");
    player->watch("keySolved");
    EXPECT_TRUE(says("tutorialRotateKey"));
    standBefore("camDoor", "keyHole", 0.3f);
    EXPECT_TRUE(says("tutorialMoveToDoorsAR"));
    standBefore("camDoor", "keyHole", 0.2f);
    EXPECT_TRUE(says("tutorialRotateKey"));
    player->turnTo("keySolved", 1);
    player->waitUntilFinished();
    expectNoBoxProgress();
}

}  // namespace
}  // namespace hx
