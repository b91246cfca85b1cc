/*
 * Parses a YAML file into a tree of `Node`s that know their file and line, so that later mistakes
 * can be reported where they were written. `parseYaml` masks the punctuation inside expressions,
 * lets the parser run and has `TreeBuilder` assemble its events, unmasking each scalar on the way.
 * The accessors of `Node` check the kind and throw `DataError` with the place. `suggestion` finds
 * the known word nearest to a misspelt one.
 */
#include "Node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>

#include "Expression.h"
#include "engine/core/Data.h"
#include "engine/core/Files.h"

namespace hx::bake {
namespace {

// Inside [...] and {...}, YAML would cut `max(a, b)`, `$stops[$n]` and `Tile{n}` to pieces. So the punctuation of such
// groups is hidden from the parser, as Unicode's noncharacters from U+FDD0 on.
constexpr std::string_view punctuation = "[]{},?:";
// A mask is these two bytes and a third, 0x90 plus the index in `punctuation`. The comma has index
// 4, so it becomes EF B7 94, which is U+FDD4.
constexpr std::string_view maskLead = "\xef\xb7";
constexpr int firstMask = 0x90;

/// The index after the bracket that closes the one at `open` on the same line; `open` when there is none.
size_t groupEnd(std::string_view text, size_t open, std::string_view stoppers) {
    int depth = 0;
    for (size_t k = open; k < text.size() && stoppers.find(text[k]) == stoppers.npos; ++k) {
        // One counter serves all three kinds of bracket, so a mismatched pair still closes the
        // group.
        depth += (text[k] == '(' || text[k] == '[' || text[k] == '{');
        depth -= (text[k] == ')' || text[k] == ']' || text[k] == '}');
        if (depth == 0) return k + 1;
    }
    return open;
}

// Copies the text and masks only what lies before `end`, the end of the group at hand. In `x:
// [max(a, b), 3]` the outer bracket follows a space and stays YAML, while the comma after `a` is
// masked, so the list has two elements. No line breaks are added or removed, so the parser's line
// numbers hold for the file.
std::string maskGroups(std::string_view text) {
    std::string masked;
    size_t end = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        const char letter = text[k];
        if (k >= end && k > 0 && (letter == '(' || letter == '[' || letter == '{')) {
            // A bracket belongs to an expression when it directly follows a word, one of these
            // signs or the group just closed, as the second one in `a[1][2]`.
            const bool attached = k == end || continuesWord(text[k - 1]) || std::strchr("/+~=", text[k - 1]);
            // A free-standing `(` opens a group too, but its search also stops at a single quote.
            // An unclosed group gives back `k`, so nothing is masked.
            if (attached || letter == '(') end = std::max(end, groupEnd(text, k, attached ? "\n\"" : "\n\"'"));
        }
        const size_t mark = k < end ? punctuation.find(letter) : punctuation.npos;
        if (mark != punctuation.npos) masked += maskLead;
        masked += mark == punctuation.npos ? letter : static_cast<char>(firstMask + mark);
    }
    return masked;
}

std::string unmask(std::string text) {
    for (size_t k = text.find(maskLead); k != text.npos; k = text.find(maskLead, k + 1)) {
        const size_t mark = static_cast<unsigned char>(text[k + maskLead.size()]) - firstMask;
        // Other characters share the two lead bytes and are left alone. A third byte below 0x90
        // wraps to a huge index and fails the test as well.
        if (mark < punctuation.size()) text.replace(k, maskLead.size() + 1, 1, punctuation[mark]);
    }
    return text;
}

/// Builds the tree straight from the parser's events, which is much faster than going through YAML::Node.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::filesystem::path& path) : file(Data::internFileName(path.string())) {
        // An empty file brings no events, so the root needs a place of its own for messages.
        root.file = file;
        root.line = 1;
    }

    Node root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Node::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A collection is stored under its anchor only when it closes, so an alias within it finds
        // nothing.
        if (!anchors.contains(anchor)) make(Node::Kind::Null, mark).fail("an alias cannot stand inside its anchor");
        add(anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Node node = make(Node::Kind::Scalar, mark);
        // The parser gives plain scalars the tag `?` and quoted ones `!`; any other is a tag
        // written in the file.
        if (tag != "?" && tag != "!") node.fail("a value that starts with '!' needs quotes");
        node.text = unmask(text);
        node.quoted = tag == "!";
        add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({make(Node::Kind::List, mark), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({make(Node::Kind::Map, mark), anchor, {}});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    struct Collection {
        Node node;
        YAML::anchor_t anchor;
        // Null while the map waits for a key; otherwise the key whose value comes next.
        Node pendingKey;
    };

    Node make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node.kind = kind;
        node.file = file;
        // The parser counts lines from 0.
        node.line = mark.line + 1;
        return node;
    }

    void close() {
        Collection done = std::move(open.back());
        // Taken off first, because `add` attaches the node to the last open collection, which must
        // now be the parent.
        open.pop_back();
        add(std::move(done.node), done.anchor);
    }

    // The events of a map alternate between key and value, so the first node is held back as
    // `pendingKey` and the second is stored under its text. A node outside any collection is the
    // root.
    void add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Collection& parent = open.back();
        if (parent.node.isMap() && parent.pendingKey.isNull()) {
            if (!node.isScalar()) node.fail("expected a key; a value that holds braces needs quotes here");
            if (parent.node.find(node.text)) node.fail(fmt::format("the key '{}' is given twice", node.text));
            parent.pendingKey = std::move(node);
            return;
        }
        node.key = parent.pendingKey.text;
        // A nested map or list may begin on a later line, so messages about a value point to its
        // key.
        if (parent.node.isMap()) node.line = parent.pendingKey.line;
        parent.pendingKey = {};
        parent.node.items.push_back(std::move(node));
    }

    std::string_view file;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchors;
};

