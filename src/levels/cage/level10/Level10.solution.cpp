#include <map>
#include <set>

#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;

float wrapped(float turns) {
    return turns - std::floor(turns);
}

/// Of the parts, the one that the screen shows nearest to the pixel.
std::string nearestTo(Player& player, Vec2 pixel, const std::vector<std::string>& parts) {
    std::string best;
    float bestDistance = 1e9f;
    for (const std::string& part : parts) {
        const auto seen = player.see(part);
        const float away = distance(seen.pixel, pixel);
        if (away < bestDistance) {
            bestDistance = away;
            best = part;
        }
    }
    if (best.empty()) player.fail("none of the places is to be seen");
    return best;
}

std::vector<std::string> family(std::string_view stem, int from, int to) {
    std::vector<std::string> names;
    for (int k = from; k <= to; ++k) names.push_back(fmt::format("{}{}", stem, k));
    return names;
}

// The lever is pulled down all the way, and the door above the cylinder opens.
void pullLever(Player& player) {
    player.zoomTo("camKeyDownZoom");
    player.look("lever");
    player.slide("rotatorsLever", 1);
    player.watch("keyDownDoor");
    player.take("pyrCylPickup");
}

// The signs over the knobs' seats show the Reveal spell.
void callUpKnobs(Player& player) {
    player.zoomTo("boxTwoZoom");
    player.look("veiled-knobs");
    player.castSpell("castSpell_1", hx::GestureType::Reveal);
    player.castSpell("castSpell_2", hx::GestureType::Reveal);
    player.waitUntil(
        "the knobs to appear", [&] { return player.see("rotOne").pose < 0.01f; }, 5);
    player.waitUntil(
        "the knobs to appear", [&] { return player.see("rotTwo").pose < 0.01f; }, 5);
}

// The left knob turns the big cube a quarter at a time; the right one turns the small cube at the top. Each small
// cube is brought up and turned until its arrow points out at its star.
void turnCubesHome(Player& player) {
    player.zoomTo("boxTwoZoom");
    player.look("cubes");
    const std::vector<std::string> cubes = family("smallCube_", 1, 4);
    for (int round = 0; round < 4; ++round) {
        // The highest cube on the screen is the one under the red mark.
        const auto top = [&] {
            return *std::ranges::max_element(cubes, {},
                                             [&](const std::string& cube) { return player.see(cube).pixel.y; });
        };
        const auto away = [&](const std::string& cube) {
            const float pose = player.see(cube).pose;
            return std::min(pose, 1 - pose);
        };
        std::string cube = top();
        for (int quarter = 0; quarter < 4 && away(cube) < 0.02f; ++quarter) {
            player.turnTo("rotOne", wrapped(player.see("rotOne").pose + 0.25f));
            player.waitUntilStill("bigCube");
            cube = top();
        }
        if (away(cube) < 0.02f) break;
        player.turnTo("rotTwo", wrapped(player.see("rotTwo").pose - player.see(cube).pose));
        player.waitUntilStill(cube);
    }
    player.look("cubes-home");
    player.watch("boxTwoDoor");
    player.take("diamonBluePickUp");
    player.take("pyrPickup");
}

void buildPyramid(Player& player) {
    player.zoomTo("boxTwo");
    player.look("pyramid-place");
    player.useItem("itemPyrPickup", "pyrPlace");
    player.watch("pyrSide_4");
    player.useItem("itemCyl", "pyrPlace");
    player.watch("pyrCylPlaced");
}

/// The pyramid as it stands: the slider on each side (by the side's number), on the turntable, and the side that the
/// turntable faces.
struct Pyramid {
    std::map<int, int> onSide;  // side number -> slider number
    int onHub = 0;
    int faced = 0;
    auto operator<=>(const Pyramid&) const = default;
};

