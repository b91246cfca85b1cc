#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "LevelBase20Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase20Parts;

template <class List>
std::vector<std::string> names(const List& list) {
    return {list.begin(), list.end()};
}

size_t nearestTo(const std::vector<Vec2>& pixels, Vec2 pixel) {
    return static_cast<size_t>(std::ranges::min_element(pixels, {}, [&](Vec2 each) { return distance(each, pixel); }) -
                               pixels.begin());
}

Vec2 turned(Vec2 v, float degrees) {
    const float a = degrees * 3.14159265f / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Rolls each drum of a lock a sixth at a time until the symbol of the code faces the player.
void setDrums(Player& player, const std::vector<std::string>& drums, const std::vector<std::string>& code) {
    if (code.size() != drums.size()) player.fail("the code does not name a symbol for each drum");
    for (size_t k = 0; k < drums.size(); ++k) {
        for (int tries = 0; tries < 6; ++tries) {
            const auto symbols = player.drawn(drums[k], "symbol");
            if (symbols.empty()) player.fail("the drum shows no symbol");
            if (std::ranges::min(symbols, {}, &Drawn::distance).value == code[k]) break;
            player.roll(drums[k], player.see(drums[k]).pose + 1.0f / 6, {0, 1});
            player.wait(0.8f);
        }
    }
}

std::vector<std::string> symbolsOf(const std::vector<Drawn>& drawn) {
    std::vector<std::string> symbols;
    for (const Drawn& each : drawn) symbols.push_back(each.value);
    return symbols;
}

// Sets a star on the plinth, turns its top until the compartment's glow is bright, reads the code that it lights
// and rolls the drums to it; the door opens on the half moon.
void openCompartment(Player& player, const std::string& zoom, const std::string& star, const std::string& place,
                     const std::string& placed, const std::string& top, const std::string& glow,
                     const std::vector<std::string>& drums, const std::string& door, const std::string& pickup) {
    player.zoomTo(zoom);
    player.waitForCamera();
    player.useItem(star, place);
    player.watch(placed);
    // The glow fades unless the top keeps turning: it is read while the finger circles.
    player.grab(top);
    player.circle(top, 2, 2);
    if (player.see(glow).pose < 0.6f) player.fail("the glow does not light");
    player.look("glow");
    const auto code = symbolsOf(player.drawnLeftToRight(glow, "symbol"));
    player.release();
    setDrums(player, drums, code);
    player.watch(door);
    player.take(pickup);
}

/// The slot box as the eye takes it in: the slots' middles, where each point lies on its slot, the tracks that the
/// slots carry, and the studs at the ends of the bridges between them.
struct SlotBoard {
    std::vector<Vec2> centres;
    std::vector<Vec2> points;  // as first seen
    std::vector<size_t> slotOf;
    std::vector<std::pair<size_t, size_t>> tracks;
    std::vector<std::pair<Vec2, Vec2>> bridges;
    float way = 1;  // the turn of a stop, in degrees on the screen
    float reach = 0;

    Vec2 pointAt(size_t point, const std::vector<int>& turns) const {
        const size_t slot = slotOf[point];
        return centres[slot] + turned(points[point] - centres[slot], way * 90.0f * turns[slot]);
    }
};

SlotBoard readSlots(Player& player) {
    SlotBoard board;
    for (const auto& slot : Parts::rotatingSlots_List) board.centres.push_back(player.see(slot).pixel);
    for (const auto& point : Parts::empBoards_List) {
        const auto seen = player.see(point);
        if (!seen.shown) player.fail(std::string(point) + " is not seen");
        board.points.push_back(seen.pixel);
        board.slotOf.push_back(nearestTo(board.centres, seen.pixel));
    }
    for (size_t p = 0; p < board.points.size(); ++p) {
        board.reach = std::max(board.reach, distance(board.points[p], board.centres[board.slotOf[p]]));
    }
    // A track joins the two points of its slot whose middle it passes through.
    for (const Drawn& track : player.drawn("boxP1", "track")) {
        float best = 1e9f;
        std::pair<size_t, size_t> pair{};
        for (size_t a = 0; a < board.points.size(); ++a) {
            for (size_t b = a + 1; b < board.points.size(); ++b) {
                if (board.slotOf[a] != board.slotOf[b]) continue;
                const float off = distance((board.points[a] + board.points[b]) / 2.0f, track.pixel);
                if (off < best) best = off, pair = {a, b};
            }
        }
        board.tracks.push_back(pair);
    }
    std::map<std::string, std::vector<Vec2>> studs;
    for (const Drawn& stud : player.drawn("boxP1", "bridge")) studs[stud.value].push_back(stud.pixel);
    for (const auto& [bridge, ends] : studs) {
        if (ends.size() != 2) player.fail("a bridge without its two ends");
        board.bridges.emplace_back(ends[0], ends[1]);
    }
    return board;
}

// The slot whose sign the button bears.
std::vector<std::string> buttonsOfSlots(Player& player) {
    std::vector<std::string_view> buttons(Parts::buttonsP1_List.begin(), Parts::buttonsP1_List.end());
    std::vector<std::string> found;
    for (const auto& slot : Parts::rotatingSlots_List) {
        const auto signs = player.drawn(slot, "symbol");
        if (signs.empty()) player.fail("a slot without its sign");
        found.emplace_back(player.bearerOf(buttons, signs.front().value));
    }
    return found;
}

void pressSlot(Player& player, const std::string& button, size_t slot) {
    player.tap(button);
    // Half way through its quarter turn the slot shows which way it goes round.
    player.wait(0.3f);
    player.look("slot turning");
    player.wait(0.2f);
    player.waitUntilStill(Parts::rotatingSlots_List[slot]);
    player.waitUntilStill(Parts::empRotatingSLots_List[slot]);
}

// The links of the board at these turns: the slots' own tracks, and a bridge wherever a point rests at each end.
std::vector<std::vector<size_t>> linksAt(const SlotBoard& board, const std::vector<int>& turns) {
    std::vector<std::vector<size_t>> links(board.points.size());
    for (const auto& [a, b] : board.tracks) links[a].push_back(b), links[b].push_back(a);
    const float near = board.reach * 0.25f;
    for (const auto& [one, other] : board.bridges) {
        std::vector<size_t> ends;
        for (const Vec2& end : {one, other}) {
            for (size_t p = 0; p < board.points.size(); ++p) {
                if (distance(board.pointAt(p, turns), end) < near) ends.push_back(p);
            }
        }
        if (ends.size() == 2 && board.slotOf[ends[0]] != board.slotOf[ends[1]]) {
            links[ends[0]].push_back(ends[1]);
            links[ends[1]].push_back(ends[0]);
        }
    }
    return links;
}

// A quarter turn of the goal's slot shows which way the slots go round; then the fewest presses and steps that bring
// the slider to the star.
void leadSliderHome(Player& player) {
    player.zoomTo("p1Zoom");
    player.waitForCamera();
    player.look("slots");
    SlotBoard board = readSlots(player);
    const auto buttons = buttonsOfSlots(player);
    const auto goals = player.drawn("boxP1", "goal");
    if (goals.size() != 1) player.fail("the slot box does not mark one goal");
    const size_t goal = nearestTo(board.points, goals.front().pixel);
    const size_t probe = board.slotOf[goal];
    // The point of that slot that lies furthest from its middle shows the turn best.
    size_t mark = goal;
    for (size_t p = 0; p < board.points.size(); ++p) {
        const auto away = [&](size_t q) { return distance(board.points[q], board.centres[probe]); };
        if (board.slotOf[p] == probe && away(p) > away(mark)) mark = p;
    }
    const Vec2 was = board.points[mark] - board.centres[probe];
    pressSlot(player, buttons[probe], probe);
    player.look("slot turned");
    const Vec2 now = player.see(Parts::empBoards_List[mark]).pixel - board.centres[probe];
    board.way = was.x * now.y - was.y * now.x > 0 ? 1.0f : -1.0f;

    // States are the turns of the four slots and the slider's point.
    using State = std::pair<std::vector<int>, size_t>;
    std::vector<int> turns(board.centres.size(), 0);
    turns[probe] = 1;
    const size_t start = nearestTo(board.points, player.see("sliderP1").pixel);
    std::map<State, State> from;
    std::map<State, int> action;  // -1 - slot for a press, else the point stepped to
    std::queue<State> open;
    open.push({turns, start});
    from[{turns, start}] = {turns, start};
    std::optional<State> found;
    while (!open.empty() && !found) {
        const State state = open.front();
        open.pop();
        if (state.second == goal) {
            found = state;
            break;
        }
        const auto links = linksAt(board, state.first);
        std::vector<std::pair<State, int>> next;
        for (size_t s = 0; s < state.first.size(); ++s) {
            auto more = state.first;
            more[s] = (more[s] + 1) % 4;
            next.push_back({{more, state.second}, -1 - static_cast<int>(s)});
        }
        for (const size_t to : links[state.second]) next.push_back({{state.first, to}, static_cast<int>(to)});
        for (const auto& [state2, act] : next) {
            if (from.contains(state2)) continue;
            from[state2] = state;
            action[state2] = act;
            open.push(state2);
        }
    }
    if (!found) player.fail("no way brings the slider to the star");
    std::vector<int> plan;
    for (State at = *found; action.contains(at); at = from[at]) plan.push_back(action[at]);
    std::ranges::reverse(plan);
    std::vector<std::string> steps;
    const auto walk = [&] {
        if (steps.empty()) return;
        std::vector<hx::play::Part> points(steps.begin(), steps.end());
        player.lead("sliderP1", points);
        player.look("slider led");
        steps.clear();
    };
    for (const int act : plan) {
        if (act >= 0) {
            steps.emplace_back(Parts::empBoards_List[act]);
            continue;
        }
        walk();
        const size_t slot = static_cast<size_t>(-1 - act);
        pressSlot(player, buttons[slot], slot);
        player.look("slot turned");
    }
    walk();
    player.watch("buttons4Holder");
    player.look("holder");
    player.slide("star1Slider", 1);
    player.take("star1Pickup");
}

// The plaque over the buttons numbers the symbols of the order; each button is pressed once the last has arrived.
void turnBoxRound(Player& player) {
    player.zoomTo("dracoBoxZoom");
    player.waitForCamera();
    player.look("box-front");
    std::vector<std::string_view> buttons(Parts::buttonsP2_List.begin(), Parts::buttonsP2_List.end());
    for (const std::string& sign : player.numberedList("p2BoxRotate")) {
        const std::string button(player.bearerOf(buttons, sign));
        player.tap(button);
        player.watch(button);
        player.look("button-pressed");
    }
    // Halfway round, the buttons' face and the board on the box's back both show.
    player.waitUntil("the box sets off", [&] { return player.see("p2BoxRotate").pose > 0.45f; });
    player.look("box-turning");
    player.watch("p2BoxRotate");
}

// Reads the board on the box's back: its cells, the links between neighbouring cells, the number by each cell, and
// the number on each piece; then slides them home by the fewest steps.
void slideDragonsHome(Player& player) {
    player.look("box-back");
    const auto cellNames = names(Parts::empDracoGraf_List);
    std::vector<Vec2> cells;
    for (const auto& cell : cellNames) cells.push_back(player.see(cell).pixel);
    float gap = 1e9f;
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = a + 1; b < cells.size(); ++b) gap = std::min(gap, distance(cells[a], cells[b]));
    }
    std::vector<std::vector<size_t>> links(cells.size());
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = 0; b < cells.size(); ++b) {
            if (a != b && distance(cells[a], cells[b]) < gap * 1.2f) links[a].push_back(b);
        }
    }
    // The number of the piece that belongs on each cell, read beside it; 0 for a cell that keeps none.
    std::vector<int> wanted(cells.size(), 0);
    for (const auto& cell : cellNames) {
        for (const Drawn& number : player.drawn(cell, "symbol")) {
            wanted[nearestTo(cells, number.pixel)] = static_cast<int>(number.number());
        }
    }
    const auto pieceNames = names(Parts::dracoGraf_List);
    std::vector<int> board(cells.size(), 0);
    for (const auto& piece : pieceNames) {
        const auto number = player.drawn(piece, "symbol");
        if (number.empty()) player.fail(piece + " bears no number");
        board[nearestTo(cells, player.see(piece).pixel)] = static_cast<int>(number.front().number());
    }
    // The distance of each cell to each other, for the search's estimate.
    const size_t n = cells.size();
    std::vector<std::vector<int>> steps(n, std::vector<int>(n, 99));
    for (size_t a = 0; a < n; ++a) {
        std::queue<size_t> queue;
        steps[a][a] = 0;
        queue.push(a);
        while (!queue.empty()) {
            const size_t at = queue.front();
            queue.pop();
            for (const size_t to : links[at]) {
                if (steps[a][to] > steps[a][at] + 1) steps[a][to] = steps[a][at] + 1, queue.push(to);
            }
        }
    }
    std::map<int, size_t> home;
    for (size_t c = 0; c < n; ++c) {
        if (wanted[c]) home[wanted[c]] = c;
    }
    const auto estimate = [&](const std::vector<int>& state) {
        int sum = 0;
        for (size_t c = 0; c < n; ++c) {
            if (state[c]) sum += steps[c][home.at(state[c])];
        }
        return sum;
    };
    using Entry = std::pair<int, std::vector<int>>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<size_t, size_t>>> from;
    std::map<std::vector<int>, int> cost;
    open.push({estimate(board), board});
    cost[board] = 0;
    std::vector<int> done;
    while (!open.empty()) {
        const auto [score, state] = open.top();
        open.pop();
        if (estimate(state) == 0) {
            done = state;
            break;
        }
        const int g = cost[state];
        if (score > g + estimate(state)) continue;
        for (size_t c = 0; c < n; ++c) {
            if (!state[c]) continue;
            for (const size_t to : links[c]) {
                if (state[to]) continue;
                auto next = state;
                std::swap(next[c], next[to]);
                if (cost.contains(next) && cost[next] <= g + 1) continue;
                cost[next] = g + 1;
                from[next] = {state, {c, to}};
                open.push({g + 1 + estimate(next), next});
            }
        }
    }
    if (done.empty()) player.fail("the pieces cannot be brought home");
    std::vector<std::pair<size_t, size_t>> moves;
    for (auto at = done; from.contains(at); at = from[at].first) moves.push_back(from[at].second);
    std::ranges::reverse(moves);
    for (const auto& [cell, to] : moves) {
        const size_t piece = static_cast<size_t>(board[cell] - 1);
        player.lead(pieceNames.at(piece), {cellNames[to]});
        std::swap(board[cell], board[to]);
    }
    player.watch("star2Doors_1");
    player.take("star2Pickup");
}

