#include <set>

#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;

constexpr int cubes = 3;

/// What the player has learned of each cube while it lay in its box: the faces that it showed, and which cubes are at
/// hand.
struct Notes {
    std::array<std::set<int>, cubes> seen{};
    std::array<bool, cubes> known{};
};

const char* pieceOf(int cube) {
    static constexpr std::array names{"box1Pickup", "box2Pickup", "box3Pickup"};
    return names[cube];
}

// A cube in its box shows the faces that look the player's way.
void noteFaces(Player& player, Notes& notes, int cube) {
    for (const Drawn& each : player.drawn(pieceOf(cube), "stopFace")) {
        int stop = 0, face = 0;
        if (std::sscanf(each.value.c_str(), "%d %d", &stop, &face) != 2) player.fail("a cube's face is not to be read");
        notes.seen[cube].insert(face);
    }
    notes.known[cube] = true;
}

void takeCube(Player& player, Notes& notes, int cube) {
    player.look(pieceOf(cube));
    noteFaces(player, notes, cube);
    player.take(pieceOf(cube));
}

// The picture on the cabinet's side shows where each knob points.
void openCubeBox(Player& player, Notes& notes) {
    player.zoomTo("hint1Zoom");
    player.look("knob-picture");
    const auto stops = player.drawnLeftToRight("hint1", "stop");
    if (stops.size() != 2) player.fail("the picture does not show two knobs");
    player.zoomTo("box1Zoom");
    player.look("cube-box");
    player.castSpell("rotReveal_1", hx::GestureType::Reveal);
    player.castSpell("rotReveal_2", hx::GestureType::Reveal);
    player.wait(1.5f);
    player.look("knobs");
    player.turnTo("empRotBox1_1", stops[0].number() / 8);
    player.turnTo("empRotBox1_2", stops[1].number() / 8);
    // Both set as the picture has them, before the slider opens the door and they give way.
    player.look("knobs-set");
    player.slide("sliderBox1", 1);
    player.watch("doorBox1");
    takeCube(player, notes, 0);
}

using Board = std::array<int, 9>;  // the owl on each cell, 0 where it is free

/// The fewest moves, each an owl and the free cell that it goes to, from one board to the other.
std::vector<std::pair<int, int>> owlMoves(const Board& from, const Board& to) {
    std::map<Board, std::pair<Board, std::pair<int, int>>> came{{from, {from, {0, 0}}}};
    std::vector<Board> open{from};
    for (size_t next = 0; next < open.size() && !came.contains(to); ++next) {
        const Board board = open[next];
        for (int cell = 0; cell < 9; ++cell) {
            if (board[cell] == 0) continue;
            for (const int next : {cell - 3, cell + 3, cell % 3 ? cell - 1 : -1, cell % 3 < 2 ? cell + 1 : -1}) {
                if (next < 0 || next > 8 || board[next] != 0) continue;
                Board moved = board;
                std::swap(moved[cell], moved[next]);
                if (came.emplace(moved, std::pair{board, std::pair{board[cell], next}}).second) open.push_back(moved);
            }
        }
    }
    std::vector<std::pair<int, int>> moves;
    for (Board board = to; board != from; board = came.at(board).first) moves.push_back(came.at(board).second);
    std::ranges::reverse(moves);
    return moves;
}

// The picture among the bars shows each owl's nest; the owls slide like tiles, into the two free nests.
void slideOwls(Player& player) {
    player.zoomTo("hint2Zoom");
    player.look("owl-picture");
    std::vector<Vec2> places;
    std::vector<int> owls;
    for (const Drawn& each : player.drawn("hint2", "symbol")) {
        owls.push_back(static_cast<int>(each.number()));
        places.push_back(each.pixel);
    }
    Board home{};
    const auto homeCells = player.cellsOnBoard(places);
    for (size_t k = 0; k < owls.size(); ++k) home[homeCells[k]] = owls[k];

    player.zoomTo("sliders2Zoom");
    player.look("owls");
    places.clear();
    owls.clear();
    for (int slider = 1; slider <= 7; ++slider) {
        const auto signs = player.drawn(fmt::format("owlSlider_{}", slider), "symbol");
        if (signs.empty()) player.fail("an owl bears no number");
        owls.push_back(static_cast<int>(signs.front().number()));
        places.push_back(player.see(fmt::format("owlSlider_{}", slider)).pixel);
    }
    Board start{};
    std::map<int, int> sliderOf;
    const auto startCells = player.cellsOnBoard(places);
    for (size_t k = 0; k < owls.size(); ++k) {
        start[startCells[k]] = owls[k];
        sliderOf[owls[k]] = static_cast<int>(k) + 1;
    }
    // The nests are numbered as the cells, row by row.
    for (const auto& [owl, cell] : owlMoves(start, home))
        player.lead(fmt::format("owlSlider_{}", sliderOf[owl]), {fmt::format("empOwlSlider_{}", cell + 1)});
    player.watch("box2");
}

// Each dial goes to the star beside it.
void turnOwlDials(Player& player, Notes& notes) {
    player.zoomTo("box2Zoom");
    player.look("owl-dials");
    const auto stars = player.drawn("box2", "stop");
    for (int dial = 1; dial <= 4; ++dial) {
        const std::string name = fmt::format("fourRot_{}", dial);
        const Vec2 hub = player.see(name).pixel;
        const auto star =
            std::ranges::min_element(stars, {}, [&](const Drawn& each) { return distance(each.pixel, hub); });
        if (star == stars.end()) player.fail("the dials have no stars");
        player.turnTo(name, star->number() / 8);
    }
    player.watch("fourRotDoor");
    takeCube(player, notes, 1);
}

