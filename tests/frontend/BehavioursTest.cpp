/*
 * Drives small interface and light behaviours frame by frame and checks where they have brought
 * their objects. The fixture sets up a canvas, box() adds plain rectangles to it, and step() lets
 * the frames pass on which the behaviours act. Thirty steps make half a second, which the expected
 * angles, offsets and fades rest on.
 */
#include "engine/scene/LightBeam.h"
#include "engine/ui/Canvas.h"
#include "frontend/NotePanelLayoutController.h"
#include "frontend/behaviours/IdleMotions.h"
#include "frontend/behaviours/ScreenLayouts.h"
#include "frontend/behaviours/UiShaker.h"
#include "frontend/behaviours/VolumetricLightFade.h"
#include "support/InterfaceFixture.h"

namespace hx {
namespace {

class Behaviours : public InterfaceFixture {
protected:
    Behaviours() { Scenes::create("Canvas")->add<ui::Canvas>(); }

    static SceneObject* box(std::string name, SceneObject* parent = object("Canvas")) {
        SceneObject* made = parent->createChild(std::move(name));
        // Both anchors sit on one point at the middle of the left edge, so positions count from
        // there and the size does not stretch with the parent.
        ui::Rect::of(made)->anchorMin = ui::Rect::of(made)->anchorMax = {0, 0.5f};
        return made;
    }
};

TEST_F(Behaviours, ANotchShrinksTheSafeAreaAndPagesFollowLeavingNoGaps) {
    SceneObject* safe = object("Canvas")->createChild("Safe");
    auto* scaler = safe->add<ScreenSafeAreaScaler>();
    SceneObject* row = box("Row", safe);
    row->add<ScreenSizedHorizontalLayout>();
    for (const char* name : {"A", "B", "C"}) box(name, row);
    step();
    object("B")->setActive(false);
    step();
    // Pages are 720 wide and placed by their centres, so the third is at 2.5 * 720 = 1800, even
    // with B switched off.
    EXPECT_EQ(get<ui::Rect>("C")->anchoredPosition.x, 1800) << "nothing has asked for a new layout";

    scaler->simulateNotch = true;
    step();
    // The new area makes the row lay itself out again. Two active pages remain, so C moves to 1.5
    // * 720 = 1080 and the row is 2 * 720 wide and 1178 - 132 = 1046 high.
    EXPECT_EQ(ui::screenArea(safe), (ui::Area{{0, 132}, {720, 1178}}));
    EXPECT_EQ(get<ui::Rect>("C")->anchoredPosition.x, 1080);
    EXPECT_EQ(get<ui::Rect>("Row")->size(), Vec2(1440, 1046));
}

TEST_F(Behaviours, AShakeStaysInBoundsAndSettles) {
    auto* shaker = box("Lock")->add<UiShaker>();
    shaker->rect().anchoredPosition = {50, 70};
    step();
    shaker->Shake();
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        farthest = std::max(farthest, distance(shaker->rect().anchoredPosition, Vec2(50, 70)));
    }
    // Without this lower bound, a shaker that never moved would pass the other checks.
    EXPECT_GT(farthest, 1);
    EXPECT_LE(farthest, shaker->shakeStrength);
    EXPECT_EQ(shaker->rect().anchoredPosition, Vec2(50, 70));
    EXPECT_NEAR(shaker->rect().angle(), 0, 0.001f);
}

TEST_F(Behaviours, IdleMotionsFollowTheClockAndGiveUpWithoutTheirParts) {
    SceneObject* sign = box("Sign");
    auto* image = sign->add<ui::Image>();
    sign->add<SimpleImageBlinker>()->onDuration = 0.25f;
    sign->add<SimpleRectTransformRotator>()->rotateSpeed = 90;
    sign->add<SimpleRectTransformScaler>()->scale.amplitude = 0.5f;
    sign->add<SimpleRectTransformTranslator>()->up.amplitude = 10;
    sign->add<OffsetAnimation>()->offset = {1, 0};
    // This object is outside the canvas and has neither an image nor a rectangle, so its
    // behaviours must log that and not fail.
    Scenes::create("Bare")->add<SimpleImageBlinker>();
    object("Bare")->add<SimpleRectTransformTranslator>();
    step(30);
    EXPECT_FALSE(image->enabled());
    // Half a second at 90 degrees a second gives 45, and a positive speed turns clockwise. The
    // scale and the translation are at the peak of their waves, so they show the full amplitude.
    EXPECT_NEAR(image->rect().angle(), -45, 0.01f);
    EXPECT_EQ(sign->localScale(), Vec3(1.5f));
    EXPECT_EQ(image->rect().anchoredPosition, Vec2(0, 10));
    EXPECT_NEAR(image->uv.min.x, 0.5f, 0.001f);
    EXPECT_TRUE(log.contains("No Image on Bare"));
    EXPECT_TRUE(log.contains("No RectTransform on Bare"));
}

TEST_F(Behaviours, ABeamFadesAfterItsDelayEvenInNoTime) {
    for (float time : {1.0f, 0.0f}) {
        auto* beam = Scenes::create("Beam")->add<LightBeam>();
        auto* fade = beam->object().add<VolumetricLightFade>();
        // The delay ends on the 30th frame, where the beam is still at full strength, and the fade
        // counts from that frame. With a time of 1, another 30 frames leave 1 - 0.5 = 0.5. With a
        // time of 0 the beam must be gone by then, and a division by zero that gave NaN would fail
        // the comparison.
        fade->fadeDelay = 0.49f;
        fade->fadeTime = time;
        step(30);
        EXPECT_EQ(beam->color.a, 1);
        step(30);
        EXPECT_NEAR(beam->color.a, time / 2, 0.001f);
        step(31);
        EXPECT_EQ(beam->color.a, 0);
        EXPECT_FALSE(fade->enabled());
    }
}

TEST_F(Behaviours, ANotesPictureIsLimitedByThePanelsHeight) {
    SceneObject* panel = box("Panel");
    for (const char* name : {"NoteImage", "Text", "Deco1", "Deco2"}) box(name, panel);
    object("NoteImage")->add<ui::Image>()->setTexture(std::make_shared<Texture>(8, 8));
    auto* layout = panel->add<NotePanelLayoutController>();
    layout->sidePading = 20;
    layout->topPadding = 10;
    // At 600 high the width decides: 400 less 20 on both sides is 360, which leaves 600 - 360 - 20
    // = 220 for the text. At 400 high the picture shrinks to 290, and the text keeps 90.
    for (const auto& [height, side] : {std::pair{600.0f, 360.0f}, {400.0f, 290.0f}}) {
        layout->rect().sizeDelta = {400, height};
        step();
        EXPECT_EQ(get<ui::Rect>("NoteImage")->size(), Vec2(side));
        EXPECT_EQ(get<ui::Rect>("Text")->size(), Vec2(side, height - side - 20));
    }
}

}  // namespace
}  // namespace hx
