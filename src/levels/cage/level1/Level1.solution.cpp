#include "playtest/Solution.h"

namespace {

using hx::play::Part;
using hx::play::Player;

void pushArrows(Player& player, std::string_view family, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        player.tap(fmt::format("{}{:02}", family, number));
        player.wait(0.15f);
        if (number == *numbers.begin()) player.look("arrows");
    }
}

void solveJigsaw(Player& player) {
    player.zoomTo("jigsawZoom");
    for (const auto& [first, second] : {std::pair{"jig1", "jig4"}, {"jig2", "jig3"}, {"jig3", "jig4"}}) {
        player.swap(first, second);
        player.wait(1);
    }
    player.watch("hidButton4");
    player.watch("empBut1");
}

void sortSliders(Player& player) {
    const auto lead = [&](int slider, std::initializer_list<int> points) {
        player.lead({"sliderp2_", slider}, "empSlids2_", points);
    };
    player.zoomTo("boxBot1Zoom");
    player.tap("button1");
    player.watch("boxBot1");
    player.look("three-sliders");
    lead(1, {2, 1});
    lead(3, {6, 4, 2, 3});
    lead(2, {4, 6, 7});
    lead(1, {2, 4, 5});
    player.watch("key2Door1");
    player.take("key3");
}

void takeSunKey(Player& player) {
    player.zoomTo("p1Zoom");
    pushArrows(player, "prog2_", {1, 9, 12, 8});
    player.watch("boxTop1");
    player.look("coupled-sliders");
    player.slide("box1Slider1", 1);
    player.slide("box1Slider2", 0);
    player.watch("box1Door1");
    player.take("key1");
}

void pullLevers(Player& player) {
    player.zoomTo("p2Zoom");
    for (const char* lever : {"romanLevers_01", "romanLevers_04", "romanLevers_02", "romanLevers_03"})
        player.slide(lever, 1);
    player.watch("key1Door_01");
}

void copyLeverShow(Player& player) {
    player.zoomTo("p2Zoom");
    player.useItem("itemKey1", "key1Place");
    for (const char* lever : {"romanLevers_04", "romanLevers_02", "romanLevers_01", "romanLevers_03"}) {
        player.watch(lever);
        player.look("lever-show");
    }
    player.tapEach({"rmnButton_02", "rmnButton_03", "rmnButton_01", "rmnButton_04"});
    player.watch("rotateBox2Btn");
    player.look("turn-button");
    player.tap("rotateBox2Btn");
    player.watch("boxTop2");
}

void fillTurntable(Player& player) {
    const auto lead = [&](int slider, std::initializer_list<int> points) {
        player.lead({"bb2_slider", slider}, "empSlid", points);
    };
    player.zoomTo("boxBot2Zoom");
    lead(1, {2, 3});
    lead(4, {8, 7, 6});
    player.turnTo("rotatorBox2", 0.25f);
    lead(3, {10});
    player.turnTo("rotatorBox2", 0.5f);
    lead(2, {5, 7});
    player.watch("boxB2_1");
    player.take("key2");
}

void setFourSliders(Player& player) {
    player.zoomTo("p3Zoom");
    player.useItem("itemKey2", "key2Place");
    player.watch("key3Hiders_01");
    player.look("wheel");
    player.turnTo("rotatorLastBox", 1);
    player.watch("rotateBox3");
    player.waitForCamera();
    player.slide("hintSlider", 1);
    player.look("four-sliders");
    player.slide("rotatorsBox_01", 0);
    player.slide("rotatorsBox_02", 1);
    player.slide("rotatorsBox_03", 0);
    player.slide("rotatorsBox_04", 0);
    player.watch("boxTop3");
}

void takeCageKey(Player& player) {
    player.zoomTo("boxBot3Zoom");
    player.castSpell("castReveal", hx::GestureType::Unlock);
    player.watch("key3MagicDoor1");
    player.look("magic-doors");
    player.useItem("itemKey3", "key3Place");
    player.watch("key3Anim");
    player.turnTo("key3Placed", 1);
    player.take("Key");
}

void takeGems(Player& player) {
    player.takeGem("gem1");

    player.zoomTo("gem2Zoom");
    player.look("gem2");
    player.turnTo("secretRotator", 1);
    player.watch("diamondDoor2");
    player.takeGem("gem2");

    player.zoomTo("gem3Zoom");
    player.look("gem3");
    player.turnTo("secretDoorGem3Roto1", 0);
    player.lead("secretDoorGem3Slider1", {"Gem3LeverLeftEnd"});
    player.turnTo("secretDoorGem3Roto2", 0);
    player.lead("secretDoorGem3Slider2", {"Gem3LeverRightEnd"});
    player.watch("secretDoorGem3_1");
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level1) {
    player.puzzle(0, [&] {
        // Written out: the jigsaw's pieces bear no clue of their places to read yet.
        solveJigsaw(player);
    });
    player.puzzle(1, [&] {
        // Written out: the sliders' ways through the network to their ends are not yet planned from the tracks.
        sortSliders(player);
    });
    player.puzzle(2, [&] {
        // Written out: the arrow programme that the box shows is not yet read.
        takeSunKey(player);
    });
    player.puzzle(3, [&] {
        // Written out: the order of the numbered levers is not yet read.
        pullLevers(player);
    });
    player.puzzle(4, [&] {
        // Written out: the levers' show is watched, but not yet matched to the buttons that answer it.
        copyLeverShow(player);
    });
    player.puzzle(5, [&] {
        // Written out: the arrow programme that the box shows is not yet read.
        player.zoomTo("p2Zoom");
        pushArrows(player, "prog1_", {1, 3, 15, 14, 16, 8, 6, 10});
        player.watch("boxBot2");
    });
    player.puzzle(6, [&] {
        // Written out: the turntable's sliders are not yet planned from the board.
        fillTurntable(player);
    });
    player.puzzle(7, [&] {
        // Written out: the stops that the hint slider reveals are not yet read.
        setFourSliders(player);
    });
    player.puzzle(8, [&] {
        // Written out: the arrow programme that the box shows is not yet read.
        player.zoomTo("p3Zoom");
        pushArrows(player, "prog3_", {1, 21, 24, 9, 8, 10, 5, 15, 13});
        player.learnSpell();
    });
    player.puzzle(9, [&] {
        // Written out: the spell and the key's turn are the cage's own steps, and hide no answer.
        takeCageKey(player);
    });
    takeGems(player);
    player.readNote();
    player.openCage();
}
