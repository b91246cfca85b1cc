/*
 * Loads a scene of widgets, sends it fingers, a mouse position and screen sizes, and checks the
 * layout, the touches, the actions run and the vertices drawn. Actions end in a Probe component,
 * which records its calls for the tests to compare. Changes to the scene or the input are often
 * followed by a step, since layout, hovering and scrolling are brought up to date there.
 */
#include "engine/ui/Interface.h"

#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touches.h"
#include "playtest/Allocations.h"
#include "support/InterfaceFixture.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum InputEvent::Type;

// The receiving end of the controls' actions: one operation without an argument, one that takes a
// number and one that takes text. The text is copied, as a view may not outlast the call.
struct Probe : Component {
    static inline int counted = 0;
    std::vector<int> noted;
    std::string said;

    static void count() { ++counted; }
    void note(int value) { noted.push_back(value); }
    void say(std::string_view words) { said = words; }
};

// Lets actions name these methods, in the form 'Probe.count'.
HX_UI_OPERATIONS(Probe, count, note, say);

class Interface : public InterfaceFixture {
protected:
    Interface() {
        load("Widgets");
        // The counter is static and would carry over from the test before; the other records begin
        // empty with the new component.
        Probe::counted = 0;
        probe = Scenes::create("Elsewhere")->add<Probe>();
    }

    /// The vertices that one image on an otherwise empty canvas adds.
    static ui::DrawList drawAlone(const std::function<void(ui::Image&)>& setUp) {
        // Hides what an earlier call added as well, so a test can draw several images one after
        // another.
        for (const auto& child : object("Canvas")->children()) child->setActive(false);
        auto* image = object("Canvas")->createChild("Alone")->add<ui::Image>();
        // On a canvas of 720 x 1280 this spans x from 100 to 500 and y from 100 to 300, which is
        // 400 x 200. The tests below count on these numbers.
        image->rect().setOffsets({100, 100}, {-220, -980});
        setUp(*image);
        ui::DrawList list;
        ui::buildDrawList(list);
        return list;
    }

    Probe* probe;
};

TEST_F(Interface, AnchorsFollowEveryScreenShape) {
    // The scale is the smaller of width / 720 and height / 1280: 1080 x 2340 gives 1.5 and not
    // 1.83, and 768 x 1024 gives 0.8 and not 1.07.
    for (const auto& [size, scale] :
         {std::pair{glm::ivec2(720, 1280), 1.0f}, {{1080, 2340}, 1.5f}, {{768, 1024}, 0.8f}}) {
        resize(size);
        const ui::Area corner = ui::screenArea(object("Corner"));
        EXPECT_LT(distance(corner.max, Vec2(size) - 16 * scale), 0.01f);
        EXPECT_LT(distance(corner.size(), Vec2(104 * scale)), 0.01f);
        EXPECT_LT(distance(centerOf("Panel"), Vec2(size) / 2.0f), 0.01f);

        auto* inner = get<ui::Rect>("Close");
        // With the parent turned, setting a screen position has to undo the rotation as well as
        // the scale.
        get<ui::Rect>("Panel")->setAngle(30);
        inner->setScreenPosition({50, 60});
        EXPECT_LT(distance(inner->screenPosition(), Vec2(50, 60)), 0.01f);
    }
}