// Each slider goes to the side of its own number. A slider steps between the turntable and the side that the
// turntable faces, and rides round on it.
void carrySliders(Player& player) {
    player.zoomTo("boxTwo");
    player.look("pyramid");
    std::map<std::string, int> numberOfPoint;  // a side's point -> the number drawn on its side
    std::map<int, std::string> pointOfSide;
    for (int k = 1; k <= 4; ++k) {
        const std::string side = fmt::format("pyrSide_{}", k);
        for (const Drawn& each : player.drawn(side, "symbol")) {
            if (each.on != side) continue;
            const std::string point = fmt::format("empPyrSide__{}", k);
            numberOfPoint[point] = static_cast<int>(each.number());
            pointOfSide[static_cast<int>(each.number())] = point;
        }
    }
    // The one side that bears no number is the free one, which no slider belongs to: it is known by a number that no
    // other side bears.
    if (numberOfPoint.size() == 3) {
        int free = 1;
        while (pointOfSide.contains(free)) ++free;
        for (int k = 1; k <= 4; ++k) {
            const std::string point = fmt::format("empPyrSide__{}", k);
            if (numberOfPoint.contains(point)) continue;
            numberOfPoint[point] = free;
            pointOfSide[free] = point;
        }
    }
    if (numberOfPoint.size() != 4) player.fail("the pyramid's sides are not numbered but for the free one");
    std::vector<std::string> points;
    for (const auto& [point, number] : numberOfPoint) points.push_back(point);
    std::vector<std::string> hubAndPoints = points;
    hubAndPoints.push_back("empPyrMain");

    std::map<int, std::string> sliderOf;
    const auto read = [&] {
        Pyramid now;
        for (int k = 2; k <= 4; ++k) {
            const std::string slider = fmt::format("pyrSlider_{}", k);
            const auto signs = player.drawn(slider, "symbol");
            if (signs.empty()) player.fail("a slider bears no number");
            const int number = static_cast<int>(signs.front().number());
            sliderOf[number] = slider;
            const std::string at = nearestTo(player, player.see(slider).pixel, hubAndPoints);
            if (at == "empPyrMain") {
                now.onHub = number;
            } else {
                now.onSide[numberOfPoint[at]] = number;
            }
        }
        now.faced = numberOfPoint[nearestTo(player, player.see("empPyrMain").pixel, points)];
        return now;
    };
    const Pyramid start = read();

    // The fewest moves, each a turn of the turntable to a side or a step between the turntable and the faced side.
    std::map<Pyramid, std::pair<Pyramid, int>> came{{start, {start, 0}}};
    std::vector<Pyramid> open{start};
    const auto done = [](const Pyramid& p) {
        return p.onHub == 0 &&
               std::ranges::all_of(p.onSide, [](const auto& each) { return each.first == each.second; });
    };
    std::optional<Pyramid> goal;
    for (size_t next = 0; next < open.size() && !goal; ++next) {
        const Pyramid at = open[next];
        if (done(at)) goal = at;
        std::vector<std::pair<Pyramid, int>> moves;
        for (const auto& [side, point] : pointOfSide) {
            if (side == at.faced) continue;
            Pyramid turned = at;
            turned.faced = side;
            moves.emplace_back(turned, -side);
        }
        const bool sideFree = !at.onSide.contains(at.faced);
        if (at.onHub && sideFree) {
            Pyramid off = at;
            off.onSide[at.faced] = at.onHub;
            off.onHub = 0;
            moves.emplace_back(off, at.onHub);
        }
        if (!at.onHub && !sideFree) {
            Pyramid on = at;
            on.onHub = at.onSide.at(at.faced);
            on.onSide.erase(at.faced);
            moves.emplace_back(on, on.onHub);
        }
        for (const auto& [after, move] : moves) {
            if (came.emplace(after, std::pair{at, move}).second) open.push_back(after);
        }
    }
    if (!goal) player.fail("the sliders cannot reach their sides");
    std::vector<std::pair<Pyramid, int>> plan;
    for (Pyramid at = *goal; at != start; at = came.at(at).first) plan.emplace_back(at, came.at(at).second);
    std::ranges::reverse(plan);

    // The first slider carried round is looked at on the turntable, and again once the turntable has taken it round.
    int carriedLooks = 0;
    for (const auto& [after, move] : plan) {
        if (move < 0) {
            // A quarter at a time, until the turntable's point faces the side.
            for (int quarter = 0; quarter < 4 && read().faced != -move; ++quarter) {
                player.turnTo("pyrCylPlaced", wrapped(player.see("pyrCylPlaced").pose + 0.25f));
                player.waitUntilStill("pyrCylPlaced");
                // The first slider carried is looked at after each quarter, to see which way round it goes.
                if (carriedLooks == 1 && after.onHub) player.look("quarter-turned");
            }
            if (read().faced != -move) player.fail("the turntable does not come round to the side");
            if (carriedLooks == 1 && after.onHub) {
                player.look("slider-carried");
                ++carriedLooks;
            }
        } else {
            const bool toHub = after.onHub == move;
            player.lead(sliderOf[move], {toHub ? std::string("empPyrMain") : pointOfSide[after.faced]});
            if (carriedLooks == 0 && toHub) {
                player.waitUntilStill(sliderOf[move]);
                player.look("slider-on-turntable");
                ++carriedLooks;
            }
        }
    }
    player.look("pyramid-done");
    player.watch("thirdBoxBotDoor_1");
    player.take("diamonRedPickup");
    // The box is looked at part way round, as it turns the pyramid away and brings up the labyrinth on its back.
    player.waitUntil("the box to turn part way", [&] { return player.see("thirdBoxTop").pose > 0.4f; });
    player.look("box-turning");
    player.watch("thirdBoxTop");
}

