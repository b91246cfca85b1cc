#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

class SceneObject;

/// Every text the player reads, by key, from the files in assets/languages. All text is UTF-8.
class Localization {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DEFAULT_LANGUAGE = "English";
    /// Far larger than any language's texts: a larger file is not one, and is left unread.
    static constexpr std::uintmax_t LARGEST_FILE = 1 << 20;
    /// The languages that are shown with the fallback font.
    static constexpr std::array<std::string_view, 5> fallbackLanguages{"French", "German", "Italian", "Russian",
                                                                       "Spanish"};

    /// The English name of the device's language; the program sets it at start-up.
    static inline std::string systemLanguage{DEFAULT_LANGUAGE};
    static inline std::string currentLanguage;
    static inline Dictionary dictionary;
    static inline Dictionary backupDictionary;

    /// Loads the texts of `systemLanguage` unless they are loaded already.
    static void init();
    /// Nothing when the language has no file or a broken one.
    static std::optional<Dictionary> loadLanguage(std::string_view language);
    /// Reads lines of `Key: "value"`. A broken text is logged under `debugLocation` and dropped whole.
    static std::optional<Dictionary> parseYaml(std::string_view text, std::string_view debugLocation);

    /// The key's text in the current language, else in English from its file or, where that lacks it, as the program
    /// keeps it; else "%%".
    static const std::string& lookupInDictionary(std::string_view line);
    /// Replaces each %Key% by its text: %!Key% by the first line, %$Key% by the second and third, and after a # by the
    /// whole text without its exclamation marks.
    static std::string translate(std::string_view toTranslate);
    /// Translates the texts of an object and all below it, and gives them the language's fonts.
    static void translateObject(SceneObject* object);
    static void translateCurrentScene();

    static bool IsFallbackLanguage();
    /// Logs the keys of `language` that `toValidate` lacks, and the $ keys that it should not have.
    static void validateLanguage(std::string_view toValidate, std::string_view language);
};

}  // namespace hx
