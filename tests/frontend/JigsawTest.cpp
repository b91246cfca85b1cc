/*
 * Plays the jigsaw page of the notes book with simulated drags and checks the outcome on the page
 * and in the save data. The fixture gives the player all pieces of one pack, beginAssembly opens
 * that pack's page and starts the assembly, and small helpers turn cells into screen points and
 * back. Those helpers read the page that beginAssembly stores, so it has to run first. One plain
 * test needs no screen and measures the area of the piece outlines.
 */
#include "engine/core/Log.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "frontend/JigsawPiece.h"
#include "frontend/JigsawScreen.h"
#include "frontend/JigsawShapes.h"
#include "game/Services.h"
#include "support/NotesFixture.h"

namespace hx {
namespace {

class Jigsaw : public NotesFixture {
protected:
    static constexpr int pack = 1;
    // Collected pieces lie in one flat array with a block for each pack, so with 20 pieces a pack,
    // pack 1 owns slots 20 to 39.
    static constexpr int firstSlot = pack * JigsawScreen::pieceCount;

    Jigsaw() { std::fill_n(save().jigsawCollected.begin() + firstSlot, JigsawScreen::pieceCount, 1); }

    static PlayerSave& save() { return *PlayerSave::current; }
    void beginAssembly() {
        open(pack + 1);
        page = get<JigsawScreen>("Page2/JigsawScreen");
        tap("Page2/JigsawScreen/Assemble/Card/AssembleButton");
        step(40);
    }
    JigsawPiece& piece(int index) { return *page->jigsawPieces[index]; }
    Vec2 grip(int index) { return ui::screenArea(piece(index).object().child(0)).center(); }
    void drop(int index, Vec2 cell) {
        const ui::Area grid = ui::screenArea(page->object().require("Grid"));
        // Half a cell is added so that whole numbers aim at the centre of a cell. A column of 2.6
        // becomes 3.1, just inside column 3.
        drag(grip(index), grid.at((cell + 0.5f) / Vec2(jigsawColumns, jigsawRows)));
    }
    Vec2 cellOf(int index) { return piece(index).GetPieceLocalPosition() / piece(index).cellSize(); }
    bool inTray(int index) { return piece(index).rect().localPosition() == piece(index).startPos; }

