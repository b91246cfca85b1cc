// Translating the texts that stand in a scene.

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "frontend/TextTags.h"
#include "game/Game.h"

namespace hx {
namespace {

void chooseFont(ui::Text& text) {
    const bool fallback = Localization::IsFallbackLanguage();
    const Game& game = *Game::instance;
    // Only the game's two shared fonts are exchanged for each other; a text in some other face
    // keeps it unless a tag below says otherwise.
    if (text.face == game.regularFont || text.face == game.fallbackFont) {
        text.face = fallback ? game.fallbackFont : game.regularFont;
    }
    // Outside the fallback languages, a startFontSize of 0 leaves the size alone.
    if (const auto* tag = text.object().get<TextScalerTag>(); tag && (fallback || tag->startFontSize != 0)) {
        text.fontSize = static_cast<float>(fallback ? tag->fallbackFontSize : tag->startFontSize);
    }
    // Comes last so that a text's own tag wins over the shared fonts.
    if (const auto* tag = text.object().get<TextFallbackTag>()) {
        text.face = fallback ? tag->fallbackFont : tag->startFont.value_or(text.face);
    }
}

}  // namespace

void Localization::translateObject(SceneObject* object) {
    if (!object) return;
    object->forEach<ui::Text>([](ui::Text& text) {
        text.text = translate(text.text);
        // The shared fonts belong to the game, so without one the text is only translated.
        if (Game::instance) chooseFont(text);
    });
}

void Localization::translateCurrentScene() {
    translateObject(&Scenes::world());
}

}  // namespace hx
