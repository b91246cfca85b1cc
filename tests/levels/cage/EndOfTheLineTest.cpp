// The cages' briefcase, the ending flight that it starts, and the face levels, which bind their scenes and play
// nothing.
#include <gtest/gtest.h>

#include <optional>

#include "LevelBase1002.h"
#include "LevelBase1003.h"
#include "LevelBase1004.h"
#include "LevelBase1005.h"
#include "LevelBase1006.h"
#include "LevelBase1007.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/menu/Menu.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "levels/cage/frame/briefcase/Level500.h"
#include "levels/cage/frame/briefcase/LevelBase0.h"
#include "levels/cage/frame/flight/Level501.h"
#include "playtest/Solution.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

using enum SecretIngredient;

// Each case pours its list from a fresh count with the quill already in, so a false quill at the
// end means that a pour took it away. A right pour adds one to the count, and the one that
// completes the recipe sets it back to 0. A wrong one drops the count, but is itself tried as a
// new start: after four right pours the scales leave 0, while the wings, which open the recipe,
// leave 1.
TEST(Briefcase, TheRecipeCountsRightPoursInOrderAndAWrongOneStartsItOver) {
    struct Case {
        const char* what;
        std::vector<SecretIngredient> poured;
        int count;
        bool completes;
        bool quill;
    };
    const std::vector<SecretIngredient> recipe(Level500::correctIngredients.begin(),
                                               Level500::correctIngredients.end());
    const Case cases[] = {
        {"the whole recipe", recipe, 0, true, true},
        {"the tooth twice in a row",
         {ButterlyWings, SalamanderSkin, FrogTears, DragonTooth, DragonTooth},
         5,
         false,
         true},
        {"a wrong one after four",
         {ButterlyWings, SalamanderSkin, FrogTears, DragonTooth, MermaidScales},
         0,
         false,
         false},
        {"the wings after four",
         {ButterlyWings, SalamanderSkin, FrogTears, DragonTooth, ButterlyWings},
         1,
         false,
         false},
        {"the quill, which counts nothing", {FrogTears, GriffinQuill, ButterlyWings, GriffinQuill}, 1, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Both are statics that outlive a case, so they are set anew before each.
        Level500::addedIngredients = 0;
        Level500::addedQuill = true;
        bool completed = false;
        // Only the answer to the last pour is kept, as that is the one which may complete the
        // recipe.
        for (const SecretIngredient ingredient : each.poured) completed = Level500::addIngredient(ingredient);
        EXPECT_EQ(completed, each.completes);
        EXPECT_EQ(Level500::addedIngredients, each.count);
        EXPECT_EQ(Level500::addedQuill, each.quill);
    }
    // The flag outlives this test too, and decides how long a later flight in the same process
    // lasts.
    Level500::addedQuill = true;
}

// The scene is loaded without its binding, which the test then makes itself by calling initLevel.
// An element's name is its path in the layout, and its localName the last part of that path.
TEST(Briefcase, TheOlderBindingBindsItsLayout) {
    Playthrough game(GameSetup{"OlderBriefcase"});
    ASSERT_EQ(LevelBase::cageGameObject->name, "Empty");
    LevelBase0::initLevel();
    EXPECT_EQ(LevelBase::elementCount, 16);
    // Stops the test here on a wrong size, since the loop below indexes three members.
    ASSERT_EQ(LevelBase0::scrollFlat_List.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(LevelBase0::scrollFlat_List[k]->localName, fmt::format("scrollFlat_{}", k));
    EXPECT_EQ(LevelBase0::salamanderSkin->name, "empBrief/Briefcase/empSalamander/salamanderSkin");
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

// Holds one playthrough and the player who works it, for the tests that run the briefcase or the
// flight. A test may call start again for a fresh game, and steps the clock itself where it must
// look between two frames.
struct Ending : testing::Test {
    void start(const std::string& scene, GameMode mode = GameMode::Normal) {
        // The player is built on the game, so it must go before the game does.
        player.reset();
        game.reset();
        game.emplace(GameSetup{scene}, "", [mode] { PlayerSave::current->gameMode = mode; });
        player.emplace(*game);
    }

    /// Steps the game's clock until the condition holds, for at most that many seconds.
    bool stepUntil(const std::function<bool()>& condition, float seconds) {
        // Sixty steps make a second, so a limit of 0.5 allows 30 steps. The condition is asked
        // before each step and once more after the last; if it holds at the outset, the clock does
        // not move.
        for (int step = 0; step < seconds * 60; ++step) {
            if (condition()) return true;
            game->step();
        }
        return condition();
    }

    /// Plays the running flight to its finish, and tells its level time then.
    float flyToTheEnd() {
        // Gathered over the whole flight, because the dragons need not be in sight on the step at
        // which the level completes.
        bool endDragonsCame = false;
        const bool finished = stepUntil(
            [&] {
                // The search may find nothing, hence the null check before the dragon is asked
                // whether it is active.
                const SceneObject* dragon = Scenes::find("endDragons/EndDragon0");
                endDragonsCame |= dragon && dragon->activeInHierarchy();
                return LevelBase::levelCompleted;
            },
            150);
        EXPECT_TRUE(finished);
        EXPECT_TRUE(endDragonsCame);
        return Level501::levelTime;
    }

    std::optional<Playthrough> game;
    std::optional<Player> player;
};

// Two passes in one process: first in the room with the quill kept, then from the table's mode
// with the quill lost. The quill makes the flight 56 seconds longer, 133 against 77, and brings
// its four extra texts.
TEST_F(Ending, TheRecipeLeadsThroughTheFlightToTheMenuWithTheQuillAndWithout) {
    for (const bool quill : {true, false}) {
        SCOPED_TRACE(quill ? "with the quill" : "without, from the table's mode");
        // The briefcase, a menu, never stands on the table, and the flight is flown in the room.
        start("Level500", quill ? GameMode::Normal : GameMode::AR);
        EXPECT_EQ(Game::currentSelectedLevel, Game::MenuLevelIndex);
        if (!quill) {
            // A wrong ingredient first costs the quill for the rest of the process.
            player->tap("briefcaseArea");
            player->waitForCamera();
            player->tap("mermaidScalesArea");
            player->waitUntilStill("empMermaid");
        }
        // The solution pours the recipe and watches the flight to its end.
        std::optional<float> finishedAt;
        // Notes the level time on the first step that finds the level completed; later steps leave
        // it alone, though the solution may still be running.
        game->afterStep = [&] {
            if (LevelBase::levelCompleted && !finishedAt) finishedAt = Level501::levelTime;
        };
        Solutions::play("Level500", *player);
        EXPECT_EQ(Scenes::activeName(), "Level501");
        // Each of its phases ends on a step of the clock.
        ASSERT_TRUE(finishedAt);
        EXPECT_NEAR(*finishedAt, quill ? 133 : 77, 1);
        EXPECT_EQ(Level501::currentExtraText, quill ? 4 : 0);
        EXPECT_EQ(Game::currentSelectedLevel, Game::potLevelIndex + 1);
        const FadeScreen& fade = *Game::instance->fadeScreenRefrence;
        EXPECT_EQ(fade.fadeTo, FadeTo::Menu);
        const auto* title = fade.object().findDescendant("levelCompleteTxt")->get<ui::Text>();
        EXPECT_EQ(title->text, Localization::lookupInDictionary("thanksForPlaying"));
        // The finished flight is recorded under the pot's level, while the selected level has
        // already moved on to the one after it.
        EXPECT_EQ(PlayerSave::current->levelsFinished[Game::potLevelIndex], 1);

        EXPECT_TRUE(stepUntil([] { return Scenes::activeName() == Game::MenuSceneName; }, 30));
        EXPECT_EQ(game->log.warningsAndErrors(), 0);
    }
}

// Follows one visit to the briefcase: its notes are opened in two ways, then a jar is caught in
// mid-pour to see what the back request and a second jar do, and at last the case closes with the
// camera where it began.
TEST_F(Ending, TheBriefcaseClosesOnBackOnceEveryJarIsHomeAndItsNotesOpenTheSecretNotes) {
    start("Level500");
    // Taken before the first tap, to be compared once the case has closed again.
    const Vec3 cameraAt = Game::instance->sceneCamera->object().position();
    player->tap("briefcaseArea");
    player->waitForCamera();
    player->waitUntilStill("scrollFlat_2");
    player->tap("notesArea");
    const SceneObject& notes = *Menu::instance->secretNotestPicker;
    EXPECT_TRUE(notes.activeInHierarchy());
    player->pressBackKey();
    ASSERT_FALSE(notes.activeInHierarchy());
    // The tag with the sign of a tap, tied beside the notes, opens them too.
    const auto signs = play::Player(*player).drawn("notesArea", "symbol");
    ASSERT_EQ(signs.size(), 1u);
    player->tapAt(signs.front().pixel);
    player->wait(0.2f);
    EXPECT_TRUE(notes.activeInHierarchy());
    player->pressBackKey();
    ASSERT_FALSE(notes.activeInHierarchy());

    // A back request while a jar pours waits until it is home,
    player->tapQuickly("frogTearsArea");
    player->wait(0.3f);
    ASSERT_GT(Level500::empTear->current, 0);
    // and no other jar pours meanwhile.
    player->tapQuickly("mermaidScalesArea");
    // The tears must still be away at this point, or the tap on the scales would have come too
    // late to show that a second jar is refused.
    ASSERT_GT(Level500::empTear->current, 0);
    player->press("SuitcaseScreen/Back");
    EXPECT_EQ(Level500::empMermaid->current, 0);
    // Just after the press the case is still fully open; it then closes on the strength of that
    // one press, within five seconds.
    EXPECT_EQ(Level500::empBrief->current, 1);
    EXPECT_TRUE(stepUntil([] { return Level500::empBrief->current == 0; }, 5));
    player->waitForCamera();
    EXPECT_LT(distance(Game::instance->sceneCamera->object().position(), cameraAt), 0.01f);
    EXPECT_TRUE(Scenes::find("StartScreen")->activeInHierarchy());
    // The tears were poured, but they are the recipe's third ingredient and not its first, so they
    // count nothing.
    EXPECT_EQ(Level500::addedIngredients, 0);
}

// A jar's current is 0 at home and grows as it travels to the bowl, so the test reads from it
// where the jar is and compares the stream and the label tints with that on each frame.
TEST_F(Ending, APouringJarShowsItsStreamAndDimsTheLabelsUntilItIsHome) {
    start("Level500");
    player->tap("briefcaseArea");
    player->waitForCamera();
    const SceneObject& stream = *Scenes::world().findDescendant("TearsPour");
    // Reads the red part of the label's colour, which is 1 when the label is not dimmed.
    const auto labelTint = [](std::string_view label) {
        return Scenes::world().findDescendant(label)->get<MeshRenderer>()->material.color.r;
    };
    EXPECT_FALSE(stream.activeSelf());
    EXPECT_FLOAT_EQ(labelTint("MermaidLabel"), 1);

    player->tapQuickly("frogTearsArea");
    // The loop below also goes on while this is false, so that it cannot end before the jar has
    // set off. Once the stream has been seen it ends with the jar's return, or after 300 frames at
    // the latest.
    bool poured = false;
    // Every label is dimmed while the jar is away, and the stream runs only while it is tipped over the bowl.
    for (int frame = 0; frame < 5 * 60 && (Level500::empTear->current > 0 || !poured); ++frame) {
        game->step();
        const float along = Level500::empTear->current;
        poured |= stream.activeSelf();
        // Holds on the way out and on the way home alike.
        if (along > 0 && along < 0.6f) {
            EXPECT_FALSE(stream.activeSelf()) << along;
        }
        // Before half way nothing is asked of the labels. The one looked at belongs to a jar that
        // stays at home.
        if (along > 0.5f) {
            EXPECT_LT(labelTint("MermaidLabel"), 1);
        }
    }
    EXPECT_TRUE(poured);
    EXPECT_FALSE(stream.activeSelf());
    // Home again, the next may be poured: the labels brighten at once.
    EXPECT_TRUE(stepUntil([&] { return labelTint("MermaidLabel") == 1 && labelTint("FrogTearsLabel") == 1; }, 0.5f));
    player->tapQuickly("mermaidScalesArea");
    player->wait(0.2f);
    EXPECT_GT(Level500::empMermaid->current, 0);
}

// The flight's state is static, so a second one in the same process must begin by clearing it: the
// text count goes from 4 back to 0. A completed flag left standing would end flyToTheEnd on its
// first check, far short of 133 seconds.
TEST_F(Ending, ASecondFlightInOneProcessTellsItsExtraTextsAndBringsItsDragonsAgain) {
    start("Level501");
    EXPECT_NEAR(flyToTheEnd(), 133, 1);
    EXPECT_EQ(Level501::currentExtraText, 4);
    // Again, with what the first flight left in the process.
    Scenes::load("Level501");
    // One step lets the newly loaded level start before its state is read.
    game->step();
    EXPECT_EQ(Level501::currentExtraText, 0);
    EXPECT_NEAR(flyToTheEnd(), 133, 1);
    EXPECT_EQ(Level501::currentExtraText, 4);
}

// The time and the dragon's place are compared exactly, since a held flight must not move at all
// in twenty seconds. The last check shows that closing the menu lets it go on.
TEST_F(Ending, AnOpenMenuHoldsTheFlight) {
    start("Level501");
    player->wait(2);
    player->press("OptionsButton");
    ASSERT_TRUE(Game::isAnyMenuOpen());
    const float before = Level501::levelTime;
    const Vec3 dragonAt = Scenes::find("playerDragon")->position();
    player->wait(20);
    EXPECT_EQ(Level501::levelTime, before);
    EXPECT_EQ(Scenes::find("playerDragon")->position(), dragonAt);
    player->pressBackKey();
    player->wait(1);
    EXPECT_GT(Level501::levelTime, before);
}

// A face level's scene, the number of elements that its binding should find, and the call that
// makes the binding.
struct Face {
    const char* scene;
    int objects;
    void (*bind)();
};

// Played for a second, such a scene is the selected level and yet has neither elements nor zoom
// areas. Only the explicit call to bind fills the count, and it must do so without a warning in
// the log.
TEST(FaceLevels, BindNothingWhenPlayedAndEveryObjectOfTheirBindingOnRequest) {
    const Face faces[] = {
        {"Level1002", 97, [] { LevelBase1002::initLevel(); }},  {"Level1003", 135, [] { LevelBase1003::initLevel(); }},
        {"Level1004", 180, [] { LevelBase1004::initLevel(); }}, {"Level1005", 138, [] { LevelBase1005::initLevel(); }},
        {"Level1006", 141, [] { LevelBase1006::initLevel(); }}, {"Level1007", 69, [] { LevelBase1007::initLevel(); }},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.scene);
        Playthrough game(GameSetup{face.scene});
        for (int step = 0; step < 60; ++step) game.step();
        EXPECT_EQ(Game::currentSelectedLevel, *LevelRegistry::positionOfScene(face.scene));
        EXPECT_EQ(LevelBase::elementCount + LevelBase::zoomAreasCount, 0);
        face.bind();
        EXPECT_EQ(LevelBase::elementCount, face.objects);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

// A family's list is packed, so an index is not the number in the name: torch_2, torch_3 and
// torch_6 sit at 0, 1 and 2. A family with a single member is still a list.
TEST(FaceLevels, FamiliesKeepTheOrderOfTheirNumbersWithGapsAndSingleMembers) {
    const auto names = [](const ElementList& list) {
        std::vector<std::string> local;
        // A null entry is spelled out, so that a hole left for a missing number would show up in
        // the comparison.
        for (const Element* element : list) local.push_back(element ? element->localName : "null");
        return local;
    };
    using Names = std::vector<std::string>;
    {
        Playthrough game(GameSetup{"Level1003"});
        LevelBase1003::initLevel();
        EXPECT_EQ(names(LevelBase1003::hingeBoxDoorDetailList),
                  (Names{"hingeBoxDoorDetail1", "hingeBoxDoorDetail3", "hingeBoxDoorDetail4"}));
    }
    {
        Playthrough game(GameSetup{"Level1004"});
        LevelBase1004::initLevel();
        EXPECT_EQ(names(LevelBase1004::torch_List), (Names{"torch_2", "torch_3", "torch_6"}));
        EXPECT_EQ(LevelBase1004::noteDoor1->localName, "noteDoor1#collisionConvex.001");
    }
    {
        Playthrough game(GameSetup{"Level1005"});
        LevelBase1005::initLevel();
        EXPECT_EQ(names(LevelBase1005::mirrorControl_List),
                  (Names{"mirrorControl_0", "mirrorControl_1", "mirrorControl_2"}));
        EXPECT_EQ(names(LevelBase1005::camGemList), Names{"camGem2"});
    }
    {
        Playthrough game(GameSetup{"Level1006"});
        LevelBase1006::initLevel();
        EXPECT_EQ(names(LevelBase1006::gem1ZoomList), Names{"gem1Zoom2#area"});
    }
}

// The element count is static and must be dropped when a scene that binds nothing follows a level.
// The load comes while a jar is moving, which gives any element still being stepped something to
// do in the two seconds after.
TEST(FaceLevels, AFaceSceneAfterALevelStepsNoneOfTheLevelsElements) {
    Playthrough game(GameSetup{"Level500"});
    Player player(game);
    player.tap("briefcaseArea");
    player.waitForCamera();
    player.waitUntilStill("scrollFlat_2");
    // A jar on its way, whose arrival the controller would report.
    player.tapQuickly("frogTearsArea");
    // Makes sure that the briefcase had bound its elements, as the zero expected below would
    // otherwise prove nothing.
    EXPECT_EQ(LevelBase::elementCount, 44);
    Scenes::load("Level1004");
    for (int step = 0; step < 120; ++step) game.step();
    EXPECT_EQ(Scenes::activeName(), "Level1004");
    EXPECT_EQ(LevelBase::elementCount + LevelBase::zoomAreasCount, 0);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx
