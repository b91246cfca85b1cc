// Glows that follow a beam through mirrors, or a slider over points, with the moves that must not light them all.
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "levels/cage/CageBench.h"
#include "levels/cage/frame/GlowChain.h"
#include "levels/cage/frame/NetworkSliders.h"

namespace hx {
namespace {

using GlowChains = CageBench;

/// A source, two turnable mirrors and a target, each with a light for its sphere.
struct Mirrors {
    // The chain member is already built when this body runs. The stops are needed by the time it
    // is processed, as passes and alsoReceives are numbers of stops.
    Mirrors() {
        for (Element* mirror : {LevelBase913::knob0, LevelBase913::knob1})
            LevelBase::setHotspots(mirror, 4, {.circular = true, .snapSpeed = 1});
    }
    // The links stand in the order of the beam. At its passes stop a mirror lights its sphere and
    // sends the beam on; at alsoReceives it lights the sphere but the beam ends there. So stops 2
    // and 0 light three spheres, "1110".
    MirrorChain chain{
        {.links = {{.mirror = LevelBase913::piece0, .sphere = LevelBase913::light0},
                   {.mirror = LevelBase913::knob0, .passes = 2, .alsoReceives = 1, .sphere = LevelBase913::light1},
                   {.mirror = LevelBase913::knob1, .passes = 3, .alsoReceives = 0, .sphere = LevelBase913::light2},
                   {.mirror = LevelBase913::piece1, .sphere = LevelBase913::light3}}}};
    bool solved = false;
    void process() { solved = chain.process(); }
};

TEST_F(GlowChains, TheBeamLightsTheSpheresAsFarAsTheMirrorsPassIt) {
    auto& mirrors = run([] { return Mirrors(); });
    struct Case {
        const char* what;
        int first, second;
        std::string_view lit;  ///< Of the four spheres, after a while.
        bool solved;
    };
    // The mirrors keep their places after the loop, so the solved case must stay last: the grab
    // below starts from it.
    for (const Case& each : std::initializer_list<Case>{
             {"the first mirror turned away", 0, 3, "1000", false},
             {"the first receives but does not pass", 1, 3, "1100", false},
             {"the second stands right, but the beam stops before it", 0, 0, "1000", false},
             {"the second receives and does not pass", 2, 0, "1110", false},
             {"both right", 2, 3, "1111", true},
         }) {
        // Four stops share one turn, so stop 3 is 0.75.
        Bench::knob0->current = each.first / 4.0f;
        Bench::knob1->current = each.second / 4.0f;
        wait(2);
        std::string lit;
        // A sphere still fading gives '?', which matches no expected string, so a half-lit one
        // can't pass for on or off.
        for (const Element* sphere : some(Bench::lightList, {0, 1, 2, 3}))
            lit += sphere->current >= 1 ? '1' : sphere->current <= 0 ? '0' : '?';
        EXPECT_EQ(lit, each.lit) << each.what;
        EXPECT_EQ(mirrors.solved, each.solved) << each.what;
    }
    player->grab("knob0");
    EXPECT_FALSE(mirrors.solved) << "a held mirror";
    player->release();
    wait(1);
    EXPECT_TRUE(mirrors.solved);
}

/// Three points in a row, the first lit where the slider starts.
struct Path {
    // Only neighbours in the row are joined, so the way from one end to the other passes over the
    // middle point.
    GlowPath path{{.network = networkOf({{LevelBase913::trackLeft, LevelBase913::carried, LevelBase913::trackRight}}),
                   .slider = LevelBase913::slider,
                   .start = LevelBase913::trackLeft}};
    bool solved = false;
    void process() { solved = path.process(LevelBase913::slider->gameObject->up()); }
};

TEST_F(GlowChains, EachPointTheSliderReachesGoesOnOrOff) {
    auto& glow = run([] { return Path(); });
    const auto lit = [&] {
        std::string shown;
        for (const Element* point : {Bench::trackLeft, Bench::carried, Bench::trackRight})
            shown += GlowPath::isLit(point) ? '1' : '0';
        return shown;
    };
    // Lets go on each point in turn, and answers what is lit.
    const auto lead = [&](std::initializer_list<const Element*> points) {
        for (const Element* point : points) {
            // The finger stays down after pull, hence the fingerUp; the wait then gives the slider
            // time to settle before the next pull.
            pull(pixelOf(Bench::slider), pixelOf(point), 0.3f);
            finger().fingerUp();
            wait(0.3f);
        }
        return lit();
    };
    wait(1.5f);
    EXPECT_EQ(lit(), "100");
    EXPECT_FALSE(glow.solved) << "the others are dark";
    EXPECT_EQ(lead({Bench::carried}), "110");
    EXPECT_EQ(lead({Bench::trackLeft}), "010") << "going back puts out the point it comes to";
    // Each arrival flips a point: from "010" the middle goes out, "000", then the right one
    // lights, "001".
    EXPECT_EQ(lead({Bench::carried, Bench::trackRight}), "001") << "and so does the one it passes again";
    EXPECT_EQ(lead({Bench::carried}), "011");
    // Long enough for the glows to brighten, so only the dark left point can keep it unsolved.
    wait(1.5f);
    EXPECT_FALSE(glow.solved);
    // Done without lead, whose wait would give the last glow time to brighten. A point counts as
    // lit on arrival, but solved also waits for its brightness.
    pull(pixelOf(Bench::slider), pixelOf(Bench::trackLeft), 0.3f);
    finger().fingerUp();
    EXPECT_EQ(lit(), "111");
    EXPECT_FALSE(glow.solved) << "the last point is not yet bright";
    wait(1.5f);
    EXPECT_TRUE(glow.solved);
    player->grab("slider");
    EXPECT_FALSE(glow.solved) << "the slider is held";
    player->release();
    wait(0.2f);
    EXPECT_TRUE(glow.solved);
}

}  // namespace
}  // namespace hx