TEST_F(Interface, OnAWideScreenItKeepsToItsColumnAndOnlyBackdropsReachTheEdges) {
    resize({1600, 900});
    // The column is 960 units wide, here 675 pixels about the middle at 800, so it runs from 462.5
    // to 1137.5.
    const float scale = 900.0f / 1280, columnRight = 800 + 960 * scale / 2;
    EXPECT_LT(distance(ui::screenArea(object("Corner")).max, Vec2(columnRight, 900) - 16 * scale), 0.01f);
    EXPECT_LT(distance(centerOf("Panel"), Vec2(800, 450)), 0.01f);

    // The tent's backdrop bleeds to the edges of the screen, and there it stops touches too.
    EXPECT_EQ(ui::raycast({5, 450}), object("Tent"));
    EXPECT_EQ(ui::raycast({1595, 450}), object("Tent"));
    object("Tent")->setActive(false);
    EXPECT_EQ(ui::raycast({5, 450}), nullptr) << "beside the column the scene is touched";

    for (const bool bleeds : {false, true}) {
        const ui::DrawList list = drawAlone([&](ui::Image& image) {
            image.rect().setOffsets({0, 0}, {0, 0});
            image.bleeds = bleeds;
        });
        const auto [least, most] = std::ranges::minmax(list.vertices, {}, [](const auto& v) { return v.position.x; });
        EXPECT_NEAR(least.position.x, bleeds ? 0 : 1600 - columnRight, 0.01f) << bleeds;
        EXPECT_NEAR(most.position.x, bleeds ? 1600 : columnRight, 0.01f) << bleeds;
    }
}

TEST_F(Interface, AButtonUnderTheMouseRisesUntilAFingerComesDown) {
    const auto drawn = [] {
        ui::DrawList list;
        ui::buildDrawList(list);
        return list.vertices.size();
    };
    // The number of vertices stands for the look: a glow adds some, and the count must return to
    // this value at the end.
    const size_t still = drawn();
    Input::hoverPosition = centerOf("Play");
    step();
    EXPECT_EQ(ui::Touches::hoveredControl(), get<ui::Button>("Play"));
    EXPECT_GT(drawn(), still) << "it glows";

    // The mouse position is still over the button here, so it is the finger that ends the
    // hovering.
    finger(Down, centerOf("Play"));
    EXPECT_EQ(ui::Touches::hoveredControl(), nullptr);
    finger(Up, centerOf("Play"));
    Input::hoverPosition = centerOf("Words");
    step();
    EXPECT_EQ(ui::Touches::hoveredControl(), nullptr) << "a label is no button";
    EXPECT_EQ(drawn(), still);
}

TEST_F(Interface, ControlsRunTheirActionsWithArgumentsOrValues) {
    tap("Play");
    EXPECT_EQ(Probe::counted, 1);
    EXPECT_EQ(probe->said, "hello there");

    tap("Corner");
    tap("Music");
    EXPECT_TRUE(object("Music/Off")->activeSelf());
    const ui::Area track = ui::screenArea(object("Volume"));
    drag(track.at({0.82f, 0.5f}), track.at({3, 0.5f}));
    // The values in the order of the touches: 7 from the corner button, 0 from the switch turned
    // off, then the slider. 0.82 of the track gives 8, and a finger three track lengths along is
    // held to 10.
    EXPECT_THAT(probe->noted, ElementsAre(7, 0, 8, 10));
    // Has to come before the next tap, which logs a problem on purpose.
    EXPECT_EQ(log.warningsAndErrors(), 0);

    tap("Wrong");
    EXPECT_TRUE(log.contains("Unknown action 'Probe.nothing'"));
}

TEST_F(Interface, APressThatDoesNotEndOnTheButtonIsNoClick) {
    const Vec2 play = centerOf("Play");
    // Five presses follow, and the count at the end must still be 0: released elsewhere, begun
    // elsewhere, cancelled, joined by a second finger, and left without its button.
    drag(play, centerOf("Words"));
    drag(centerOf("Words"), play);

    finger(Down, play);
    EXPECT_TRUE(get<ui::Control>("Play")->isHeld());
    finger(Cancel, play);

    finger(Down, play);
    finger(Down, {5, 5}, 1);
    finger(Up, {5, 5}, 1);
    finger(Up, play);

    finger(Down, play);
    object("Play")->destroy();
    // The finger is still down while the button goes, so its release finds no control to click.
    step();
    finger(Up, play);
    EXPECT_EQ(Probe::counted, 0);
}

