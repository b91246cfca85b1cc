#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelBase21Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase21Parts;

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Pulls the lever harder each time, and watches the ball fly and come back to rest, until it reaches the button at
/// the top, which sends the reward out of the board.
void launchBall(Player& player, const std::string& lever, const std::string& ball, const std::string& mover) {
    for (float pull = 0.5f; pull <= 1 && player.see(mover).pose == 0; pull += 0.25f) {
        player.slide(lever, pull);
        // The ball is looked at as it strikes the button, so that what sends the reward out is seen.
        for (int steps = 0; steps < 30 && player.see(mover).pose == 0; ++steps) player.wait(1.0f / 60);
        if (player.see(mover).pose > 0) player.look("ball-at-the-top");
        player.wait(0.5f);
        player.waitUntilStill(ball);
    }
    player.waitUntil("the button at the top sends its reward out", [&] { return player.see(mover).pose > 0.9f; });
}

/// Turns the cage from the side last played to the next one, and looks at it there before zooming in: the sides'
/// panels are alike, and a close-up alone does not show that it is another side.
void turnToSide(Player& player, const std::string& zoom, const std::string& label) {
    player.orbitToward(zoom);
    player.look(label);
}

void takeDragonCoin(Player& player) {
    player.zoomTo("spring1Zoom");
    player.look("first-pinball");
    launchBall(player, "leverSpring1", "ball1", "spring1Mover");
    player.take("coinPickupMain");
}

// The coin goes into the slot that pictures it; each lever, turned as its arrow shows, raises its square.
void takeSquares(Player& player) {
    turnToSide(player, "machineZoom", "to-the-machine");
    player.zoomTo("machineZoom");
    player.useItem("itemDragonCoin", "mainCoinPlacedZoom");
    player.watch("mainCoinPlaced");
    player.look("coin-levers");
    for (int n = 1; n <= 3; ++n) {
        const std::string holder = "leversItem_" + std::to_string(n);
        player.turnTo("leverCoin_" + std::to_string(n), 1.0f);
        player.waitUntil("the holder rises", [&] { return player.see(holder).pose > 0.99f; });
        player.take("squarePickup_" + std::to_string(n));
    }
}

/// Takes an item and looks at it again as its picture glides from the finger into the bar.
void takeAndFollow(Player& player, const std::string& pickup, const std::string& label) {
    player.take(pickup);
    player.wait(0.05f);
    player.look(label);
}

void openBox(Player& player, const std::string& zoom, const std::string& square, const std::string& socket,
             const std::string& box) {
    turnToSide(player, zoom, "to-" + box);
    player.zoomTo(zoom);
    player.useItem(square, socket);
    // Halfway round, the door's back and the puzzle on its other face both show.
    player.waitUntil("the box sets off", [&] { return player.see(box).pose > 0.45f; });
    player.look(box + "-turning");
    player.waitUntil("the box turns round", [&] { return player.see(box).pose > 0.99f; });
}

/// The button box's places, each with the groups whose signs it bears; and the coins that each group's rule asks for.
struct CoinBoard {
    std::vector<std::string> places;
    std::vector<std::set<int>> groupsOf;
    std::map<int, int> wanted;
};

CoinBoard readCoinBoard(Player& player) {
    CoinBoard board;
    for (std::string_view place : Parts::empCoinSmalls_List) {
        std::set<int> groups;
        for (const Drawn& sign : player.drawn(place, "group")) groups.insert(static_cast<int>(sign.number()));
        if (groups.empty()) player.fail(std::string(place) + " bears no group's sign");
        board.places.emplace_back(place);
        board.groupsOf.push_back(groups);
    }
    for (std::string_view rule : Parts::visualParts_List) {
        const auto signs = player.drawn(rule, "group");
        const auto counts = player.drawn(rule, "symbol");
        if (signs.size() != 1 || counts.size() != 1) continue;
        board.wanted[static_cast<int>(signs.front().number())] = static_cast<int>(counts.front().number());
    }
    if (board.wanted.size() != 4) player.fail("the box does not show four rules");
    return board;
}

