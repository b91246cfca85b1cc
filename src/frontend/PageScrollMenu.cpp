/*
 * Turns swipes over a scroll view into whole pages. What read loads is needed by onAwake; from
 * then on a drag moves the view directly, its end picks the page and the snap target, and onUpdate
 * pulls the view there while neither a drag nor the delay holds it.
 */
#include "frontend/PageScrollMenu.h"

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "frontend/PageScroll.h"

namespace hx {

HX_SCRIPT(PageScrollMenu);
HX_UI_OPERATIONS(PageScrollMenu, MoveBackPage);

void PageScrollMenu::onBeginDrag(const ui::Pointer&) {
    begin(scrollRect_->normalizedPosition().x, pageCount);
}

void PageScrollMenu::onDrag(const ui::Pointer& pointer) {
    scrollRect_->setHorizontalPosition(drag(pointer.delta.x, pageCount));
}

void PageScrollMenu::onEndDrag(const ui::Pointer&) {
    page = end(static_cast<int>(pagesAvailable));
    // Positions run from 0 to 1 over pageCount - 1 gaps: of four pages, page 2 lies at 2 / 3. A
    // single page would divide by zero, hence the check in read.
    endPosition = static_cast<float>(page) / (pageCount - 1);
}

void PageScrollMenu::read(const Data& data) {
    data.read("pageCount", pageCount);
    data.read("delay", delay);
    data.read("pageIndicators", indicatorsName_);
    data.read("pageIndicatorSelected", selectedName_);
    if (pageCount < 2) data.fail("expected at least two pages");
}

void PageScrollMenu::onAwake() {
    page = 0;
    pagesAvailable = pageCount;
    scrollRect_ = object().get<ui::ScrollView>();
    if (!scrollRect_) throw AssetError(object().path() + " needs a scroll view");
    pageIndicators_ = findPageMarkers(object(), indicatorsName_);
    if (!selectedName_.empty()) pageIndicatorSelected_ = Texture::load(selectedName_);
}

void PageScrollMenu::onUpdate() {
    if (!dragging) {
        pagesAvailable = pageCount;
        // Tested before the delay is reduced, so the step in which it runs out does not snap yet.
        if (delay <= 0) scrollRect_->setHorizontalPosition(snap(scrollRect_->normalizedPosition().x, endPosition));
    }
    delay = delay > 0 ? delay - Time::deltaTime : 0;
    int index = 0;
    for (ui::Image* indicator : pageIndicators_) {
        if (indicator) indicator->overrideTexture = index == page ? pageIndicatorSelected_ : nullptr;
        // Null indicators count too, so that the later ones still match their pages.
        ++index;
    }
}

}  // namespace hx