    Ref<JigsawScreen> page;
};

TEST_F(Jigsaw, IsAssembledByFingerOnEveryScreenShapeAndClosesInItsOwnBook) {
    for (glm::ivec2 size : {glm::ivec2(720, 1280), {1080, 2340}, {768, 1024}}) {
        resize(size);
        save().jigsawPuzzleDone.fill(0);
        // Placed pieces come back when the page is opened, so each round clears them to begin with
        // a full tray.
        save().jigsawPiecePosSaved.fill(0);
        beginAssembly();
        EXPECT_FALSE(notes->scrollPage()->activeSelf());
        for (int i = 0; i < JigsawScreen::pieceCount; ++i) {
            EXPECT_EQ(save().jigsawPuzzleDone[pack], 0);
            drop(i, {i / jigsawRows, i % jigsawRows});
        }
        EXPECT_EQ(save().jigsawPuzzleDone[pack], 1);
        EXPECT_TRUE(notes->scrollPage()->activeSelf());
        EXPECT_FALSE(notes->jigsawAssembleBackButton()->activeSelf());
        EXPECT_EQ(notes->GetScrollView()->overridePage, NotePageScroll::noPage);
        step(65);
        EXPECT_FALSE(page->object().activeSelf());
    }
    EXPECT_EQ(log.warningsAndErrors(), 0);

    // The poster stays until it is tapped away.
    const auto showsStory = [&] {
        return ui::raycast(centerOf("Page2"))->isWithin(notes->object().require("Page2/OpenedBackground"));
    };
    EXPECT_FALSE(showsStory());
    tap("Page2/Poster/On");
    EXPECT_TRUE(showsStory());
}

TEST_F(Jigsaw, DropsSnapPushBackAndAreRemembered) {
    beginAssembly();
    drop(7, {2.6f, 1.6f});
    EXPECT_EQ(cellOf(7), Vec2(3, 2));
    // Slots do not follow the order of the pieces: piece 7 is kept in slot 9 of its pack.
    EXPECT_EQ(save().jigsawPiecePosX[firstSlot + 9], 6);
    EXPECT_EQ(save().jigsawPiecePosY[firstSlot + 9], 5);

    drop(0, {3, 2});
    EXPECT_TRUE(inTray(7));
    // Piece 0 has taken the cell, so piece 7 went back and its saved Y changed from 5 to the
    // tray's 10.
    EXPECT_EQ(save().jigsawPiecePosY[firstSlot + 9], 10);
    drop(19, {-1, 5.2f});
    EXPECT_EQ(cellOf(19), Vec2(0, 4));
    drop(5, {1, 1});
    drop(5, {2, -0.6f});
    // Dropped above the grid, a piece takes the tray's height but keeps the x of its last cell,
    // column 1. Only opening the page again puts it back at its start.
    EXPECT_EQ(piece(5).rect().localPosition(), Vec2(piece(5).cellSize().x, piece(5).startPos.y));

    beginAssembly();
    resize({1080, 2340});
    step();
    EXPECT_EQ(cellOf(0), Vec2(3, 2));
    EXPECT_EQ(cellOf(19), Vec2(0, 4));
    EXPECT_TRUE(inTray(5));
    EXPECT_TRUE(inTray(7));
}

TEST_F(Jigsaw, AMissingPieceIsNeitherSeenNorDraggedAndThePageIsHeld) {
    save().jigsawCollected[firstSlot] = 0;
    beginAssembly();
    EXPECT_EQ(page->object().require<ui::Text>("Collected/Text")->text, "19/20");
    for (int i = 0; i < JigsawScreen::pieceCount; ++i) {
        // The pack's first slot belongs to piece 2, so that is the piece that is hidden.
        EXPECT_EQ(piece(i).isShown(), i != 2);
        drop(i, {i / jigsawRows, i % jigsawRows});
    }
    EXPECT_TRUE(inTray(2));
    EXPECT_FALSE(page->isJigsawSolved);

    drag({700, 640}, {100, 640});
    step(60);
    EXPECT_NEAR(centerOf("Page2").x, 360, 0.5f);
    tap("JigsawAssembleBackButton");
    step(5);
    EXPECT_EQ(ui::raycast(grip(0)), page->object().require("Assemble"));
}

TEST(JigsawShape, ThePiecesCoverThePictureOnceOver) {
    constexpr float span = 1 + 2 * JigsawShape::margin;
    float area = 0;
    for (int i = 0; i < JigsawScreen::pieceCount; ++i) {
        const JigsawShape shape = JigsawShape::of(i / jigsawRows, i % jigsawRows);
        float opacity = 0;
        for (uint8_t cover : shape.outline->coverage()) opacity += cover / 255.0f;
        // An outline's picture reaches one margin past the cell on each side, so mean opacity
        // times span squared is the piece's area in cells. For 20 pieces the sum must lie between
        // 20 and 20.6: gaps lower it and overlaps raise it.
        area += opacity / static_cast<float>(shape.outline->coverage().size()) * span * span;
    }
    EXPECT_GT(area, JigsawScreen::pieceCount);
    EXPECT_LT(area, JigsawScreen::pieceCount * 1.03f);
}

TEST_F(Jigsaw, TheSixthPictureEarnsAnAchievement) {
    const LogCapture log;
    beginAssembly();
    // The log keeps its earlier entries, so the round that must not earn the achievement has to
    // come first.
    for (const bool othersDone : {false, true}) {
        save().jigsawPuzzleDone.fill(othersDone);
        save().jigsawPuzzleDone[pack] = 0;
        page->OnJigsawSolved();
        EXPECT_EQ(log.contains(Services::achievementAssembleAllJigsaws), othersDone);
    }
}

}  // namespace
}  // namespace hx
