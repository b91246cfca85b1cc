/*
 * Looks up the parts of the note by name once, on waking, for other code to use.
 */
#include "frontend/SecretIntroNote.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_SCRIPT(SecretIntroNote);

void SecretIntroNote::onAwake() {
    title = object().require<ui::Text>("Title");
    image = object().require<ui::Image>("Image");
    questionMark = object().require("QuestionMark");
}

}  // namespace hx
