/*
 * Loads the player's texts and puts them into strings that carry %Key% marks. A language file is
 * read whole, parsed one character at a time into a dictionary, and kept beside an English one
 * that fills its gaps. Translation then copies plain text through and replaces each marked key by
 * its text or by some of its lines. The dictionaries are shared static state, so init has to run
 * before lookups can find anything, and again after the system language changes.
 */
#include "framework/Localization.h"

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/BuiltInEnglish.h"

namespace hx {
namespace {

/// Empty beyond the last line.
std::string_view lineOf(std::string_view text, int index) {
    // Each round cuts one line off the front: for "a\nb\nc" and index 1, "a" goes and "b" is
    // returned.
    for (; index > 0; --index) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find('\n'));
}

/// Which part of a key's text a scene asks for.
struct Markers {
    bool firstLine = false;
    bool secondLine = false;
    bool strip = false;
};

// The first-line marker wins over the second-line one, and strip counts only when neither is set.
void appendValue(std::string& output, std::string_view value, Markers markers) {
    if (markers.firstLine) {
        output += lineOf(value, 0);
    } else if (markers.secondLine) {
        // In the second line a + vanishes and a ! becomes a space; the third line follows
        // unchanged and with nothing between. "Title\nOne!two+\nthree" gives "One twothree".
        for (const char character : lineOf(value, 1)) {
            if (character != '+') output += character == '!' ? ' ' : character;
        }
        output += lineOf(value, 2);
    } else {
        for (const char character : value) {
            if (!markers.strip || character != '!') output += character;
        }
    }
}

/// Reads a language file, one character at a time.
class Parser {
public:
    Localization::Dictionary pairs;
    int line = 1;

    /// False when the character breaks the file.
    bool take(char character) {
        if (character == '\n') {
            // A line may not end inside a quoted value or after a key that has no colon yet. A
            // line break right after a backslash passes, since the state is then Escape, and it
            // becomes part of the value.
            if (state_ == State::Value || (state_ == State::Key && !key_.empty())) return false;
            ++line;
        }
        switch (state_) {
            case State::Key: takeInKey(character); break;
            // The state after a closing quote as well, so what trails a value is skipped up to the
            // end of the line.
            case State::AfterColon:
                if (character == '"') state_ = State::Value;
                if (character == '\n') state_ = State::Key;
                break;
            case State::Value: takeInValue(character); break;
            case State::Escape:
                // Only \n is translated; any other escaped character stands for itself, which is
                // how a quote or a backslash gets into a value.
                value_ += character == 'n' ? '\n' : character;
                state_ = State::Value;
                break;
        }
        return true;
    }

private:
    enum class State { Key, AfterColon, Value, Escape };

    void takeInKey(char character) {
        if (character == ':') {
            state_ = State::AfterColon;
        } else if (std::string_view(" \t\r\n").find(character) == std::string_view::npos) {
            key_ += character;
        }
    }

    void takeInValue(char character) {
        if (character == '"') {
            // A key that occurs twice keeps its last value.
            pairs.insert_or_assign(key_, value_);
            key_.clear();
            value_.clear();
            state_ = State::AfterColon;
        } else if (character == '\\') {
            state_ = State::Escape;
        } else {
            value_ += character;
        }
    }

    State state_ = State::Key;
    std::string key_;
    std::string value_;
};

}  // namespace

namespace {

/// A language that has no file, an empty one or a broken one leaves its texts to the backup, and the log says so.
Localization::Dictionary loadOrWarn(std::string_view language) {
    auto texts = Localization::loadLanguage(language);
    if (texts && !texts->empty()) return std::move(*texts);
    const std::string path = Assets::path(fmt::format("Languages/{}.txt", language)).string();
    if (language == Localization::DEFAULT_LANGUAGE) {
        Log::error("The texts in {} cannot be used: the game's own English stands in for them", path);
    } else {
        Log::warning("The texts in {} cannot be used: they are shown in {}", path, Localization::DEFAULT_LANGUAGE);
    }
    return {};
}

/// The English file's texts, and the program's own for each key that the file lacks.
Localization::Dictionary loadEnglish() {
    Localization::Dictionary texts = loadOrWarn(Localization::DEFAULT_LANGUAGE);
    // Parsed once, at the first call, and reused whenever the language changes.
    static const Localization::Dictionary builtIn =
        Localization::parseYaml(builtInEnglish[0].text, "built-in English").value_or(Localization::Dictionary{});
    // Inserting into a map leaves existing keys alone, so the file's texts win over the built-in
    // ones.
    texts.insert(builtIn.begin(), builtIn.end());
    return texts;
}

}  // namespace

