#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "LevelBase1001Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using Parts = hx::LevelBase1001Parts;

float wrapped(float pose) {
    return pose - std::floor(pose);
}

/// The sign that the cube shows: of those on its faces, the nearest to the eye.
std::string cubeSign(const Player& player) {
    const auto signs = player.drawn("birdCube", "symbol");
    if (signs.empty()) player.fail("the cube shows no sign");
    return std::ranges::min(signs, {}, &Drawn::distance).value;
}

/// Turns the rotator item round and round and notes the letters in the order in which they light, until no more do.
std::vector<std::string> readLitWord(Player& player) {
    std::vector<std::string> lit;
    player.grab("rotatorPlaced");
    for (int quarter = 0; quarter < 40; ++quarter) {
        player.circle("rotatorPlaced", 0.25f, 0.4f);
        bool changed = false;
        for (const auto& glow : Parts::lettersGlow_List) {
            const std::string letter = player.drawn(glow, "symbol").at(0).value;
            if (player.see(glow).pose > 0.05f && std::ranges::find(lit, letter) == lit.end()) {
                lit.push_back(letter);
                changed = true;
            }
        }
        // A picture as each letter begins to light, the ones before it full: the order is seen as it comes.
        if (changed) player.look("letter");
        if (!changed && lit.size() >= 4 && quarter > 20) break;
    }
    player.look("letters");
    player.release();
    // Let go, the letters fade again.
    player.waitUntil("the letters to go dark", [&] {
        return std::ranges::all_of(Parts::lettersGlow_List,
                                   [&](const auto& glow) { return player.see(glow).pose < 0.01f; });
    });
    return lit;
}

/// Each face of the holder: its sign, and its rotators in the order in which its letters are read.
struct HolderFace {
    std::string sign;
    std::vector<std::string> rotators;
};

