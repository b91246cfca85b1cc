/*
 * Two tags that note the original look of the text beside them when they wake, next to the
 * replacement loaded from their settings. They change nothing on the text themselves.
 */
#include "frontend/TextTags.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace hx {

HX_SCRIPT(TextFallbackTag);
HX_SCRIPT(TextScalerTag);

void TextFallbackTag::read(const Data& settings) {
    settings.read("fallbackFont", fallbackFont, {"text", "display"});
}

void TextFallbackTag::onAwake() {
    // Stays empty if the object has no text.
    if (const auto* text = object().get<ui::Text>()) startFont = text->face;
}

void TextScalerTag::read(const Data& settings) {
    fallbackFontSize = settings.require("fallbackFontSize").as<int>();
}

void TextScalerTag::onAwake() {
    // Drops any fraction: 17.5 is kept as 17.
    if (const auto* text = object().get<ui::Text>()) startFontSize = static_cast<int>(text->fontSize);
}

}  // namespace hx