TEST_F(Interface, GroupsAndCanvasOrderDecideWhatIsTouched) {
    auto* group = get<ui::Group>("Dialog");
    group->interactable = false;
    tap("Play");
    EXPECT_EQ(Probe::counted, 0);
    // A group that is not interactable still stops the touch from reaching what lies behind; that
    // takes blocks = false.
    EXPECT_EQ(ui::raycast(centerOf("Play")), object("Play"));
    group->blocks = false;
    EXPECT_EQ(ui::raycast(centerOf("Play")), object("Tent"));
    object("Overlay")->setActive(true);
    step();
    EXPECT_EQ(ui::raycast(centerOf("Item0")), object("Item0"));
    EXPECT_EQ(ui::raycast(centerOf("Item4")), object("Tent")) << "it is scrolled out of sight";
}

TEST_F(Interface, DraggingAListScrollsItToItsEndWithoutClicking) {
    object("Overlay")->setActive(true);
    step();
    const auto* list = get<ui::ScrollView>("List");
    // 1 is the top of the list and 0 its end.
    EXPECT_NEAR(list->normalizedPosition().y, 1, 1e-4);
    drag(centerOf("Item1"), centerOf("Item1") + Vec2(0, 500));
    // Gives the list time to come to rest after the finger has left it.
    step(200);
    EXPECT_NEAR(list->normalizedPosition().y, 0, 1e-4);
    tap("Item9");
    // A click on Item1, where the drag began, would have left a record ahead of the 9.
    EXPECT_THAT(probe->noted, ElementsAre(9));
}

TEST_F(Interface, AColumnClosesTheGapOfAHiddenChild) {
    object("Wrong")->setActive(false);
    step();
    // The hidden child stood between these two, so a single gap is left and no room for the child.
    EXPECT_FLOAT_EQ(ui::screenArea(object("Play")).min.y - ui::screenArea(object("Rule")).max.y, 14);
}

TEST_F(Interface, TextWrapsThenShrinksThenReportsItsOverflow) {
    auto* words = get<ui::Text>("Words");
    EXPECT_EQ(words->layout().lineCount, 1);
    // Too narrow for one line but high enough for two, so the font keeps its size of 32.
    words->rect().setSize({220, 200});
    EXPECT_EQ(words->layout().lineCount, 2);
    EXPECT_EQ(words->layout().fontSize, 32);

    // Two lines of that size do not fit into a height of 50, so now the font gives way.
    words->rect().setSize({220, 50});
    EXPECT_LT(words->layout().fontSize, 32);
    EXPECT_FALSE(words->overflows());
    // A single long word offers no space to break at, and shrinking is not enough either.
    words->text = "Donaudampfschifffahrtsgesellschaft";
    EXPECT_TRUE(words->overflows());

    words->rect().setSize({400, 400});
    words->text = "one\n\nthree";
    // The empty line between the two counts.
    EXPECT_EQ(words->layout().lineCount, 3);
}

TEST_F(Interface, ProblemsAreFound) {
    EXPECT_THAT(ui::findProblems(Scenes::world()), ElementsAre(HasSubstr("unknown action 'Probe.nothing'")));

    get<ui::Image>("Rule")->setPicture("ui/none");
    EXPECT_THAT(ui::findProblems(*object("Rule")), ElementsAre(HasSubstr("no picture")));
    // A character that the fonts lack, a two-byte UTF-8 sequence without its second byte, and a
    // byte that UTF-8 does not use: broken text is reported like a missing glyph.
    for (const char* text : {"\u65e5", "cut short \xd0", "\xff"}) {
        get<ui::Text>("Words")->text = text;
        EXPECT_THAT(ui::findProblems(*object("Words")), ElementsAre(HasSubstr("glyph"))) << text;
    }
}