void Localization::init() {
    if (systemLanguage == currentLanguage) return;
    // Set before loading, so a language whose file fails is not tried again at each call.
    currentLanguage = systemLanguage;
    backupDictionary = loadEnglish();
    dictionary = currentLanguage == DEFAULT_LANGUAGE ? backupDictionary : loadOrWarn(currentLanguage);
}

std::optional<Localization::Dictionary> Localization::loadLanguage(std::string_view language) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // The name comes from outside, and must not lead out of the folder.
    if (language.find('/') != std::string_view::npos) return std::nullopt;
    std::optional<Bytes> content;
    try {
        content = Assets::tryRead(fmt::format("Languages/{}.txt", language), LARGEST_FILE);
    } catch (const FormatError&) {
        // Told by the caller, which names the file.
    }
    if (!content) return std::nullopt;
    std::string_view text = asText(*content);
    // Left in place, the mark would become part of the first key, which could then not be found.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return parseYaml(text, language);
}

std::optional<Localization::Dictionary> Localization::parseYaml(std::string_view text, std::string_view debugLocation) {
    Parser parser;
    for (const char character : text) {
        if (!parser.take(character)) {
            Log::error("New line not expected at line {} in file {}.yaml", parser.line, debugLocation);
            return std::nullopt;
        }
    }
    return std::move(parser.pairs);
}

// The result refers into one of the dictionaries, so it must not be held across an init that
// reloads them.
const std::string& Localization::lookupInDictionary(std::string_view line) {
    static const std::string missing = "%%";
    for (const Dictionary* texts : {&dictionary, &backupDictionary}) {
        if (const auto found = texts->find(line); found != texts->end()) return found->second;
    }
    return missing;
}

// The builders are static to reuse their memory, so two threads must not translate at once. In "Go
// %!Door%", "Go " is copied, "Door" is collected as the key, and the second % appends the first
// line of its text.
std::string Localization::translate(std::string_view toTranslate) {
    static std::string sharedTextBuilder, sharedLookupBuilder;
    sharedTextBuilder.clear();
    sharedLookupBuilder.clear();
    bool insideKey = false;
    Markers markers;
    for (const char character : toTranslate) {
        if (character == '!' && insideKey) {
            markers.firstLine = true;
        } else if (character == '#') {
            // Unlike the two line markers, this one is not reset after a key: it holds for the
            // rest of the string.
            markers.strip = true;
        } else if (character == '$') {
            markers.secondLine = true;
        } else if (character != '%') {
            (insideKey ? sharedLookupBuilder : sharedTextBuilder) += character;
        } else if (std::exchange(insideKey, !insideKey)) {
            appendValue(sharedTextBuilder, lookupInDictionary(sharedLookupBuilder), markers);
            sharedLookupBuilder.clear();
            markers.firstLine = markers.secondLine = false;
        }
    }
    return sharedTextBuilder;
}

// Judges the language that init last took over, so a new system language counts only after the
// next init.
bool Localization::IsFallbackLanguage() {
    return std::ranges::find(fallbackLanguages, currentLanguage) != fallbackLanguages.end();
}

void Localization::validateLanguage(std::string_view toValidate, std::string_view language) {
    const Dictionary checked = loadLanguage(toValidate).value_or(Dictionary{});
    std::string listed;
    for (const auto& [key, text] : loadLanguage(language).value_or(Dictionary{})) {
        // Lists a key when both sides agree: a plain key that is absent (false, false) or a key
        // with $ that is present (true, true). If the checked file cannot be loaded, each plain
        // key is listed.
        if (checked.contains(key) == (key.find('$') != std::string::npos)) listed += key + ' ';
    }
    if (!listed.empty()) Log::error("{}.yaml doesn't contains keys: {}", toValidate, listed);
}

}  // namespace hx
