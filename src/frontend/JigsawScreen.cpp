/*
 * Runs one jigsaw page from its setup until it fades away. Init() has to come first: until then
 * the piece list is empty, and onEnable() and onUpdate() do nothing. What is shown comes from the
 * save, which RefreshPieces() reads for the pieces found and for whether the puzzle is done. A
 * dropped piece calls CheckSolved(), which leads to OnJigsawSolved() once all lie home; that
 * records the result and closes the assembly, while onUpdate() fades the two layers by the solved
 * and zoomed flags.
 */
#include "frontend/JigsawScreen.h"

#include <fmt/core.h>

#include "boxgame/BoxJigsaw.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/JigsawBoard.h"
#include "frontend/JigsawPiece.h"
#include "frontend/JigsawShapes.h"
#include "frontend/NotesScreen.h"
#include "game/Game.h"
#include "game/Services.h"

namespace hx {
namespace {

HX_SCRIPT(JigsawScreen);
HX_UI_OPERATIONS(JigsawScreen, ButtonClickAssemble);

constexpr float solvedTolerance = 1;
// Opacity a second.
constexpr float openingSpeed = 1;
constexpr float assembleLayerSpeed = 2;

}  // namespace

std::string JigsawScreen::pictureOf(int pack) {
    return fmt::format("jigsaw/pack{}", pack);
}

bool JigsawScreen::isPack() const {
    return jigsawIndex >= 0 && jigsawIndex < std::ssize(PlayerSave::current->jigsawPuzzleDone);
}

void JigsawScreen::Init(int pack) {
    jigsawIndex = pack;
    isJigsawSolved = isJigsawZoomed = false;
    openedCanvasGroup_ = object().require<ui::Group>("Opened");
    assembleCanvasGroup_ = object().require<ui::Group>("Assemble");

    auto* assembleText = object().require<ui::Text>("AssembleButton/Label");
    // The key is put back first, as the label may hold the translation from an earlier Init().
    assembleText->text = "%Assemble%";
    Localization::translateObject(&assembleText->object());
    object().require<ui::Text>("PackText")->text = Localization::lookupInDictionary(fmt::format("HXPack{}", pack + 1));

    auto* board = object().require<JigsawBoard>("Grid");
    jigsawPieces.clear();
    for (int i = 0; i < pieceCount; ++i) {
        auto* piece = board->object().require<JigsawPiece>(fmt::format("Piece{}", i));
        // Home cell and screen must be set before deal(), which cuts by the one and loads saved
        // places by both. Piece 7 gets column 7 / 5 = 1 and row 7 % 5 = 2.
        piece->puzzleIndexX = i / jigsawRows;
        piece->puzzleIndexY = i % jigsawRows;
        piece->jigsawScreen = this;
        jigsawPieces.emplace_back(piece);
    }
    board->deal(jigsawPieces, pictureOf(isPack() ? pack : 0));
    RefreshPieces();
}

void JigsawScreen::RefreshPieces() {
    const PlayerSave& save = *PlayerSave::current;
    object().require<ui::Text>("Collected/Text")->text =
        fmt::format("{}/{}", BoxJigsaw::GetJigsawPiecesCount(jigsawIndex), pieceCount);
    for (size_t i = 0; i < jigsawPieces.size(); ++i) {
        // isPack() is tested first because it keeps the index within the save. In pack 1, piece 0
        // shows entry 1 and so reads 1 * 20 + 1 = 21.
        const bool collected = isPack() && save.jigsawCollected[jigsawIndex * pieceCount + entryOfPiece[i]] == 1;
        jigsawPieces[i]->show(collected, collected && save.jigsawPuzzleDone[jigsawIndex] == 0);
    }
}

void JigsawScreen::ButtonClickAssemble() {
    currentScreen = this;
    isJigsawZoomed = true;
    if (Game::instance) Game::instance->buttonClick();
    object().getInParents<NotesScreen>()->beginJigsawAssembly(jigsawIndex);
    RefreshPieces();
}

void JigsawScreen::CheckSolved() {
    const auto isHome = [](const JigsawPiece* piece) {
        return length(piece->rect().localPosition()) <= solvedTolerance;
    };
    // Hidden pieces count too, so one that still lies in the tray keeps the jigsaw unsolved.
    if (std::ranges::all_of(jigsawPieces, isHome)) OnJigsawSolved();
}

void JigsawScreen::OnJigsawSolved() {
    auto& done = PlayerSave::current->jigsawPuzzleDone;
    isJigsawSolved = true;
    if (isPack()) done[jigsawIndex] = 1;
    PlayerSave::flush();
    if (std::ranges::count(done, 1) == std::ssize(done))
        Services::saveAchievement(Services::achievementAssembleAllJigsaws);
    // Has to come after the puzzle is marked done, which is what stops a pack's pieces from being
    // dragged.
    RefreshPieces();
    object().require("TrayPlate")->setActive(false);
    // The book that this page lies in, be it the menu's or a level's.
    object().getInParents<NotesScreen>()->ButtonClickJigsawAssembleBack();
}

void JigsawScreen::onEnable() {
    // A piece may have been found since the book was last open.
    if (!jigsawPieces.empty()) RefreshPieces();
}

void JigsawScreen::onUpdate() {
    if (jigsawPieces.empty()) return;
    ui::Group& opened = *openedCanvasGroup_;
    opened.alpha = moveTowards(opened.alpha, isJigsawSolved ? 1.0f : 0.0f, openingSpeed * Time::deltaTime);
    // Switches the page off after a fade of one second. The exact comparison relies on
    // moveTowards() ending on its target.
    if (opened.alpha == 1) object().setActive(false);

    ui::Group& assemble = *assembleCanvasGroup_;
    // Keeps the layer from fading back in when the assembly closes after a win: each frame starts
    // from zero and adds one step at most.
    if (isJigsawSolved) assemble.alpha = 0;
    assemble.alpha = moveTowards(assemble.alpha, isJigsawZoomed ? 0.0f : 1.0f, assembleLayerSpeed * Time::deltaTime);
    // The layer goes on catching touches until it has faded out entirely, half a second after the
    // assembly opens.
    assemble.blocks = assemble.alpha != 0;
    assemble.interactable = assemble.blocks && !isJigsawSolved;
}

}  // namespace hx