/// Places that hold as many coins in every group as its rule wants, as few of them moved as can be; the search keeps
/// the coins where they stand when it can.
bool choosePlaces(const CoinBoard& board, const std::vector<bool>& hasCoin, size_t at, int coins,
                  std::map<int, int>& counts, std::vector<bool>& chosen) {
    if (at == board.places.size()) {
        return coins == 0 &&
               std::ranges::all_of(board.wanted, [&](const auto& rule) { return counts[rule.first] == rule.second; });
    }
    const auto fits = [&](bool take) {
        for (const auto& [group, want] : board.wanted) {
            const int count = counts[group] + (take && board.groupsOf[at].contains(group) ? 1 : 0);
            if (count > want) return false;
        }
        return true;
    };
    for (bool take : {static_cast<bool>(hasCoin[at]), !hasCoin[at]}) {
        if (take && coins == 0) continue;
        if (!fits(take)) continue;
        if (take) {
            for (int group : board.groupsOf[at]) ++counts[group];
        }
        chosen[at] = take;
        if (choosePlaces(board, hasCoin, at + 1, coins - (take ? 1 : 0), counts, chosen)) return true;
        if (take) {
            for (int group : board.groupsOf[at]) --counts[group];
        }
    }
    return false;
}

/// Which piece stands on each place, by where they are seen.
std::vector<std::string> piecesOnPlaces(Player& player, const CoinBoard& board) {
    std::vector<std::string> on(board.places.size());
    for (std::string_view piece : Parts::coinSmallsClicks_List) {
        const Vec2 at = player.see(piece).pixel;
        size_t nearest = 0;
        for (size_t k = 1; k < board.places.size(); ++k) {
            if (distance(player.see(board.places[k]).pixel, at) < distance(player.see(board.places[nearest]).pixel, at))
                nearest = k;
        }
        on[nearest] = piece;
    }
    return on;
}

// Each place bears the sign of its group, and those on the disc the ring's mark too; the rules above and below count
// the coins that each group wants. Coins move onto gaps until every group holds its count.
void fillCoinGroups(Player& player) {
    player.look("coin-box");
    const CoinBoard board = readCoinBoard(player);
    const auto on = piecesOnPlaces(player, board);
    std::vector<bool> hasCoin(on.size());
    int coins = 0;
    for (size_t k = 0; k < on.size(); ++k) {
        hasCoin[k] = !player.drawn(on[k], "coin").empty();
        coins += hasCoin[k] ? 1 : 0;
    }
    std::map<int, int> counts;
    std::vector<bool> chosen(on.size());
    if (!choosePlaces(board, hasCoin, 0, coins, counts, chosen)) player.fail("no placing of the coins meets the rules");
    std::vector<size_t> from, to;
    for (size_t k = 0; k < on.size(); ++k) {
        if (hasCoin[k] && !chosen[k]) from.push_back(k);
        if (!hasCoin[k] && chosen[k]) to.push_back(k);
    }
    for (size_t m = 0; m < from.size() && m < to.size(); ++m) {
        if (m > 0) {
            player.swap(on[from[m]], on[to[m]]);
            player.wait(1.5f);
            player.look("coin-moved");
            continue;
        }
        // The first coin is watched on its way: lifted by the finger, then gone over to its gap.
        player.tap(on[from[m]]);
        player.wait(0.5f);
        player.look("coin-lifted");
        player.tap(on[to[m]]);
        player.wait(1.5f);
        player.look("coin-moved");
    }
    player.waitUntil("the disc turns over", [&] { return player.see("empRotator").pose > 0.99f; });
    player.take("eye1Part");
}

/// Each hint button shows the card of the field with its number: the main buttons, left to right, that are to be
/// pressed in for it.
std::map<std::string, std::string> readFieldCards(Player& player) {
    turnToSide(player, "hintZoom", "to-the-number-buttons");
    player.zoomTo("hintZoom");
    std::map<std::string, std::string> patterns;
    for (std::string_view button : Parts::hintSqrButton_List) {
        player.tap(button);
        player.wait(1);
        for (std::string_view card : Parts::numberHint_List) {
            const auto squares = player.drawnLeftToRight(card, "press");
            const auto numbers = player.drawn(card, "symbol");
            if (squares.empty() || numbers.empty()) continue;
            std::string pattern;
            for (const Drawn& square : squares) pattern += square.value;
            patterns[numbers.front().value] = pattern;
        }
        player.look("field-card");
    }
    if (patterns.size() != 4) player.fail("the hint buttons do not show four fields' cards");
    return patterns;
}

