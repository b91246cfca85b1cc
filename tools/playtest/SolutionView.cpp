/*
 * Turns the part names a solution uses into hx::Part and passes its moves on to `player_`, while
 * questions about what can be seen are answered here. `see` gives a part's pose and pixel. `drawn`
 * goes through the clues stored for the running scene, keeps those whose objects are visible and
 * whose faces are in sight, and passes each value through `wrongClues::shown`. The longer helpers,
 * such as `matchCells`, `assemble`, `pressRowsOfSign` and `findTurnOrder`, plan from these two and
 * act through the same taps and swaps as a solution. Pixels and poses hold just for the moment
 * they are read, so the helpers wait for parts to come to rest or collect their readings before
 * moving anything. What cannot be read or done ends in a PlayFailure.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawnClues.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Course.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "playtest/Solution.h"
#include "playtest/WrongClues.h"

namespace hx::play {
namespace {

/// Between the cards of a known order turned again.
constexpr float replayPause = 0.12f;

/// Row by row from the bottom (pixels count up from the bottom left), and left to right in a row.
template <class Place>
void sortAsGrid(std::vector<Place>& places, auto pixelOf) {
    // Within a row the places stand nearly level, and the widest step between their heights is from row to row.
    std::vector<float> heights;
    // Heights of 100, 102, 200 and 203 have steps of 2, 98 and 3, so `rowHeight` becomes 98.
    // Places more than 49 apart in height then belong to different rows, and 100 and 102 are
    // ordered by x.
    for (const Place& place : places) heights.push_back(pixelOf(place).y);
    std::ranges::sort(heights);
    float rowHeight = 0;
    for (size_t k = 1; k < heights.size(); ++k) rowHeight = std::max(rowHeight, heights[k] - heights[k - 1]);
    // `pixelOf` is asked anew at each comparison, so the places must stand still while they are
    // sorted, or the order contradicts itself.
    std::ranges::sort(places, [&](const Place& a, const Place& b) {
        const Vec2 p = pixelOf(a), q = pixelOf(b);
        if (std::abs(p.y - q.y) > rowHeight / 2) return p.y < q.y;
        return p.x < q.x;
    });
}

hx::Part partOf(const Part& part) {
    return hx::Part(part.name());
}

std::vector<hx::Part> partsOf(std::span<const Part> parts) {
    std::vector<hx::Part> found;
    for (const Part& part : parts) found.push_back(partOf(part));
    return found;
}

// An element can be bound and still have no object, so the pointer is tested before the hierarchy
// is asked.
bool isVisible(const Element& element) {
    return element.visible && element.gameObject && element.gameObject->activeInHierarchy();
}

/// What the build drew on the running scene's objects, read once for each scene.
const DrawnClues& cluesOfScene() {
    // One scene's clues are kept at a time. The reference handed out stays valid, but its contents
    // are replaced at the first call after the scene changes, so nothing from it should be held
    // across scenes.
    static std::string scene;
    static DrawnClues clues;
    if (const std::string& name = Scenes::activeName(); name != scene) {
        const std::string file = fmt::format("clues/{}.clues", name);
        try {
            clues = DrawnClues::read(asText(Assets::read(file)));
        } catch (const std::exception& error) {
            throw PlayFailure(fmt::format("{}: {}", file, error.what()));
        }
        // The name is stored after the read has succeeded, so a file that failed is tried again at
        // the next call instead of leaving the former scene's clues under the new name.
        scene = name;
    }
    return clues;
}

// "box/lid#2" gives "lid". Without a slash `rfind` returns npos, and npos + 1 wraps to 0, so the
// whole path is kept; without a '#' the second cut keeps everything too. The result points into
// `path` and must not outlive it.
std::string_view localName(std::string_view path) {
    const std::string_view last = path.substr(path.rfind('/') + 1);
    return last.substr(0, last.find('#'));
}

/// The puzzle root, the ancestor of every bound object whose paths start beneath it: the one that most of them agree
/// on, for an object that has left its place, as an item taken into the inventory does, tells another.
const SceneObject* puzzleRoot() {
    std::map<const SceneObject*, int> votes;
    for (const Element* element : LevelBase::elements) {
        if (!element || !element->gameObject) continue;
        const SceneObject* root = element->gameObject.get();
        // One step up for each slash: for "a/b/c" two steps lead from c to a, and the parent of a
        // gets the vote. An object that now hangs elsewhere climbs as many steps and votes for
        // another ancestor, or for none when it runs out of parents.
        for (const char letter : element->name) {
            if (letter == '/' && root) root = root->parent();
        }
        if (root && root->parent()) ++votes[root->parent()];
    }
    if (votes.empty()) throw PlayFailure("the level has no objects");
    return std::ranges::max_element(votes, {}, [](const auto& each) { return each.second; })->first;
}

}  // namespace

// The whole value must be a number: "3" gives 3, while "3a" stops before the end and throws, as
// does an empty value.
float Drawn::number() const {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size())
        throw PlayFailure(fmt::format("'{}' is not a number", value));
    return number;
}

void Player::puzzle(int number, const std::function<void()>& moves) {
    player_.puzzle(number, [&] {
        // The destructor sets the number back to -1 even when `moves` throws, so a failed puzzle
        // does not stay at hand for clues read later.
        struct AtHand {
            explicit AtHand(int number) { wrongClues::puzzleAtHand() = number; }
            ~AtHand() { wrongClues::puzzleAtHand() = -1; }
        } atHand(number);
        moves();
    });
}

void Player::openBox() {
    player_.openBox();
}

void Player::watchOpening() {
    player_.watchOpening();
}

void Player::watchEnding() {
    player_.step("watch the ending", [&] { player_.watchEnding(); });
}

void Player::look(std::string_view label) {
    player_.look(label);
}

void Player::step(std::string_view name, const std::function<void()>& moves) {
    player_.step(name, moves);
}

void Player::wait(float seconds) {
    player_.wait(seconds);
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& condition, float timeout) {
    player_.waitUntil(what, condition, timeout);
}

// Does not return. Lambdas such as `shownTile` in `matchCells` end in this call with no value to
// return after it.
void Player::fail(std::string_view why) const {
    throw PlayFailure(std::string(why));
}

// A part that is hidden or off the screen comes back with the defaults of Seen, whose pose and
// pixel say nothing about the part. Where that matters, test `shown` first.
Seen Player::see(Part part) const {
    const hx::Part element = partOf(part);
    const Vec2 pixel = sight::pixelOf(element.position());
    if (!isVisible(*element.get()) || !sight::isOnScreen(pixel)) return {};
    return {.shown = true, .pose = element->current, .pixel = pixel};
}

namespace {

/// What is drawn on the object and what it carries, of the kind where one is given: a clue of another kind is not
/// looked at, and so not read.
std::vector<Drawn> drawnOn(const Part& part, std::optional<std::string_view> kind) {
    // A bound object is known by its path, any other by its name.
    const Element* element = hx::Part::find(part.name());
    // A bound object has its path at once and the loop below passes over everything. For any
    // other, the first clue object of that local name sets the path and a second one throws, since
    // the name alone cannot tell which is meant.
    std::string path = element ? element->name : "";
    for (const DrawnClues::Object& each : cluesOfScene().objects) {
        if (element || localName(each.path) != part.name()) continue;
        if (!path.empty()) throw PlayFailure(fmt::format("more than one object is named '{}'", part.name()));
        path = each.path;
    }
    std::vector<Drawn> seen;
    for (const DrawnClues::Object& each : cluesOfScene().objects) {
        // Takes the object itself and all beneath it. The added slash keeps "lid" from also taking
        // in "lid2/mark". If no path was found nothing matches, and the result is an empty list,
        // not a failure.
        if (path.empty() || (each.path != path && !each.path.starts_with(path + "/"))) continue;
        const Element* bound = hx::Part::find(each.path);
        const SceneObject* object = bound ? bound->gameObject.get() : puzzleRoot()->findDescendant(each.path);
        if ((bound && !isVisible(*bound)) || !object || !object->activeInHierarchy()) continue;
        // Its drawing must be on.
        if (const auto* renderer = object->get<MeshRenderer>(); renderer && !renderer->enabled()) continue;
        const Vec3 eye = hx::Game::instance->sceneCamera->object().position();
        // A clue is seen from the side it is drawn on, and only where nothing solid stands before its face.
        const glm::mat3 turn = glm::inverseTranspose(glm::mat3(object->worldMatrix()));
        // `index` counts all clues of the object, including those skipped for their kind, because
        // `wrongClues::shown` is given it together with the path to tell which clue is meant.
        for (size_t index = 0; index < each.clues.size(); ++index) {
            const DrawnClues::Clue& clue = each.clues[index];
            if (kind && clue.kind != *kind) continue;
            const Vec3 world = object->toWorld(clue.at);
            // Two points of the same clue: sight is tested at `seenAt`, while the pixel and the
            // distance reported come from `at`.
            const Vec3 face = object->toWorld(clue.seenAt);
            // A zero facing is passed on as it is, for normalizing it would divide by zero. The
            // inverse transpose in `turn` keeps a facing perpendicular to its surface even when
            // the object is scaled unevenly.
            const Vec3 facing = clue.facing == Vec3(0) ? Vec3(0) : normalize(turn * clue.facing);
            if (sight::isInSight(face, facing, *object)) {
                seen.push_back({clue.kind, wrongClues::shown(each.path, index, clue), sight::pixelOf(world), clue.size,
                                std::string(localName(each.path)), glm::distance(eye, world)});
            }
        }
    }
    return seen;
}

}  // namespace

std::vector<Drawn> Player::drawn(Part part) const {
    return drawnOn(part, std::nullopt);
}

std::vector<Drawn> Player::drawn(Part part, std::string_view kind) const {
    return drawnOn(part, kind);
}

// Splits the symbols into numerals and the rest, and gives for each numeral, in rising order, the
// value of the symbol nearest to it on the screen. Symbols are not used up, so two numerals can
// name the same one.
std::vector<std::string> Player::numberedList(Part part) const {
    std::vector<Drawn> numerals, symbols;
    for (Drawn& symbol : drawn(part, "symbol")) {
        // The test for empty comes first because `all_of` is true of an empty string, which would
        // then fail in `number`.
        const bool isNumeral = !symbol.value.empty() && std::ranges::all_of(symbol.value, ::isdigit);
        (isNumeral ? numerals : symbols).push_back(std::move(symbol));
    }
    // Sorted by value and not as text, so that 10 follows 9.
    std::ranges::sort(numerals, {}, &Drawn::number);
    std::vector<std::string> list;
    for (const Drawn& numeral : numerals) {
        if (symbols.empty()) throw PlayFailure(fmt::format("numeral {} stands beside nothing", numeral.value));
        list.push_back(std::ranges::min(symbols, {}, [&](const Drawn& symbol) {
                           return distance(symbol.pixel, numeral.pixel);
                       }).value);
    }
    return list;
}

// The first match in the order of `parts` wins. The result is one of the views passed in, so it
// lives as long as the caller's string.
std::string_view Player::bearerOf(std::span<const std::string_view> parts, std::string_view symbol) const {
    for (const std::string_view part : parts) {
        if (std::ranges::any_of(drawn(part, "symbol"), [&](const Drawn& mark) { return mark.value == symbol; }))
            return part;
    }
    throw PlayFailure(fmt::format("nothing bears {}", symbol));
}

Vec2 Player::screenSize() const {
    return Screen::size();
}

std::optional<std::string> Player::shownText(std::string_view widget) const {
    return sight::shownText(widget);
}

bool Player::isShown(std::string_view widget) const {
    return sight::findShown(widget) != nullptr;
}

void Player::zoomTo(Part area) {
    player_.zoomTo(partOf(area));
}

void Player::orbitToward(Part area) {
    player_.orbitToward(partOf(area));
}

void Player::backOut() {
    player_.backOut();
}

void Player::waitForCamera() {
    player_.waitForCamera();
}

void Player::stayInView() {
    player_.stayInView();
}

void Player::waitUntilFree() {
    player_.waitUntilFree();
}

void Player::tap(Part part) {
    player_.tap(partOf(part));
}

void Player::tapQuickly(Part part) {
    player_.tapQuickly(partOf(part));
}

void Player::tapEach(std::initializer_list<Part> parts) {
    for (const Part& part : parts) tap(part);
}

void Player::tapEach(std::string_view family, std::span<const int> numbers) {
    player_.tapEach(family, numbers);
}

void Player::swap(Part first, Part second) {
    player_.swap(partOf(first), partOf(second));
}

void Player::grab(Part part) {
    player_.grab(partOf(part));
}

void Player::release() {
    player_.release();
}

void Player::hold(Part part, float seconds) {
    player_.hold(partOf(part), seconds);
}

void Player::pullAndHold(Part part, float value, const std::function<bool()>& isTime, float timeout) {
    player_.pullAndHold(partOf(part), value, isTime, timeout);
}

void Player::rubAndHold(Part part, const std::function<bool()>& isEnough, const std::function<bool()>& isTime,
                        float timeout) {
    player_.rubAndHold(partOf(part), isEnough, isTime, timeout);
}

void Player::holdUntil(Part part, const std::function<bool()>& isTime) {
    player_.holdUntil(partOf(part), isTime);
}

void Player::swipe(std::string_view directions, float pause) {
    player_.swipe(directions, pause);
}

void Player::slideThrough(Part part, std::initializer_list<float> values) {
    player_.slideThrough(partOf(part), values);
}

void Player::slideAmongMoving(Part part, float value) {
    player_.slideAmongMoving(partOf(part), value);
}

void Player::turnTo(Part part, float value) {
    player_.turnTo(partOf(part), value);
}

void Player::turnBy(Part part, float change) {
    player_.turnBy(partOf(part), change);
}

void Player::roll(Part part, float value, Vec2 direction) {
    player_.roll(partOf(part), value, direction);
}

void Player::circle(Part part, float turns, float seconds) {
    player_.circle(partOf(part), turns, seconds);
}

void Player::flick(Part part, float turnsPerSecond) {
    player_.flick(partOf(part), turnsPerSecond);
}

// The span is taken over the list's own storage, which lasts until this call returns.
void Player::dragThrough(Part part, std::initializer_list<Part> stations) {
    dragThrough(part, std::span(stations.begin(), stations.size()));
}

void Player::dragThrough(Part part, std::span<const Part> stations) {
    const std::vector<hx::Part> found = partsOf(stations);
    player_.dragThrough(partOf(part), found);
}

// `tiles` holds the first face of every cell, then the second of every cell, and so on. With 9
// cells and 27 tiles, cell 4 owns tiles 4, 13 and 22.
void Player::matchCells(Part sign, std::span<const std::string_view> tiles, size_t cells) {
    std::vector<Drawn> wanted = drawn(sign, "symbol");
    // The equal count also keeps `wanted[place]` within bounds in the loop below.
    if (wanted.size() != cells) fail("the sign does not show every cell");
    // The sign and the cells are sorted alike, so that each cell meets its place on the sign.
    sortAsGrid(wanted, [](const Drawn& d) { return d.pixel; });
    const auto shownTile = [&](size_t cell) -> std::string_view {
        for (size_t tile = cell; tile < tiles.size(); tile += cells) {
            if (see(tiles[tile]).shown) return tiles[tile];
        }
        fail("a cell shows no tile");
    };
    std::vector<size_t> order(cells);
    for (size_t cell = 0; cell < cells; ++cell) order[cell] = cell;
    // Afterwards `order[place]` is the cell that stands at that place of the grid, whatever number
    // the cell has among the tiles.
    sortAsGrid(order, [&](size_t cell) { return see(shownTile(cell)).pixel; });
    // Looked up afresh each time, since a tap can change which tile of the cell is shown.
    const auto face = [&](size_t cell) {
        for (const Drawn& symbol : drawn(shownTile(cell), "symbol")) {
            if (!symbol.value.empty()) return symbol.value;
        }
        fail("a tile shows no face");
    };
    const size_t faces = tiles.size() / cells;
    bool first = true;
    for (size_t place = 0; place < cells; ++place) {
        const size_t cell = order[place];
        // With three faces at most two taps are made, enough to see each face once if a tap brings
        // up the next. The check after the loop then judges the face the last tap brought.
        for (size_t tap = 0; tap + 1 < faces && face(cell) != wanted[place].value; ++tap) {
            // `this->` is needed because the counter `tap` hides the method.
            this->tap(shownTile(cell));
            if (first) look("next face");
            first = false;
        }
        if (face(cell) != wanted[place].value) fail("a cell never shows its face of the sign");
    }
}

// Puts piece 0 at the top left and counts on to the right and down. All reading comes first, and
// the swaps then rely on `standing`, a record of which tile is at which place.
void Player::assemble(std::span<const std::string_view> tiles) {
    std::vector<Vec2> places;
    for (const std::string_view tile : tiles) places.push_back(see(tile).pixel);
    // A row is the places that stand level with its first, within a third of the nearest two places' distance.
    float gap = infinity;
    for (size_t a = 0; a < places.size(); ++a) {
        for (size_t b = a + 1; b < places.size(); ++b) gap = std::min(gap, distance(places[a], places[b]));
    }
    // Pixels count up from the bottom, so the greater y is the upper row and comes first.
    std::ranges::sort(places, [](Vec2 a, Vec2 b) { return a.y > b.y; });
    for (auto row = places.begin(); row != places.end();) {
        // With a gap of 90, places at heights 300 and 298 share a row, and one at 210 starts the
        // next, being 90 below the first where 30 is the limit.
        const auto end = std::find_if(row, places.end(), [&](Vec2 place) { return row->y - place.y > gap / 3; });
        std::sort(row, end, [](Vec2 a, Vec2 b) { return a.x < b.x; });
        row = end;
    }
    const auto tileAt = [&](Vec2 place) {
        return *std::ranges::min_element(tiles, {},
                                         [&](std::string_view tile) { return distance(see(tile).pixel, place); });
    };
    // Every piece and place is read before the first swap: the last swap may finish the picture, and the view then
    // leaves it.
    std::vector<std::string_view> bearers;
    for (size_t piece = 0; piece < places.size(); ++piece) {
        const auto bearer = std::ranges::find_if(tiles, [&](std::string_view tile) {
            const std::vector<Drawn> pieces = drawn(tile, "piece");
            // The piece numbers are small whole numbers, which a float holds exactly, so comparing
            // for equality is sound.
            return !pieces.empty() && pieces.front().number() == static_cast<float>(piece);
        });
        if (bearer == tiles.end()) throw PlayFailure(fmt::format("no tile shows piece {}", piece));
        bearers.push_back(*bearer);
    }
    std::vector<std::string_view> standing;
    for (const Vec2& place : places) standing.push_back(tileAt(place));
    // With A, B, C standing and C, A, B wanted, the first swap gives C, B, A and the second C, A,
    // B, and the third place needs none. Each step settles one place for good, because a later
    // piece's bearer is never at a place already settled.
    for (size_t piece = 0; piece < places.size(); ++piece) {
        const std::string_view there = standing[piece];
        if (bearers[piece] == there) continue;
        swap(bearers[piece], there);
        *std::ranges::find(standing, bearers[piece]) = there;
        // Must come after the search above: once this place names the bearer, the search could
        // stop here and the bearer's old place would keep a wrong entry.
        standing[piece] = bearers[piece];
        // The next swap may move this same tile, so it has to have come to rest.
        waitUntilStill(there);
    }
}

// A dot's number is its row, and its x matches it to a button. With three buttons and a row of
// press, skip, press from left to right, the first and third are tapped.
void Player::pressRowsOfSign(std::span<const std::string_view> buttons, Part sign, std::string_view firstLook) {
    std::vector<std::string_view> byPlace(buttons.begin(), buttons.end());
    std::ranges::sort(byPlace, {}, [&](std::string_view button) { return see(button).pixel.x; });
    // The whole sign is read before the first tap, so later rows do not depend on it staying in
    // sight.
    const std::vector<Drawn> pressed = drawn(sign, "press"), skipped = drawn(sign, "skip");
    for (int row = 0;; ++row) {
        std::vector<std::pair<float, bool>> dots;
        for (const Drawn& dot : pressed) {
            if (static_cast<int>(dot.number()) == row) dots.emplace_back(dot.pixel.x, true);
        }
        for (const Drawn& dot : skipped) {
            if (static_cast<int>(dot.number()) == row) dots.emplace_back(dot.pixel.x, false);
        }
        // The first row without dots ends the sign, so rows must be numbered from 0 without a gap.
        if (dots.empty()) break;
        if (dots.size() != byPlace.size()) fail("a row of the sign does not have a dot for every button");
        std::ranges::sort(dots);
        for (size_t k = 0; k < dots.size(); ++k) {
            if (dots[k].second) tap(byPlace[k]);
        }
        wait(0.5f);
        if (row == 0) look(firstLook);
    }
}

// Finds the order by trial: a wrong card turns the others back, and the known beginning is then
// replayed before the next guess. A pose near 0 is a card turned up, near 1 one lying face down.
// Cards already up at the start are `given`; they are neither tapped nor part of the result.
std::vector<int> Player::findTurnOrder(std::span<const std::string_view> cards, std::span<const std::string_view> ticks,
                                       std::span<const std::string_view> crosses) {
    std::vector<int> order, given;
    for (int card = 0; card < std::ssize(cards); ++card) {
        const Seen seen = see(cards[card]);
        if (seen.shown && seen.pose < 0.01f) given.push_back(card);
    }
    bool turnedBack = false;
    while (order.size() + given.size() < cards.size()) {
        bool found = false;
        // For the order 2, 0, 1, the first pass tries 0 and 1 in vain and finds 2. The next pass
        // starts again at card 0 with 2 still up, so no replay is needed until a guess fails.
        for (int card = 0; card < std::ssize(cards) && !found; ++card) {
            if (std::ranges::find(order, card) != order.end() || std::ranges::find(given, card) != given.end())
                continue;
            if (turnedBack) {
                // The cards found so far are known: turned again briskly, one after another.
                for (size_t k = 0; k < order.size(); ++k) {
                    // No card takes a touch while the one before it turns.
                    if (k > 0) waitUntil("the card to come up", [&] { return see(cards[order[k - 1]]).pose < 0.01f; });
                    // `tapQuickly` does not wait for the card here; the wait at the head of the
                    // loop does that before the following one.
                    tapQuickly(cards[order[k]]);
                    wait(replayPause);
                }
                turnedBack = false;
            }
            // A touch while the cards wait to turn back is not taken: the card stays down, and is tapped again.
            for (int tries = 0; tries < 3; ++tries) {
                tap(cards[card]);
                waitUntilStill(cards[card]);
                if (see(cards[card]).pose < 0.5f) break;
                wait(1);
            }
            if (see(cards[card]).pose >= 0.5f) fail("a card does not turn up");
            // Read at once while the card is up, for after a wrong guess the marks are followed by
            // the cards turning back.
            found = see(ticks[card]).shown && !see(crosses[card]).shown;
            if (found) {
                order.push_back(card);
                continue;
            }
            look("cross");
            // What moves is let come to rest before the next touch: every card that turns back.
            waitUntil("the cards to turn back", [&] {
                for (int each = 0; each < std::ssize(cards); ++each) {
                    // Given cards are left out because they stay up, and waiting for them would
                    // run into the timeout.
                    if (std::ranges::find(given, each) == given.end() && see(cards[each]).pose <= 0.99f) return false;
                }
                return true;
            });
            waitUntilStill(cards[card]);
            // Makes the next guess begin with a replay of `order`. While `order` is still empty
            // the replay does nothing.
            turnedBack = true;
        }
        // Every remaining card was tried and none was accepted. Without this the outer loop would
        // go round forever.
        if (!found) fail("no card is next");
    }
    return order;
}

void Player::waitUntilStill(Part part) {
    player_.waitUntilStill(partOf(part));
}

void Player::watch(Part part) {
    player_.watch(partOf(part));
}

void Player::runCourse(std::string_view scene) {
    Course(std::string(scene), player_).run();
}

void Player::draw(std::span<const Vec2> pixels, float seconds) {
    player_.draw(pixels, seconds);
}

void Player::fingerGlide(Vec2 pixel, float seconds) {
    player_.fingerGlide(pixel, seconds);
}

Vec2 Player::fingerPosition() const {
    return player_.fingerPosition();
}

void Player::take(Part pickup) {
    player_.take(partOf(pickup));
}

void Player::useItem(Part item, Part place) {
    player_.useItem(partOf(item), partOf(place));
}

void Player::useItemAt(Part item, Vec2 pixel) {
    player_.useItemAt(partOf(item), pixel);
}

void Player::castSpell(Part target, GestureType spell) {
    player_.castSpell(partOf(target), spell);
}

void Player::castSpell(Part target, std::span<const Vec2> figure) {
    player_.castSpell(partOf(target), figure);
}

void Player::drawSpell(GestureType spell) {
    player_.drawSpell(spell);
}

void Player::learnSpell() {
    player_.learnSpell();
}

void Player::lead(Part slider, const std::vector<Part>& points) {
    std::vector<hx::Part> found;
    for (const Part& point : points) found.push_back(partOf(point));
    player_.lead(partOf(slider), found);
}

void Player::lead(Part slider, std::string_view family, std::initializer_list<int> numbers) {
    player_.lead(partOf(slider), family, numbers);
}

void Player::takeGem(Part gem) {
    player_.takeGem(gem.name());
}

// `open` runs after the view has been zoomed to and looked at, and the gem is taken once `opening`
// has been watched.
void Player::takeGem(Part view, Part gem, Part opening, const std::function<void()>& open) {
    zoomTo(view);
    look(gem.name());
    open();
    watch(opening);
    takeGem(gem);
}

void Player::readNote() {
    player_.readNote();
}

void Player::openCage() {
    player_.openCage();
}

bool Player::isOnTable() const {
    return hx::Player::isOnTable();
}

void Player::walkToFace(Part part) {
    player_.walkToFace(partOf(part));
}

void Player::stepNear() {
    player_.stepNear();
}

void Player::stepNearer() {
    player_.stepNearer();
}

// Centres the corners on the middle of their bounding box and scales the longer side to 0.5.
// Corners at (100,100), (300,100) and (300,200) have the centre (200,150) and a longer side of
// 200, so the first becomes (-0.25,-0.125).
std::vector<Vec2> Player::figureOf(std::vector<Drawn> corners, bool closed) {
    if (corners.size() < 3) fail("the figure's corners are not to be seen");
    // The value of each corner is its turn in the stroke, and one that is not a number throws.
    std::ranges::sort(corners, {}, [](const Drawn& each) { return each.number(); });
    Vec2 low = corners.front().pixel, high = low;
    for (const Drawn& each : corners) {
        low = glm::min(low, each.pixel);
        high = glm::max(high, each.pixel);
    }
    const float across = std::max(high.x - low.x, high.y - low.y);
    std::vector<Vec2> figure;
    for (const Drawn& each : corners) figure.push_back((each.pixel - (low + high) / 2.0f) / across * 0.5f);
    // Returns to the first corner, so that the last side is drawn as well.
    if (closed) figure.push_back(figure.front());
    return figure;
}

void Player::takeIngredient(Part ingredient) {
    // An ingredient that is not in sight is no failure: the method returns without a tap and
    // without waiting for a banner.
    if (!see(ingredient).shown) return;
    look(ingredient.name());
    tap(ingredient);
    waitUntil(
        "the banner of the ingredients", [&] { return isShown("NotificationIngredients"); }, 5);
    wait(1.5f);
    look("ingredient-taken");
}

void Player::takeSecretIngredient(Part ingredient, Part opening, bool closedFigure) {
    zoomTo("hiddenItemZoom");
    wait(1.5f);
    look("secret-figure");
    // The figure is read from the door before the spell is cast, and `figureOf` fails if fewer
    // than three corners are in sight.
    castSpell("secretSpell", figureOf(drawn("hiddenDoor", "corner"), closedFigure));
    watch(opening);
    // It is the player's for good, unless it was taken in an earlier play.
    takeIngredient(ingredient);
}

void Player::press(std::string_view widget) {
    player_.press(widget);
}

void Player::pressBackKey() {
    player_.pressBackKey();
}

}  // namespace hx::play