/// The faces that a door shows, each with the number of the slot under it.
std::map<int, int> codeOn(Player& player, std::string_view door) {
    std::map<int, int> code;
    std::vector<Drawn> numbers;
    for (const Drawn& each : player.drawn(door, "symbol")) {
        if (each.value.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(each);
    }
    for (const Drawn& face : player.drawn(door, "face")) {
        const auto number =
            std::ranges::min_element(numbers, {}, [&](const Drawn& each) { return distance(each.pixel, face.pixel); });
        if (number == numbers.end()) player.fail("the faces on the door have no numbers");
        if (code.contains(static_cast<int>(number->number()))) player.fail("two faces stand over one number");
        code[static_cast<int>(number->number())] = static_cast<int>(face.number());
    }
    if (code.empty()) player.fail("the door shows no faces");
    return code;
}

/// The faces of a cube on the stand that the player sees, each with the stop of its knob at which it looks out, as its
/// place on the cube tells; the nearest first.
std::vector<std::pair<int, int>> facesInSight(Player& player, int cube) {
    std::vector<Drawn> faces = player.drawn(pieceOf(cube), "stopFace");
    std::ranges::sort(faces, {}, &Drawn::distance);
    std::vector<std::pair<int, int>> seen;
    for (const Drawn& each : faces) {
        int stop = 0, face = 0;
        if (std::sscanf(each.value.c_str(), "%d %d", &stop, &face) != 2) player.fail("a cube's face is not to be read");
        seen.emplace_back(stop, face);
    }
    return seen;
}

/// Puts a cube on each slot of the code, and rolls its knob a quarter at a time until the cube shows the slot's face.
/// A cube that was seen to show the face goes first.
void setCode(Player& player, const Notes& notes, const std::map<int, int>& code) {
    std::vector<int> atHand;
    for (int cube = 0; cube < cubes; ++cube) {
        if (notes.known[cube]) atHand.push_back(cube);
    }
    for (const auto& [slot, face] : code) {
        if (atHand.empty()) player.fail("the cubes at hand cannot show the code");
        const auto seen = std::ranges::find_if(atHand, [&](int cube) { return notes.seen[cube].contains(face); });
        const int cube = seen != atHand.end() ? *seen : atHand.front();
        std::erase(atHand, cube);
        player.useItem(fmt::format("itemCube{}", cube + 1), fmt::format("boxes3Slot_{}", slot));
        const std::string drum = fmt::format("boxes3Rot_{}", slot);
        player.waitUntilStill(pieceOf(cube));
        player.look(fmt::format("cube-on-slot-{}", slot));
        // A face that is not in sight is on the far side: half a turn brings it round.
        for (int look = 0;; ++look) {
            const std::vector<std::pair<int, int>> seen = facesInSight(player, cube);
            // Once the code is shown, the stand gives the cubes back.
            if (seen.empty() || seen.front().second == face) break;
            const auto wanted = std::ranges::find(seen, face, &std::pair<int, int>::second);
            if (look == 2) player.fail(fmt::format("the cube on slot {} never shows its face", slot));
            const int stop = wanted != seen.end() ? wanted->first : (seen.front().first + 2) % 4;
            player.roll(drum, stop / 4.0f, {1, 0});
            player.look(fmt::format("drum-{}-rolled", slot));
        }
    }
}

void openThirdBox(Player& player, Notes& notes) {
    player.zoomTo("keyBoxZoom");
    player.look("doors");
    const auto code = codeOn(player, "box3Door");
    player.zoomTo("place3Zoom");
    player.look("stand");
    setCode(player, notes, code);
    player.watch("box3Door");
    player.backOut();
    player.zoomTo("keyBoxZoom");
    takeCube(player, notes, 2);
}

void openKeyDoor(Player& player, Notes& notes) {
    player.zoomTo("keyBoxZoom");
    const auto code = codeOn(player, "keyDoor");
    player.zoomTo("place3Zoom");
    setCode(player, notes, code);
    player.look("key-door-code");
    player.watch("keyDoor");
    player.backOut();
    player.zoomTo("keyBoxZoom");
    player.take("Key");
}

void takeGems(Player& player) {
    player.zoomTo("box1Zoom");
    player.takeGem("gem1");

    player.takeGem("gem2Zoom", "gem2", "gem2Door", [&] { player.roll("gem2Door", 1, {0, -1}); });

    player.zoomTo("gem3Zoom");
    player.look("gem3");
    // One long stroke takes the drum past a quarter turn, from where it comes round by itself.
    player.grab("gem3Rotator");
    const Vec2 start = player.fingerPosition();
    const auto turned = [&] {
        const float pose = player.see("gem3Rotator").pose;
        return std::min(pose, 1 - pose);
    };
    for (int step = 1; step <= 40 && turned() < 0.3f; ++step)
        player.fingerGlide(start + Vec2(step * player.screenSize().x / 100, 0), 0.05f);
    player.release();
    player.waitUntil(
        "the drum to come round", [&] { return std::abs(player.see("gem3Rotator").pose - 0.5f) < 0.01f; }, 5);
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level8) {
    Notes notes;
    player.puzzle(0, [&] { slideOwls(player); });
    player.puzzle(1, [&] { turnOwlDials(player, notes); });
    player.puzzle(2, [&] { openCubeBox(player, notes); });
    player.puzzle(3, [&] { openThirdBox(player, notes); });
    player.puzzle(4, [&] { openKeyDoor(player, notes); });
    takeGems(player);
    player.readNote();
    player.openCage();
}