void setFields(Player& player, const std::map<std::string, std::string>& patterns) {
    turnToSide(player, "fourBoxZoom", "back-to-the-four-box");
    player.zoomTo("fourBoxZoom");
    player.look("four-box");
    std::vector<std::string_view> mains(Parts::mainButtons_List.begin(), Parts::mainButtons_List.end());
    std::ranges::sort(mains, {}, [&](std::string_view button) { return player.see(button).pixel.x; });
    bool pressedShown = false;
    for (const auto& [field, pattern] : patterns) {
        const std::string_view button = player.bearerOf(Parts::fieldButtons_List, field);
        player.tap(button);
        player.wait(1);
        const bool showPressing = !pressedShown && std::ranges::count(pattern, '1') > 1;
        for (size_t k = 0; k < mains.size() && k < pattern.size(); ++k) {
            if (pattern[k] != '1') continue;
            player.tap(mains[k]);
            if (showPressing && !pressedShown) {
                player.wait(0.6f);
                player.look("four-box-pressing");
                pressedShown = true;
            }
        }
        player.wait(1);
        if (field == patterns.begin()->first) player.look("four-box-field-set");
    }
    player.waitUntil("the box turns back", [&] { return player.see("empFourBox").pose < 0.55f; });
    player.look("four-box-turning-back");
    player.waitUntil("the box turns back and opens its doors",
                     [&] { return player.see("fourBoxDoorsBack_1").pose > 0.5f; });
    takeAndFollow(player, "crossPickup", "cross-on-its-way");
}

// The smasher strikes where the spell's sign shows, on the cross once it lies under it.
void forgeSpring(Player& player) {
    player.zoomTo("eyeZoom");
    player.useItem("itemCross", "placeCrossClick");
    player.waitUntil("the cross lies under the smasher", [&] { return player.see("crossPlace").pose > 0.99f; });
    player.castSpell("castForceZoom", hx::GestureType::Force);
    player.waitUntil("the spring stands up", [&] { return player.see("smasher").pose < 0.01f; });
    player.wait(1);
    takeAndFollow(player, "springMade", "spring-on-its-way");
}

void takeSecondEyePart(Player& player) {
    turnToSide(player, "spring2Zoom", "to-the-second-board");
    player.zoomTo("spring2Zoom");
    player.useItem("itemSpring", "spring2Place");
    player.wait(1);
    player.look("second-pinball");
    launchBall(player, "leverSpring2", "ball2", "spring2Mover");
    player.take("eye2Part");
}

void completeEye(Player& player) {
    player.zoomTo("eyeZoom");
    player.useItem("itemEye1", "placeEye1");
    player.useItem("itemEye2", "placeEye2");
}

void takeGems(Player& player) {
    player.takeGem("gem1");
    turnToSide(player, "gem2Zoom", "to-the-gem-doors");
    player.zoomTo("gem2Zoom");
    player.look("gem2-dial");
    player.turnTo("gem2Rotator", 0.6f);
    player.wait(1.5f);
    player.takeGem("gem2");
    player.zoomTo("gem3Zoom");
    player.look("gem3-knob");
    player.tap("buttonGem3");
    player.watch("gem3Door");
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level21) {
    player.puzzle(0, [&] { takeDragonCoin(player); });
    player.puzzle(1, [&] {
        // Written out: the levers' way, which their arrows show, is not read from the arrows.
        takeSquares(player);
    });
    player.puzzle(2, [&] { openBox(player, "buttonsZoom", "itemSquare_1", "placeSquareButtons", "buttonBox"); });
    player.puzzle(3, [&] { fillCoinGroups(player); });
    player.puzzle(4, [&] { openBox(player, "fourBoxZoom", "itemSquare_2", "placeSquareFour", "empFourBox"); });
    player.puzzle(5, [&] { setFields(player, readFieldCards(player)); });
    player.puzzle(6, [&] {
        openBox(player, "eyeZoom", "itemSquare_3", "placeSquareEye", "eyeBox");
        player.learnSpell();
    });
    player.puzzle(7, [&] { forgeSpring(player); });
    player.puzzle(8, [&] { takeSecondEyePart(player); });
    player.puzzle(9, [&] { completeEye(player); });
    player.take("Key");
    takeGems(player);
    player.readNote();
    player.openCage();
}
