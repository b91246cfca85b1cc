#include <array>
#include <cmath>
#include <set>

#include "LevelBase80Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase80Parts;

HX_COURSE(Level80, .button = "p112Button0", .tracker = "p112Tracker", .rests = {0.335f, 0.665f})

HX_SOLUTION(Level80) {
    player.puzzle(0, [&] {
        // The wheels step on together, so they show their homes, the symbols on the cards, once they stand alike.
        // Holding one back for a step brings the others a step nearer to it.
        const auto place = [&](size_t wheel) {
            return static_cast<int>(std::lround(player.see(Box::p79_CardWheelList.at(wheel)).pose * 4)) % 4;
        };
        const auto waitForStep = [&](size_t watched) {
            const int before = place(watched);
            player.waitUntil("the wheels to step", [&] { return place(watched) != before; });
            player.wait(0.1f);
        };
        bool first = true;
        for (int round = 0; round < 4; ++round) {
            const int home = place(0);
            size_t wheel = 1;
            while (wheel < 3 && place(wheel) == home) ++wheel;
            if (wheel == 3) break;
            const int steps = (place(wheel) - home + 4) % 4;
            player.slide(Box::p79_Lever0, static_cast<float>(wheel) / 2);
            waitForStep(0);
            player.tapQuickly(Box::p79_Button0);
            if (first) player.look("a wheel held");
            first = false;
            for (int step = 0; step < steps; ++step) waitForStep(0);
            // Home already: they have stopped, and the box turns away.
            if (place(0) == 0 && place(1) == 0 && place(2) == 0) break;
            player.tapQuickly(Box::p79_Button0);
        }
    });
    player.puzzle(1, [&] { player.runCourse("Level80"); });
    player.puzzle(2, [&] {
        // A marked button begins a sequence: the buttons light one after another, and each is tapped while lit. One
        // that was lost, to a tap too late, is begun again; one that is done lights nothing any more.
        std::vector<size_t> starts;
        for (size_t k = 0; k < Box::p171ButtonList.size(); ++k) {
            for (const auto& mark : player.drawn(Box::p171ButtonList.at(k), "symbol")) {
                if (mark.value == "▶") starts.push_back(k);
            }
        }
        // Its bulbs pass four fifths only when the last sequence is done.
        const auto allDone = [&] { return player.see("FrameLight2").pose > 0.8f; };
        bool first = true;
        for (int round = 0; round < 4 && !allDone(); ++round) {
            for (const size_t start : starts) {
                if (allDone()) break;
                player.tap(Box::p171ButtonList.at(start));
                std::set<size_t> answered{start};
                for (int step = 0; step < 4; ++step) {
                    int lit = -1, looks = 0;
                    // A light comes within a second or so, or not at all.
                    player.waitUntil("the next light", [&] {
                        for (size_t k = 0; k < Box::p171ButtBlightList.size(); ++k) {
                            if (!answered.contains(k) && player.see(Box::p171ButtBlightList.at(k)).pose > 0.5f) {
                                lit = static_cast<int>(k);
                            }
                        }
                        return lit >= 0 || ++looks > 150;
                    });
                    if (lit < 0) break;
                    player.tap(Box::p171ButtonList.at(lit));
                    if (first) player.look("first light answered");
                    first = false;
                    answered.insert(lit);
                }
            }
        }
    });
    player.openBox();
}
