/*
 * Reads a language file into the shared dictionary, then translates and lays out each of its
 * texts.
 */
#include "engine/ui/TextLayout.h"
#include "framework/Localization.h"
#include "fuzz/Target.h"

namespace hx::fuzz {

std::vector<Bytes> samples() {
    const ByteSpan file = asBytes("title: \"Die Größe!\\n+zwei\\nдва ★\"\r\nquote: \"say \\\"%title%\\\"\"\n");
    return {{file.begin(), file.end()}};
}

void feed(ByteSpan bytes) {
    // A file that does not parse leaves an empty dictionary, not the one from the run before, so
    // one input's texts never reach the next.
    Localization::dictionary = Localization::parseYaml(asText(bytes), "fuzz").value_or(Localization::Dictionary{});
    ui::TextLayout layout;
    for (const auto& [key, text] : Localization::dictionary) {
        Localization::translate("%!" + key + "% %$" + key + "% #%" + key + "%");
        layout.set(text, {.capitals = key.size() % 2 == 0}, {300, 80});
        require(std::isfinite(layout.extent.x + layout.extent.y) && layout.fontSize > 0, "a text has a size");
    }
}

}  // namespace hx::fuzz