// Levenshtein distance with a single row: `row[k]` is the cost of turning the letters read so far
// into the first k letters of `b`. `diagonal` keeps the value of the previous row that has just
// been overwritten.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t k = 1; k < row.size(); ++k) {
            const size_t replaced = diagonal + (letter != b[k - 1]);
            diagonal = row[k];
            row[k] = std::min({replaced, row[k] + 1, row[k - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

const Node* Node::find(std::string_view name) const {
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

const std::vector<Node>& Node::entries() const {
    // Null passes as an empty map, so a key with nothing after it needs no special case in the
    // callers.
    if (!isMap() && !isNull()) fail(key.empty() ? "expected a map" : fmt::format("expected a map for '{}'", key));
    return items;
}

const std::vector<Node>& Node::elements() const {
    if (!isList() && !isNull()) fail(key.empty() ? "expected a list" : fmt::format("expected a list for '{}'", key));
    return items;
}

std::string Node::place() const {
    return fmt::format("{}:{}", file, line);
}

void Node::fail(std::string_view message) const {
    throw DataError(fmt::format("{}: {}", place(), message));
}

Node parseYaml(const std::filesystem::path& file) {
    const auto bytes = readFile(file, Assets::LARGEST);
    if (!bytes) throw DataError(fmt::format("{}:1: cannot be read", file.string()));
    std::istringstream stream(maskGroups(asText(*bytes)));
    TreeBuilder builder(file);
    try {
        // Only the first document of the file is read.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {} (does a value with brackets, braces or a colon lack its quotes?)",
                                    file.string(), error.mark.line + 1, error.msg));
    }
    return std::move(builder.root);
}

std::string suggestion(std::string_view word, const std::vector<std::string>& known) {
    const auto distance = [&](const std::string& other) { return editDistance(word, other); };
    const auto nearest = std::ranges::min_element(known, {}, distance);
    // The limit grows with the word: 1 edit for a single letter, 2 for four to six, 3 for seven.
    // The test for `end` must come first, since `known` may be empty.
    if (nearest == known.end() || distance(*nearest) > (word.size() + 2) / 3) return "";
    return fmt::format(" (did you mean '{}'?)", *nearest);
}

}  // namespace hx::bake
