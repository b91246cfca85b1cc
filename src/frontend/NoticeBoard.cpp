/*
 * Fades one due notice in, holds it and fades it out. A negative shownFor means that none is up,
 * and dismiss(), reached by time or by tap, is where a notice is marked as seen.
 */
#include "frontend/NoticeBoard.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/Notices.h"

namespace hx {

HX_SCRIPT(NoticeBoard);
HX_UI_OPERATIONS(NoticeBoard, dismiss);

void NoticeBoard::onAwake() {
    notice = object().require("Notice");
    group = object().require<ui::Group>("Notice");
    text = notice->require<ui::Text>("Text");
    show(false);
}

void NoticeBoard::onUpdate() {
    if (shownFor < 0) {
        if (Notices::next().empty()) return;
        Localization::init();
        text->text = Localization::lookupInDictionary(Notices::next());
        show(true);
    }
    shownFor += Time::deltaTime;
    const float left = fadeSeconds + holdSeconds + fadeSeconds - shownFor;
    // The nearer end sets the alpha: 0.07 seconds after the start or before the end gives 0.07 /
    // 0.35 = 0.2.
    group->alpha = std::clamp(std::min(shownFor, left) / fadeSeconds, 0.0f, 1.0f);
    if (left <= 0) dismiss();
}

void NoticeBoard::dismiss() {
    // With nothing shown, a tap must not mark the next notice as seen.
    if (shownFor < 0) return;
    Notices::seen();
    show(false);
}

void NoticeBoard::show(bool shown) {
    notice->setActive(shown);
    group->alpha = 0;
    shownFor = shown ? 0 : -1;
}

}  // namespace hx