using Seats = std::vector<std::string>;  // the seat of each slider, in the order of their numbers

// Three numbered sliders on the grooves, which cannot pass one another; each goes to the ringed seat of its number.
void leadThroughLabyrinth(Player& player) {
    player.zoomTo("slidersZoom");
    player.look("labyrinth");
    std::map<std::string, std::set<std::string>> grooves;
    for (const Drawn& each : player.drawn("thirdBoxTop", "track")) {
        const auto space = each.value.find(' ');
        if (space == std::string::npos) player.fail("a groove joins no two seats");
        const std::string a = each.value.substr(0, space), b = each.value.substr(space + 1);
        grooves[a].insert(b);
        grooves[b].insert(a);
    }
    std::map<int, std::string> goalOf;
    for (const Drawn& each : player.drawn("thirdBoxTop", "goal")) {
        const auto space = each.value.find(' ');
        goalOf[std::stoi(each.value.substr(0, space))] = each.value.substr(space + 1);
    }
    if (grooves.empty() || goalOf.size() != 3) player.fail("the labyrinth shows no grooves or goals");
    std::vector<std::string> seatNames;
    for (const auto& [seat, links] : grooves) seatNames.push_back(seat);

    std::map<int, std::string> sliderOf;
    Seats start(3), goal(3);
    for (int k = 1; k <= 3; ++k) {
        const std::string slider = fmt::format("slider{}", k);
        const auto signs = player.drawn(slider, "symbol");
        if (signs.empty()) player.fail("a slider bears no number");
        const int number = static_cast<int>(signs.front().number());
        if (number < 1 || number > 3) player.fail("a slider's number has no goal");
        sliderOf[number] = slider;
        start[number - 1] = nearestTo(player, player.see(slider).pixel, seatNames);
        goal[number - 1] = goalOf.at(number);
    }

    std::map<Seats, std::pair<Seats, int>> came{{start, {start, -1}}};
    std::vector<Seats> open{start};
    for (size_t next = 0; next < open.size() && !came.contains(goal); ++next) {
        const Seats at = open[next];
        for (int slider = 0; slider < 3; ++slider) {
            for (const std::string& to : grooves[at[slider]]) {
                if (std::ranges::find(at, to) != at.end()) continue;
                Seats moved = at;
                moved[slider] = to;
                if (came.emplace(moved, std::pair{at, slider}).second) open.push_back(moved);
            }
        }
    }
    if (!came.contains(goal)) player.fail("the sliders cannot reach their seats");
    std::vector<std::pair<int, std::string>> steps;
    for (Seats at = goal; at != start; at = came.at(at).first) {
        const int slider = came.at(at).second;
        steps.emplace_back(slider, at[slider]);
    }
    std::ranges::reverse(steps);
    // The steps of one slider in a row make one drag.
    for (size_t k = 0; k < steps.size();) {
        const int slider = steps[k].first;
        std::vector<std::string> way;
        for (; k < steps.size() && steps[k].first == slider; ++k) way.push_back(steps[k].second);
        std::vector<hx::play::Part> points(way.begin(), way.end());
        player.lead(sliderOf[slider + 1], points);
    }
    player.look("labyrinth-done");
    player.watch("thirdBoxBotDoor_2");
    player.take("diamondGreenPickup");
}

