/*
 * Plays the sixth cage from start to finish through the Player alone: each step zooms to a place,
 * works what is there and watches for the result. The puzzles run in number order, and both coins
 * are picked up before the owl's head is filled with them. Gems, note and tooth follow, and the
 * cage door comes last. The helpers pass nothing to one another, so what one leaves for the next
 * is held by the game.
 */
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Player;

void openCoinBox(Player& player) {
    player.zoomTo("coin1Zoom");
    player.look("coin-box");
    player.slide("coinBoxSlider1", 1);
    player.slide("coinBoxSlider2", 1);
    player.watch("boxCoinDoor");
    player.take("pickupItem1");
}

void setMoon(Player& player) {
    player.zoomTo("secretCoinZoom");
    player.look("seal");
    player.castSpell("coin2Magic", hx::GestureType::Reveal);
    // The wait hangs on the door's own state rather than on a fixed pause, so the round item is
    // used only once the seal is no longer shown.
    player.waitUntil("the seal to be gone", [&] { return !player.see("coin2DissapearDoor").shown; });
    player.useItem("itemRound", "coinPlacePickMagic");
    player.watch("coin1PlacedMagic");
    player.watch("coin2MoveDoor");
}

void fillEyes(Player& player) {
    player.zoomTo("owlBoxZoom");
    player.look("owl");
    player.useItem("itemCoin1", "owlHeadCoin1");
    player.useItem("itemCoin2", "owlHeadCoin2");
    player.watch("head1");
    player.watch("sliderPull_1");
}

// The red mark of the head goes to the mark below it, where the arrow leads.
void turnHead(Player& player) {
    player.zoomTo("owlBoxZoom");
    player.look("handles");
    player.turnTo("empOwlHead", 1);
    player.watch("empOwlHead");
    player.watch("owlHeadButton");
    player.look("button");
    player.tap("owlHeadButton");
    // The wait ends at the first pose above 0.4, so that the next look comes during the turn and
    // not after it.
    player.waitUntil("the owl box to come part of the way round", [&] { return player.see("owlBox").pose > 0.4f; });
    player.look("owl box turning");
    player.watch("owlBox");
}

void takeKey(Player& player) {
    player.zoomTo("owlBoxZoom");
    player.look("owl-sliders");
    player.slide("owlSlider1", 1);
    player.slide("owlSlider2", 1);
    player.take("Key");
}

void takeGems(Player& player) {
    player.takeGem("gem1");

    // The lambda works the lever named just before it; gem1 above is taken without such a step.
    player.takeGem("gem2Zoom", "gem2", "leverGem2", [&] { player.slide("leverGem2", 1); });
    player.takeGem("gem3Zoom", "gem3", "gem3Door", [&] { player.roll("gem3Door", 1, {0, -1}); });
}

// The crown on the hidden door is drawn from its corner 1 round the numbers and back.
void takeTooth(Player& player) {
    player.zoomTo("hiddenItemZoom");
    player.wait(1.5f);
    player.look("crown");
    auto corners = player.drawn("hiddenDoor", "symbol");
    // Only values made wholly of digits stay as corners: "12" is kept, "1a" is dropped. This must
    // come before figureOf, which would otherwise take the other symbols for corners too.
    std::erase_if(corners,
                  [](const auto& each) { return each.value.find_first_not_of("0123456789") != std::string::npos; });
    player.castSpell("hiddenItemCast", player.figureOf(corners, true));
    player.watch("hiddenDoor");
    // It crumbles into the player's keeping, unless it was taken in an earlier play.
    player.takeIngredient("Dragon_Tooth");
}

}  // namespace

HX_SOLUTION(Level6) {
    player.puzzle(0, [&] { openCoinBox(player); });
    player.puzzle(1, [&] { setMoon(player); });
    player.puzzle(2, [&] {
        player.zoomTo("secretCoinZoom");
        player.take("coin2Pickup");
        player.take("coin1");
    });
    player.puzzle(3, [&] { fillEyes(player); });
    player.puzzle(4, [&] { turnHead(player); });
    player.puzzle(5, [&] { takeKey(player); });
    takeGems(player);
    player.readNote();
    takeTooth(player);
    player.zoomTo("doorZoom");
    player.look("cage-door");
    player.openCage();
}