TEST_F(Interface, ASlicedImageKeepsItsBordersAndAFillCropsThem) {
    const ui::DrawList list = drawAlone([](ui::Image& image) {
        image.setTexture(std::make_shared<Texture>(100, 100));
        image.slice = {{10, 10}, {10, 10}};
        image.fillAmount = 0.5f;
    });
    std::map<float, float> uAtX;
    for (const ui::DrawVertex& vertex : list.vertices) uAtX[vertex.position.x] = std::round(vertex.uv.x * 100);
    // The border keeps its width of 10 units and shows the first 20 hundredths of the picture. The
    // fill cuts the width of 400 at x = 300, halfway between the borders at 110 and 490, where u
    // is halfway between 20 and 80. Nothing is drawn beyond.
    EXPECT_EQ(uAtX, (std::map<float, float>{{100, 0}, {110, 20}, {300, 50}}));
}

TEST_F(Interface, AMaskIsNotDrawnButReachesItsChildren) {
    const auto mask = std::make_shared<Texture>(4, 4);
    const ui::DrawList list = drawAlone([&](ui::Image& image) {
        image.setTexture(mask);
        image.isMask = true;
        image.object().add<ui::Group>()->alpha = 0.2f;
        image.object().createChild("Masked")->add<ui::Image>()->rect().setOffsets({200, 0}, {0, 0});
    });
    // Two triangles for the child and none for the mask itself.
    ASSERT_EQ(list.vertices.size(), 6u);
    EXPECT_EQ(list.batches.at(0).mask, mask.get());
    // The child starts 200 units into a mask 400 wide.
    EXPECT_EQ(list.vertices[0].maskUv, Vec2(0.5f, 0));
    // The group's alpha reaches the child: 0.2 x 255 = 51.
    EXPECT_EQ(list.vertices[0].color.a, 51);
}

TEST_F(Interface, AnIdleFrameAllocatesNothing) {
    object("Overlay")->setActive(true);
    // Kept across both frames, so that the second can reuse the memory the first one made it take.
    ui::DrawList list;
    const auto frame = [&] {
        step();
        ui::buildDrawList(list);
    };
    // The first frame may allocate while buffers grow; the count starts after it.
    frame();
    const int64_t before = allocationCount();
    frame();
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(Interface, AGlyphTooLargeForAPageOfTheAtlasHasOneOfItsOwnAndTheNextStartsAnother) {
    ui::GlyphAtlas atlas;
    const ui::Glyph letter = ui::Fonts::find(U'W', ui::Face::Display);
    // Larger than the interface ever asks for, and than a page.
    constexpr float size = 1.5f * ui::GlyphAtlas::largestSize, outline = 4;
    ui::GlyphBitmap bitmap;
    ui::Fonts::render(letter, size, outline, bitmap);
    // Without this the glyph might fit an ordinary page and the rest would prove nothing.
    ASSERT_GT(std::max(bitmap.size.x, bitmap.size.y), ui::GlyphAtlas::pageSize);

    // The order matters: one small glyph before the large one and two after it show where the
    // atlas carries on.
    const ui::GlyphAtlas::Entry before = atlas.get(letter, 40, 0);
    const ui::GlyphAtlas::Entry large = atlas.get(letter, size, outline);
    const ui::GlyphAtlas::Entry after = atlas.get(ui::Fonts::find(U'M', ui::Face::Display), 40, 0);
    const ui::GlyphAtlas::Entry next = atlas.get(ui::Fonts::find(U'A', ui::Face::Display), 40, 0);
    ASSERT_TRUE(before.texture && large.texture && after.texture);
    EXPECT_NE(large.texture, before.texture);
    EXPECT_NE(after.texture, large.texture);
    EXPECT_EQ(next.texture, after.texture);
    EXPECT_EQ(large.uv, ui::unitArea);
    // The texture is exactly as large as the glyph's area, with one texel to a unit.
    EXPECT_EQ(large.area.size(), Vec2(large.texture->width(), large.texture->height()));
    EXPECT_TRUE(std::ranges::any_of(large.texture->coverage(), [](uint8_t texel) { return texel == 255; }));
}

}  // namespace
}  // namespace hx