HolderFace readFace(Player& player) {
    HolderFace face;
    // The sign of the face before the eye, in the middle; those of the faces beside it are seen at the edges.
    const auto signs = player.drawnLeftToRight("topHolder", "symbol");
    if (signs.empty()) player.fail("the holder's face shows no sign");
    const float middle = player.screenSize().x / 2;
    face.sign = std::ranges::min(signs, {}, [&](const Drawn& each) { return std::abs(each.pixel.x - middle); }).value;
    // The four before the eye stand nearest it; those of the faces beside are seen askew at the screen's edges.
    const float width = player.screenSize().x;
    std::vector<std::pair<float, std::string>> seen;
    for (const auto& rotator : Parts::finalRotators_List) {
        const auto letters = player.drawn(rotator, "symbol");
        const float x = player.see(rotator).pixel.x;
        if (!player.see(rotator).shown || letters.empty() || x < width * 0.18f || x > width * 0.82f) continue;
        seen.emplace_back(std::ranges::min(letters, {}, &Drawn::distance).distance, std::string(rotator));
    }
    if (seen.size() < 4) player.fail("the holder's face does not show four rotators");
    std::ranges::sort(seen);
    for (size_t k = 0; k < 4; ++k) face.rotators.push_back(seen[k].second);
    // Row by row from the top, each from the left.
    std::ranges::sort(face.rotators, [&](const std::string& a, const std::string& b) {
        const Vec2 pa = player.see(a).pixel, pb = player.see(b).pixel;
        if (std::abs(pa.y - pb.y) > 20) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return face;
}

float shortWay(float from, float to) {
    const float way = wrapped(to - from);
    return way > 0.5f ? way - 1 : way;
}

// Rolls the drum on to its next stop with the finger kept on it there. When that stop brings the letter, the word is
// seen whole before the finger lets go: a held drum does not count, and once let go the holder goes down at once.
void rollHeld(Player& player, const std::string& rotator, float stop, const std::string& letter) {
    player.grab(rotator);
    float way = 1;
    float left = std::abs(shortWay(player.see(rotator).pose, stop));
    for (int step = 0; step < 200 && left > 0.004f; ++step) {
        player.fingerGlide(player.fingerPosition() + Vec2(0, 2 * way), 0.02f);
        const float now = std::abs(shortWay(player.see(rotator).pose, stop));
        if (now > left + 0.002f) way = -way;
        left = now;
    }
    const auto letters = player.drawn(rotator, "symbol");
    const Vec2 middle = player.see(rotator).pixel;
    if (!letters.empty() &&
        std::ranges::min(letters, {}, [&](const Drawn& each) { return distance(each.pixel, middle); }).value == letter)
        player.look("word");
    player.release();
}

// Rolls the drum a stop at a time until the letter faces the player: of the letters round it, the one in its middle
// between the frame's two pointers.
void setRotator(Player& player, const std::string& rotator, const std::string& letter, bool last) {
    for (int stop = 0; stop < 9; ++stop) {
        // Once the word is right the holder sinks away, and with it the drums that were right already.
        const auto letters = player.drawn(rotator, "symbol");
        if (letters.empty()) return;
        const Vec2 middle = player.see(rotator).pixel;
        const auto front =
            std::ranges::min(letters, {}, [&](const Drawn& each) { return distance(each.pixel, middle); });
        if (front.value == letter) return;
        const float next = wrapped(player.see(rotator).pose + 1.0f / 8);
        if (last) {
            rollHeld(player, rotator, next, letter);
        } else {
            player.roll(rotator, next, {0, 1});
        }
        player.wait(0.6f);
    }
    player.fail(rotator + " does not come to " + letter);
}

/// Waits while a part dissolves away, or comes out of nothing.
void waitDissolved(Player& player, const std::string& part, bool away) {
    player.waitUntil(part + " to dissolve", [&] {
        const float pose = player.see(part).pose;
        return away ? pose > 0.99f : pose < 0.01f;
    });
}

}  // namespace

HX_SOLUTION(Level1001) {
    player.puzzle(0, [&] {
        player.zoomTo("keysZoom");
        player.roll("keyDoors_1", 1, {0, 1});
        player.roll("keyDoors_2", 1, {0, 1});
        player.take("keyGold");
        player.take("keySilver");
    });
    player.puzzle(1, [&] {
        player.castSpell("castGearDissolve", GestureType::Reveal);
        // Half dissolved, the wood shows what it was hiding.
        player.waitUntil("the wood to dissolve", [&] { return player.see("dissolveWood").pose > 0.45f; });
        player.look("wood");
        player.take("gearPickup");
    });
    player.puzzle(2, [&] {
        player.zoomTo("gearZoom");
        player.useItem("itemKeyGold", "placeGoldKey");
        player.watch("keyGoldPlaced");
        player.turnTo("keyGoldPlaced", 1);
        player.watch("goldDoor_1");
        player.look("train");
        player.castSpell("castFire", GestureType::Fire);
        waitDissolved(player, "iceGear", true);
        player.useItem("itemGear", "gearPlacedZoom");
        player.watch("gearPlaced");
        player.castSpell("castForceZoom", GestureType::Force);
        player.watch("empDiamond");
        player.look("holder");
    });
    player.puzzle(3, [&] {
        player.zoomTo("silverZoom");
        player.useItem("itemKeySilver", "placeSilverZoom");
        player.watch("keySilverPlaced");
        player.roll("keySilverPlaced", 1, {0, 1});
        player.watch("silverDoor_1");
        player.castSpell("castLeverFire", GestureType::Fire);
        waitDissolved(player, "iceLever", true);
        player.look("lever");
        player.turnTo("lever", 1);
        player.watch("doorRotator_1");
        player.take("rotatorPickup");
    });
    player.puzzle(4, [&] {
        player.zoomTo("slidersZoom");
        for (int slider = 1; slider <= 3; ++slider) {
            player.castSpell({"slidersCast_", slider}, GestureType::Reveal);
            waitDissolved(player, "sliders_" + std::to_string(slider), false);
            player.slide({"empSlider_", slider}, 1);
        }
        player.watch("sliderDoors_1");
        player.look("socket");
        player.useItem("itemRotator", "rotatorPlace");
        player.watch("rotatorPlaced");
    });
    std::map<std::string, std::vector<std::string>> words;
    player.puzzle(5, [&] {
        // Behind its door the cube shows one sign; turning the rotator lights that sign's letters one by one.
        player.watch("birdDoors");
        for (int face = 0; face < 4; ++face) {
            const std::string sign = cubeSign(player);
            words[sign] = readLitWord(player);
            if (face < 3) {
                for (int tries = 0; tries < 4 && cubeSign(player) == sign; ++tries) {
                    player.roll("birdCube", wrapped(player.see("birdCube").pose + 0.25f), {0, 1});
                    player.wait(0.8f);
                }
                if (cubeSign(player) == sign) player.fail("the cube does not turn to another sign");
            }
        }
        if (words.size() != 4) player.fail("the cube did not show four signs");
        player.zoomTo("topZoom_1");
    });
    player.puzzle(6, [&] {
        for (const auto& view : Parts::topZoom_List) {
            const auto showsLetters = [&](const auto& rotator) { return !player.drawn(rotator, "symbol").empty(); };
            if (!std::ranges::any_of(Parts::finalRotators_List, showsLetters)) break;
            // The first face is the view in which the word was left.
            if (view != Parts::topZoom_1) player.zoomTo(view);
            player.waitForCamera();
            const HolderFace face = readFace(player);
            const auto word = words.find(face.sign);
            if (word == words.end() || word->second.size() != face.rotators.size())
                player.fail("no word of the cube goes with this face");
            for (size_t k = 0; k < face.rotators.size(); ++k) {
                // The last drum that comes right sends the holder down: what is left of the word is right already.
                if (player.drawn(face.rotators[k], "symbol").empty()) break;
                setRotator(player, face.rotators[k], word->second[k], k + 1 == face.rotators.size());
            }
            player.look("rotators");
        }
        // The holder goes down, and the cage shows its top from further off.
        player.stayInView();
    });
    // The top opens again on the diamond, and a tap on its heart ends the cage.
    player.waitUntil(
        "the diamond", [&] { return player.see("diamondCenter").shown; }, 30);
    player.watch("diamondFinal");
    player.look("diamond");
    player.tap("diamondCenter");
    player.waitUntil("the curtain to fall", [&] { return player.isShown("FadeScreen/background"); });
    player.look("ending");
    // The curtain says that the cage is complete, on its way back to the start screen, which comes up by itself.
    player.waitUntil(
        "the curtain to say that the cage is complete", [&] { return player.isShown("FadeScreen/levelComplete"); }, 5);
    player.wait(1);
    player.look("complete");
    player.waitUntil(
        "the menu", [&] { return player.isShown("StartScreen") && !player.isShown("FadeScreen/background"); }, 30);
    player.wait(1.5f);
    player.look("menu");
}