// Each diamond on the plate opens a door on a ring of letters. The spinner, turned, lights the letter to be set under
// the ring's red mark; the covers then close and the plate is free for the next.
void setLetterRings(Player& player) {
    player.zoomTo("boxOneZoom");
    player.look("diamond-box");
    const std::vector<std::string> doors = family("boxOneDoor_", 1, 3);
    for (const char* item : {"itemBlue", "itemRed", "itemGreen"}) {
        player.useItem(item, "placeDiamond");
        player.watch("doorHider");
        player.look("window-open");
        // The letter is dark until the spinner turns, and is read while it glows.
        player.grab("rotatorElement");
        player.circle("rotatorElement", 1.5f, 1.5f);
        player.look("lit-letter");
        std::string letter;
        for (const Drawn& each : player.drawn("boxOneInside", "letter")) {
            if (player.see(each.on).pose > 0.5f) letter = each.value;
        }
        player.release();
        if (letter.empty()) player.fail("no letter lights up");
        const auto open =
            std::ranges::find_if(doors, [&](const std::string& door) { return player.see(door).pose > 0.9f; });
        if (open == doors.end()) player.fail("no door has opened");
        const std::string ring = fmt::format("letterRotator{}", open - doors.begin() + 1);
        // The letter of each stop of the ring, which shows one letter at each.
        std::map<int, std::string> letterAt;
        for (const Drawn& each : player.drawn(ring, "ringLetter")) {
            int at = 0;
            char shown[8] = {};
            if (std::sscanf(each.value.c_str(), "%7s %d", shown, &at) != 2)
                player.fail("a ring's letter is not to be read");
            if (!letterAt.emplace(at, shown).second) player.fail("the ring shows two letters at one stop");
        }
        const auto wanted = std::ranges::find_if(letterAt, [&](const auto& each) { return each.second == letter; });
        if (wanted == letterAt.end()) player.fail(fmt::format("the ring shows no {}", letter));
        const int stop = wanted->first;
        player.turnTo(ring, stop / 8.0f);
        player.look("ring-set");
        player.waitUntil(
            "the door to shut", [&] { return player.see(*open).pose < 0.01f; }, 10);
        player.waitUntil(
            "the covers to open", [&] { return player.see("diamondBoxCover1").pose < 0.01f; }, 5);
    }
    player.look("rings-set");
    player.watch("boxOne");
    player.take("key");
}

void takeGems(Player& player) {
    player.zoomTo("camKeyDownZoom");
    player.takeGem("gem1");

    player.takeGem("gem2Zoom", "gem2", "leverGem2", [&] { player.slide("leverGem2", 1); });
    player.takeGem("gem3Zoom", "gem3", "gemDoor_3", [&] { player.roll("gemDoor_3", 1, {0, 1}); });
}

}  // namespace

HX_SOLUTION(Level10) {
    player.puzzle(0, [&] { pullLever(player); });
    player.puzzle(1, [&] { callUpKnobs(player); });
    player.puzzle(2, [&] { turnCubesHome(player); });
    player.puzzle(3, [&] { buildPyramid(player); });
    player.puzzle(4, [&] { carrySliders(player); });
    player.puzzle(5, [&] { leadThroughLabyrinth(player); });
    player.puzzle(6, [&] { setLetterRings(player); });
    takeGems(player);
    player.readNote();
    player.openCage();
}
