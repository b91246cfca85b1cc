/*
 * Swipes two scroll views of four pages, one run by PageScroll and one by PageScrollMenu, and
 * checks where they come to rest and which marker they highlight. Both have to turn pages by the
 * same rule, so one table of swipes serves them.
 */
#include "frontend/PageScroll.h"

#include "frontend/PageScrollMenu.h"
#include "support/InterfaceFixture.h"

namespace hx {
namespace {

class Pages : public InterfaceFixture {
protected:
    Pages() { load("Pages"); }

    // Four pages have three gaps, so position 1/3 gives page 1, and a fraction means a rest
    // between two pages.
    static float pageInView(std::string_view scroll) { return get<ui::ScrollView>(scroll)->normalizedPosition().x * 3; }
    static void swipe(std::string_view scroll, float pixels) {
        drag(centerOf(scroll), centerOf(scroll) + Vec2(pixels, 0));
        step(90);
    }
};

TEST_F(Pages, ASwipeTurnsOnePageAtMostAndNeverPastTheEnds) {
    // A page turns beyond 0.01 * 4 pages * 720 = 28.8 pixels.
    const std::pair<float, float> swipes[]{{300, 0}, {-25, 0}, {-32, 1}, {-2000, 2}, {-100, 3}, {-100, 3}, {32, 2}};
    // Each swipe starts where the last one ended: 25 pixels to the left stay on page 0, 32 turn to
    // page 1, and 2000 turn just one more.
    for (const char* scroll : {"Own", "Menu"}) {
        for (const auto& [pixels, page] : swipes) {
            swipe(scroll, pixels);
            EXPECT_NEAR(pageInView(scroll), page, 0.001f) << scroll << " after " << pixels;
        }
    }
    EXPECT_EQ(get<ui::Image>("Own/Markers/Marker2")->color, Color(1));
    EXPECT_NE(get<ui::Image>("Own/Markers/Marker0")->color, Color(1));
    EXPECT_TRUE(get<ui::Image>("Menu/Markers/Marker2")->overrideTexture);
    EXPECT_FALSE(get<ui::Image>("Menu/Markers/Marker0")->overrideTexture);
}

TEST_F(Pages, RequestsMoveOrJumpAndBadOnesAreLogged) {
    auto* scroll = get<PageScroll>("Own");
    scroll->SetLevelPage(12);
    step();
    EXPECT_NEAR(pageInView("Own"), 2, 0.001f);

    scroll->SetLevelPage(-5);
    scroll->SetLevelPage(20);
    scroll->MoveToPage(4);
    step();
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    EXPECT_EQ(scroll->currentPage, 2);

    // Unlike a bad page number, a move that goes too far is cut to the last page: 2 + 5 ends at
    // page 3, position 1.
    scroll->MovePages(5);
    EXPECT_EQ(scroll->targetPosition, 1);
    scroll->SetLevelPage(-3);
    step();
    EXPECT_EQ(scroll->GetCurrentPage(), 0);
}

TEST_F(Pages, ADelayHoldsThePageWhereTheFingerLeftIt) {
    get<PageScrollMenu>("Menu")->delay = 2;
    swipe("Menu", -240);
    // The 90 steps in swipe() end within the delay; the 120 below outlast it.
    EXPECT_NEAR(pageInView("Menu"), 0.25f, 0.001f);
    step(120);
    EXPECT_NEAR(pageInView("Menu"), 1, 0.001f);
}

}  // namespace
}  // namespace hx