void openKeyBox(Player& player) {
    // From the compartment under it a tall screen shows the key box's edge, which takes no tap: it is sought from
    // the orbit.
    player.backOut();
    player.zoomTo("keyBoxZoom");
    player.waitForCamera();
    player.useItem("itemSis1", "sisPlaceHere_1");
    player.watch("unHiders_1");
    player.look("bolt");
    player.useItem("itemSis2", "sisPlaceHere_2");
    player.watch("unHiders_2");
    player.look("bolts");
    player.slide("slidersUnhiders_1", 1);
    player.look("slider pulled");
    player.slide("slidersUnhiders_2", 1);
    player.look("sliders pulled");
    player.watch("bigDoors_1");
}

// The frost that Freeze forms on the window draws the drums' code.
void turnKeyHolder(Player& player) {
    player.castSpell("castIceClick", hx::GestureType::Freeze);
    player.wait(2);
    player.look("frost");
    setDrums(player, names(Parts::keyComb_List), symbolsOf(player.drawnLeftToRight("iceFreeze", "symbol")));
    player.watch("keyHolder");
    player.take("Key");
}

}  // namespace

HX_SOLUTION(Level20) {
    player.puzzle(0, [&] { leadSliderHome(player); });
    player.puzzle(1, [&] {
        openCompartment(player, "nagaZoom", "itemStar1", "star2Place", "star2Placed", "star2Static", "nagaGlow",
                        names(Parts::nagaRots_List), "nagaDoor", "pickupSis1");
    });
    player.puzzle(2, [&] { turnBoxRound(player); });
    player.puzzle(3, [&] { slideDragonsHome(player); });
    player.puzzle(4, [&] {
        openCompartment(player, "gelaZoom", "itemStar2", "star1Place", "star1Placed", "star1Static", "gelaGlow",
                        names(Parts::gelaRots_List), "gelaDoor", "pickupSis2");
    });
    player.puzzle(5, [&] { openKeyBox(player); });
    player.puzzle(6, [&] { turnKeyHolder(player); });
    player.zoomTo("gem2Zoom");
    player.takeGem("gem1");
    player.zoomTo("gem2Zoom");
    player.castSpell("gem2Cast", hx::GestureType::Fire);
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    player.look("gem3Box");
    player.roll("gem3Box", 0.5f, {0, 1});
    player.takeGem("gem3");
    player.readNote();
    player.openCage();
}
