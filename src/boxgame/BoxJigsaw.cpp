/*
 * Marks pieces as collected in the player's save and shows how many of the running pack are found.
 * The saved array is the sole record: counts and achievements are worked out from it afresh
 * whenever they are needed, so there is no second tally to keep in step. A pickup therefore has to
 * write its flag before anything counts.
 */
#include "boxgame/BoxJigsaw.h"

#include <fmt/core.h>

#include "boxgame/BoxLook.h"
#include "engine/core/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "framework/PlayerSave.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/Services.h"

namespace hx {
namespace {

constexpr int hiddenPiecesForAchievement = 3;
constexpr float counterStaySeconds = 3;

std::string packCountText() {
    return fmt::format("{}/{}", BoxJigsaw::GetJigsawPiecesCount(Game::packIndex), BoxJigsaw::jigsawPiecesPerPack);
}

// Recounts the whole save after a pickup. Even indices are the hidden pieces: with 0, 2 and 5
// collected, `all` is 3 and `hidden` is 2, and piece 4 would then earn the second achievement.
void reportAchievements() {
    const auto& collected = PlayerSave::current->jigsawCollected;
    int all = 0;
    int hidden = 0;
    for (size_t piece = 0; piece < collected.size(); ++piece) {
        if (collected[piece] != 1) continue;
        ++all;
        if (piece % 2 == 0) ++hidden;
    }
    if (all == PlayerSave::JIGSAW_COUNT) Services::saveAchievement(Services::achievementCollectAllJigsaws);
    if (hidden >= hiddenPiecesForAchievement) {
        Services::saveAchievement(Services::achievementCollectThreeLockedJigsawPieces);
    }
}

}  // namespace

void BoxJigsaw::OnJigsawPickup(int jigsawIndex, bool showUI) {
    if (jigsawIndex < 0 || jigsawIndex >= PlayerSave::JIGSAW_COUNT) return;
    PlayerSave::current->jigsawCollected[jigsawIndex] = 1;
    PlayerSave::flush();
    reportAchievements();
    if (showUI) Game::instance->startRoutine(OnJigsawPickupIE());
}

Routine BoxJigsaw::OnJigsawPickupIE() {
    const Ref<ui::Group> counter = Game::instance->jigsawCounterCanvasGroup;
    Game::instance->jigsawCounterText->text = packCountText();

    // `t` grows by elapsed seconds, so the fade takes about one second at whatever frame rate.
    for (float t = 0; t < 1; t += Time::deltaTime) {
        counter->alpha = t;
        co_await nextFrame();
    }
    co_await waitSeconds(counterStaySeconds);
    for (float t = 0; t < 1; t += Time::deltaTime) {
        counter->alpha = 1 - t;
        co_await nextFrame();
    }
    // The loop ends before it draws `t` = 1, which leaves a trace of alpha; this hides the counter
    // fully.
    counter->alpha = 0;
}

// Pack 1 covers pieces 20 to 39, and a pack outside the save counts 0. The check looks at the
// first piece alone, so `JIGSAW_COUNT` has to be a whole number of packs for the subspan to fit.
int BoxJigsaw::GetJigsawPiecesCount(int pack) {
    const int first = pack * jigsawPiecesPerPack;
    if (first < 0 || first >= PlayerSave::JIGSAW_COUNT) return 0;
    const auto pieces = std::span(PlayerSave::current->jigsawCollected).subspan(first, jigsawPiecesPerPack);
    return static_cast<int>(std::ranges::count(pieces, 1));
}

void BoxJigsaw::ShowJigsawCountOnEndPanel() {
    Game::instance->fadeScreenRefrence->levelCompleteJigsawText->text = packCountText();
}

}  // namespace hx
