// The language files themselves: that they agree with each other and with the game, and that their texts fit.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/core/Files.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "support/BoxGame.h"
#include "support/NotesFixture.h"

namespace hx {
namespace {

using testing::IsEmpty;
using Keys = std::set<std::string>;

const std::filesystem::path sourceRoot = HEXCRATE_SOURCES;

std::string contentOf(const std::filesystem::path& file) {
    // A file that cannot be read makes value() throw, so the test fails instead of going on with
    // an empty text.
    const Bytes bytes = readFile(file, Assets::LARGEST).value();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Keys keysOf(std::string_view language) {
    Keys keys;
    const auto texts = Localization::loadLanguage(language).value();
    for (const auto& [key, text] : texts) keys.insert(key);
    return keys;
}

// The set is taken by value, so the caller's own stays whole. Since only one direction is
// compared, equality of two sets takes two calls with the arguments swapped.
Keys without(Keys keys, const Keys& others) {
    for (const std::string& key : others) keys.erase(key);
    return keys;
}

/// The keys that are put together at run time.
Keys numberedKeys() {
    Keys keys;
    // Both ends are included: add("smallNote", 1, 9) gives smallNote1 to smallNote9.
    const auto add = [&](std::string_view stem, int first, int last) {
        for (int number = first; number <= last; ++number) keys.insert(fmt::format("{}{}", stem, number));
    };
    add("SanityText", 1, 39);
    add("smallNote", 1, 9);
    add("HXPack", 1, 6);
    add("secretPack", 0, 5);
    for (const char* stem : {"secretNoteWhat", "secretNoteWhere"}) add(stem, 1, 6);
    add("Story0_", 1, 8);
    add("secretText", 1, 7);
    add("secretTextExtra", 1, 4);
    // Chapter 0 has eight parts and is added above; these have four each, and chapter 8 has no
    // keys at all.
    for (const int chapter : {1, 2, 3, 4, 5, 6, 7, 9}) add(fmt::format("Story{}_", chapter), 1, 4);
    for (const auto achievement : Services::achievements) keys.insert(fmt::format("achievement{}", achievement));
    return keys;
}

/// What the game's code and screen files say.
struct Sources {
    Sources() {
        for (const char* folder : {"src", "assets"}) {
            for (const auto& file : std::filesystem::recursive_directory_iterator(sourceRoot / folder)) {
                const auto kind = file.path().extension();
                // The language files end in .txt and so stay out. What is searched is the code and
                // screens that ask for texts, not the texts themselves.
                if (kind == ".cpp" || kind == ".h" || kind == ".yaml") all += contentOf(file);
            }
        }
    }

    /// The keys between percent signs, and those spelled out in a call that takes one.
    Keys keysAskedFor() const {
        Keys keys;
        const auto collect = [&](std::string_view start, char end, const std::regex& key) {
            // Each place where start occurs is cut out up to the next end character, and the first
            // group of every match in that piece is taken as a key. The search moves on by one
            // character only, so overlapping pieces are looked at too.
            for (size_t at = all.find(start); at != all.npos; at = all.find(start, at + 1)) {
                const std::string part = all.substr(at, all.find(end, at + 1) - at + 1);
                for (std::sregex_iterator it(part.begin(), part.end(), key), last; it != last; ++it) {
                    keys.insert((*it)[1]);
                }
            }
        };
        // The anchor ties the match to the percent sign just found; later signs on the line get
        // their own turn. Both "%!noteSealed%" and "%noteSealed%" give noteSealed.
        collect("%", '\n', std::regex(R"(^%[!$]?([A-Za-z]\w+)%)"));
        for (const char* call : {"lookupInDictionary(", "setTutorialText("}) {
            // Reading on to the semicolon catches every quoted word of the statement, so a call
            // that chooses between two keys yields both.
            collect(call, ';', std::regex(R"re("(\w+)")re"));
        }
        // The example in Localization's own header.
        keys.erase("Key");
        return keys;
    }

    bool mentions(const std::string& key) const {
        // Comparing only the closing percent sign covers %key%, %!key% and %$key% in one search.
        return all.find('"' + key + '"') != all.npos || all.find(key + '%') != all.npos;
    }

    std::string all;
};

TEST(EnglishTexts, AreExactlyThoseThatTheGameAsksFor) {
    const Sources sources;
    const Keys english = keysOf("English");
    // Were the collector to find nothing, the next check would pass without testing anything, so
    // two keys that must turn up are demanded first.
    ASSERT_THAT(sources.keysAskedFor(), testing::IsSupersetOf({"noteSealed", "secretLevel"}));
    EXPECT_THAT(without(sources.keysAskedFor(), english), IsEmpty());
    EXPECT_THAT(without(numberedKeys(), english), IsEmpty());

    // A key misspelt in one of the code's tables shows here, since it leaves the right one unused.
    for (const std::string& key : without(english, numberedKeys())) EXPECT_TRUE(sources.mentions(key)) << key;
}

// Runs each test in the language given as its parameter. The localization state is static and
// outlives a test, so the destructor switches back to English for whatever runs next.
struct LanguagesTest : NotesFixture, testing::WithParamInterface<const char*> {
    LanguagesTest() { speak(GetParam()); }
    ~LanguagesTest() override { speak("English"); }

    static void speak(std::string_view language) {
        Localization::systemLanguage = language;
        // The dictionaries are loaded here, so the system language has to be set before.
        Localization::init();
    }
};

TEST_P(LanguagesTest, HasEveryEnglishKeyOnceWithTheSameSeparators) {
    const Keys english = keysOf("English"), own = keysOf(GetParam());
    EXPECT_THAT(without(english, own), IsEmpty());
    EXPECT_THAT(without(own, english), IsEmpty());
    const std::string file = contentOf(sourceRoot / fmt::format("assets/languages/{}.txt", GetParam()));
    // The dictionary holds a repeated key only once, so repeats are found by counting lines: three
    // lines with two different keys give 3 against 2. This needs each entry on a line of its own,
    // the last one ended by a line break too.
    EXPECT_EQ(std::ranges::count(file, '\n'), std::ssize(own)) << "a key stands twice";

    // The text is a copy because the separator is cut out of it below; the dictionary must stay as
    // it is for the game.
    for (auto [key, text] : Localization::dictionary) {
        const std::string& original = Localization::backupDictionary[key];
        EXPECT_FALSE(text.empty()) << key;
        // The %!key% and %$key% markers pick parts of a text by its line breaks, so a missing or
        // added break would show the wrong part.
        EXPECT_EQ(std::ranges::count(text, '\n'), std::ranges::count(original, '\n')) << key;
        const size_t cut = text.find("%%%");
        EXPECT_EQ(cut == text.npos, original.find("%%%") == original.npos) << key;
        // Only the SanityText family may hold the separator, and only once: anywhere else its
        // percent signs fail the check below.
        if (key.starts_with("SanityText") && cut != text.npos) text.erase(cut, 3);
        // The menu translates its texts twice, and the second pass would eat these.
        EXPECT_EQ(text.find_first_of("%$#"), text.npos) << key;
    }
}

TEST_P(LanguagesTest, StoryPagesKeepTheirLineBreaks) {
    PlayerSave& save = *PlayerSave::current;
    // With everything finished, the pages show their stories and not what stands there before.
    save.tutorialFinished = save.secretFinished = true;
    save.levelsFinished.fill(1);
    open();
    for (size_t page = 0; page < NotesScreen::noteGraphics.size(); ++page) {
        const auto* story = get<ui::Text>(fmt::format("Page{}/OpenedBackground/Text", page));
        // One line more than there are breaks means that nothing was wrapped: a text with 6 breaks
        // must be laid out in 7 lines, and an eighth would be a line too wide for the label.
        EXPECT_EQ(story->layout().lineCount, std::ranges::count(story->text, '\n') + 1) << story->text;
        EXPECT_GT(story->layout().lineCount, 4) << page;
        EXPECT_FALSE(story->overflows() || story->missesGlyphs()) << story->text;
    }
}

// A walk through the screens meets only one text of each of these families.
TEST_P(LanguagesTest, TextsThatShareALabelAllFitIt) {
    // Each entry holds a pattern for whole keys, the object to search and the label that shows the
    // family. The spells stand twice because two labels show them, and tutorialLevel is kept out
    // of the tutorial family because it is shown as a title.
    const std::tuple<const char*, const char*, const char*> families[] = {
        {"SanityText\\d+", "Game", "sanityTextL1"},
        {"smallNote\\d", "Letter", "NoteText"},
        {"secretNote[A-Z]\\w+", "SecretNoteScreen", "NoteText"},
        {"[Tt]utorial(?!Level)\\w+", "Game", "TutorialText"},
        {"spell\\w+", "Game", "MagicText"},
        {"spell\\w+", "NewSpellScreen", "Name"},
        {"\\w+sFound", "NotificationGems", "Text"},
        {"complete|GameOver|thanksForPlaying|secretLevel|tutorialLevel", "Game", "levelCompleteTxt"},
    };
    const BoxGame box;
    // Starting the game must not have changed the language, or the wrong texts would be measured.
    ASSERT_EQ(Localization::currentLanguage, GetParam());
    for (const auto& [pattern, screen, name] : families) {
        auto* label = object(screen)->require<ui::Text>(name);
        const std::regex family(pattern);
        for (const auto& [key, text] : Localization::dictionary) {
            if (!std::regex_match(key, family)) continue;
            // Texts are measured as they are shown: keys ending in Found get a count in front, and
            // the separator becomes a line break, which makes the text taller.
            label->text = (key.ends_with("Found") ? "0/5 " : "") + std::regex_replace(text, std::regex("%%%"), "\n");
            EXPECT_FALSE(label->overflows() || label->missesGlyphs()) << key << " in " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, LanguagesTest,
                         testing::Values("English", "French", "German", "Italian", "Russian", "Spanish"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace hx
