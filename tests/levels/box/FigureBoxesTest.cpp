#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

constexpr std::array figureBoxes{"Level37", "Level38"};
constexpr float sideDAngle = pi / 2;

/// Puts the finger down where the part is drawn, on it or on what lies in front of it, and circles the crank
/// clockwise from there. A crank that the finger did not go down on is pulled back to its nearer end all the while, so
/// that such a finger must circle faster than once a second.
Moves windFrom(const char* start, float turns, float seconds = 2) {
    return [=](Player& p) {
        p.zoomTo("BSide");
        p.fingerDown(sight::pixelOf(Part(start).position()));
        p.circle("handle", turns, seconds);
        p.fingerUp();
        p.wait(0.5f);
    };
}

TEST(PopUpFigure, AnyDragWindsTheCrankAndOnlyItsEndOpensTheBox) {
    struct Case {
        const char* what;
        Moves moves;
        bool opens;
    };
    const Case cases[] = {
        {"a whole turn from the crank", windFrom("handle", 1.05f), true},
        {"a quick turn from the sign beside it", windFrom("BoxHint", 1.05f, 0.4f), true},
        {"a slow turn from the sign beside it", windFrom("BoxHint", 1.05f, 2), false},
        {"let go short of half way, it runs back", windFrom("handle", 0.35f), false},
        {"let go past half way, it runs on to its end", windFrom("handle", 0.65f), true},
        {"against the clock", windFrom("handle", -1.05f), false},
    };
    for (const char* scene : figureBoxes) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", scene, each.what));
            Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
            Player player(game);
            each.moves(player);
            player.wait(4);
            const Part crank("handle"), lid("top"), figure("jumpingObj");
            EXPECT_EQ(crank->current, each.opens ? 1 : 0);
            EXPECT_EQ(lid->current, each.opens ? 1 : 0);
            EXPECT_EQ(figure->animationClip, each.opens ? 1 : 0);
            EXPECT_EQ(Game::getZoomCamera() == Part("camOverview").get(), each.opens);
            EXPECT_EQ(game.log.warningsAndErrors(), 0);
        }
    }
}

TEST(PopUpFigure, TheFigureBouncesOnceASecondAndTheEndingPlaysOnce) {
    for (const char* scene : figureBoxes) {
        SCOPED_TRACE(scene);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        windFrom("handle", 1.05f)(player);
        const Part figure("jumpingObj");
        player.waitUntil(
            "the bounce", [&] { return figure->animationClip == 1; }, 5);
        EXPECT_TRUE(figure->circular);
        // A quarter of a second on, and then a whole second: the loop has come round to the same place.
        player.wait(0.25f);
        const float quarter = figure->current;
        player.wait(1);
        EXPECT_NEAR(figure->current, quarter, 0.02f);
        player.wait(0.5f);
        EXPECT_NEAR(std::abs(figure->current - quarter), 0.5f, 0.02f);

        // The crank still turns, though no finger holds it now, and wound to its end again it starts nothing.
        windFrom("handle", -1.05f, 0.4f)(player);
        player.wait(2);
        EXPECT_EQ(Part("handle")->current, 0);
        windFrom("handle", 1.05f, 0.4f)(player);
        player.wait(3);
        EXPECT_EQ(Part("handle")->current, 1);
        EXPECT_EQ(figure->animationClip, 1);
        EXPECT_EQ(Part("top")->current, 1);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

TEST(PopUpFigure, TheSecondPuzzlesPartsStayPut) {
    // Box 38 has no close-up of side D, whose area stands before its sliders and crank.
    const std::pair<const char*, std::vector<const char*>> parts[] = {{"Level37", {"Button0", "Button3", "Dial1"}},
                                                                      {"Level38", {"DSide", "DSide"}}};
    const std::pair<const char*, std::vector<const char*>> watched[] = {
        {"Level37", {"Button0", "Button3", "Dial1", "Dial2"}},
        {"Level38", {"SliderA_0", "SliderB_0", "SliderA_2", "handle2"}}};
    for (size_t box = 0; box < std::size(parts); ++box) {
        const auto& [scene, taps] = parts[box];
        SCOPED_TRACE(scene);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        if (box == 0)
            player.zoomTo("DSide");
        else
            player.orbitTo(sideDAngle);
        std::vector<Mat4> before;
        for (const char* name : watched[box].second) before.push_back(Part(name)->gameObject->worldMatrix());
        for (const char* name : taps) player.tap(name);
        player.wait(1);
        for (size_t k = 0; k < before.size(); ++k) {
            EXPECT_EQ(Part(watched[box].second[k])->gameObject->worldMatrix(), before[k]) << watched[box].second[k];
        }
        EXPECT_EQ(Part("handle")->current, 0);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

TEST(UnlistedBoxes, StartFromTheListOfScenesAtNoPositionOfTheCampaign) {
    for (const char* scene : {"Level37", "Level38", "Level41"}) {
        SCOPED_TRACE(scene);
        Playthrough game({"LevelSelect"}, {}, [] { Engine::debug = true; });
        MenuVisitor player(game);
        player.open("StartScreen/Options", "Menu/OptionsScreen");
        player.press("DebugButton");
        player.open("DebugButtons/Button7", "SceneList");
        // The list runs on below the screen: it is pushed up until the scene's button stands where a press reaches it.
        const std::string button = fmt::format("{}Button", scene);
        const auto reachable = [&] {
            SceneObject* widget = sight::findShown(button);
            return widget && sight::pixelOn(*widget);
        };
        for (int push = 0; push < 8 && !reachable(); ++push) {
            player.dragWidget("SceneList/List", {Screen::width / 2.0f, Screen::height * 0.8f});
            player.wait(1);
        }
        player.press(button);
        player.waitForScene(scene);
        player.waitUntilFree();
        EXPECT_EQ(Game::currentSelectedLevel, -1);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

}  // namespace
}  // namespace hx
