/*
 * Checks how language files are read, how markers in a text are replaced and how labels in a scene
 * get their language and font. Most tests fill the static dictionaries by hand and call one
 * function on them; the others load the real files. Since that state is shared by the whole
 * program, the fixture loads English again after each test. Its log is the only place where the
 * parser and the validation say what they found wrong.
 */
#include "framework/Localization.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "frontend/TextTags.h"
#include "game/Game.h"

namespace hx {
namespace {

using Dictionary = Localization::Dictionary;

struct LocalizationTest : testing::Test {
    void TearDown() override {
        Localization::systemLanguage = "English";
        Localization::currentLanguage.clear();
        // Comes after the two assignments because it chooses and loads by them, replacing
        // dictionaries that a test has filled by hand.
        Localization::init();
        Engine::reset();
    }

    LogCapture log;
};

TEST_F(LocalizationTest, ReadsKeysAndValues) {
    // Blanks inside a key vanish, so "b c" is read as bc. A key collects characters until a quoted
    // value comes, which turns a and b into ab when a has none. A second value on a line gets the
    // empty key, a repeated key keeps its last value, and a value left open at the end is dropped.
    const std::pair<const char*, Dictionary> cases[] = {
        {"a: \"one\"\r\n\n b c\t: junk \"два\"", {{"a", "one"}, {"bc", "два"}}},
        {R"(a: "x\ny \"z\" \\")", {{"a", "x\ny \"z\" \\"}}},
        {"a: \"1\" \"2\"\na: \"3\"", {{"a", "3"}, {"", "2"}}},
        {"a: nothing\nb: \"1\"", {{"ab", "1"}}},
        {"a: \"1\\\n2\"\nb: \"open", {{"a", "1\n2"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Localization::parseYaml(text, "Test"), expected) << text;
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LocalizationTest, ABrokenFileIsDroppedWholeAndItsLineNamed) {
    // A comment is no key with a value, so its line is refused. Inside quotes a line break needs a
    // backslash but still counts as a line, which is why the second text fails at 2. After "a: x"
    // it is the blank line that is named.
    const std::pair<const char*, int> cases[] = {
        {"a: \"1\"\n\n# comment\n", 3}, {"a: \"1\\\n2\n\"", 2}, {"a: x\n\n", 2}};
    for (const auto& [text, line] : cases) {
        EXPECT_EQ(Localization::parseYaml(text, "Test"), std::nullopt);
        EXPECT_EQ(log.entries.back().text, fmt::format("New line not expected at line {} in file Test.yaml", line));
    }
}

TEST_F(LocalizationTest, MarkersPickPartsOfAText) {
    Localization::dictionary = {{"k", "One!\nt!w+o\nthree!\nfour"}, {"s", "single"}};
    Localization::backupDictionary = {{"s", "hidden"}, {"b", "backup"}};
    // The dictionary wins over the backup, so s gives "single" and not "hidden", while an unknown
    // key leaves "%%". The marker %! takes the first line and %$ draws on the lines after it,
    // giving nothing for a text of one line. A percent sign that is never closed drops the rest.
    const std::pair<const char*, const char*> cases[] = {
        {"%s%! %b% %x%", "single! backup %%"},
        {"%!k% %s%", "One! single"},
        {"%$k%|%$s%|%s%", "t wothree!||single"},
        {"#%s% %k%", "single One\ntw+o\nthree\nfour"},
        {"%% 5$ #1", "%% 5 1"},
        {"100% sure", "100"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Localization::translate(text), expected);
}

TEST_F(LocalizationTest, ALanguageWithoutAFileFallsBackOnEnglish) {
    // Used as part of a path this name would lead to the English file, yet it must count as a
    // language without one.
    Localization::systemLanguage = "../Languages/English";
    Localization::init();
    EXPECT_TRUE(Localization::dictionary.empty());
    ASSERT_FALSE(Localization::backupDictionary.empty());
    const auto& [key, text] = *Localization::backupDictionary.begin();
    EXPECT_EQ(Localization::lookupInDictionary(key), text);

    Localization::validateLanguage("Unwritten", "English");
    // A language without a file lacks every key, and the list begins with the first English one,
    // which is the key taken above.
    EXPECT_TRUE(log.contains("Unwritten.yaml doesn't contains keys: " + key + " "));
}

TEST_F(LocalizationTest, SceneTextsAreTranslatedAndTakeTheirFontsOnlyUnderAController) {
    Localization::dictionary = {{"k", "Bonjour"}};
    Localization::currentLanguage = "French";
    SceneObject* panel = Scenes::create("Panel");
    SceneObject* label = panel->createChild("Label");
    auto* text = label->add<ui::Text>();
    text->text = "%k%";
    text->face = ui::Face::Display;
    text->fontSize = 40;
    label->add<TextFallbackTag>();
    label->add<TextScalerTag>()->fallbackFontSize = 30;
    // The labels of a hidden panel have to be translated as well.
    panel->setActive(false);
    const auto translatedStyle = [&] {
        Localization::translateCurrentScene();
        return std::pair(text->face, text->fontSize);
    };

    EXPECT_EQ(translatedStyle(), std::pair(ui::Face::Display, 40.0f));
    EXPECT_EQ(text->text, "Bonjour");
    // This object is in no scene; it only makes a controller exist, which is what allows the
    // fallback font.
    SceneObject sleeping("Game");
    Game::instance = sleeping.add<Game>();
    EXPECT_EQ(translatedStyle(), std::pair(ui::Face::Text, 30.0f));
    Localization::currentLanguage = "English";
    // Back in English the label regains its first face and size, so the fallback must not have
    // overwritten them for good.
    EXPECT_EQ(translatedStyle(), std::pair(ui::Face::Display, 40.0f));
}

TEST_F(LocalizationTest, EveryLanguageFileIsWholeAndComplete) {
    for (const auto& file : std::filesystem::directory_iterator(Assets::path("Languages"))) {
        const std::string language = file.path().stem();
        EXPECT_TRUE(Localization::loadLanguage(language));
        Localization::validateLanguage(language, "English");
    }
    // Missing keys are reported only in the log, so each entry counts as a failure.
    for (const auto& entry : log.entries) ADD_FAILURE() << entry.text;
}

}  // namespace
}  // namespace hx
