/*
 * Moves a row of pages by swipe or by call and colours the markers to match. Pages are addressed
 * by a position from 0 to 1: the calls and the end of a drag set targetPosition, and onUpdate()
 * glides the scroll view towards it while no finger is dragging. onStart() has to create
 * scrollRect_ before the first drag or update.
 */
#include "frontend/PageScroll.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_SCRIPT(PageScroll);
HX_UI_OPERATIONS(PageScroll, MovePages, MoveToPage, SetLevelPage);

// Searches from the object upwards, one parent at a time, so the nearest scope that holds the name
// wins. A child without an image gets no entry.
std::vector<Ref<ui::Image>> findPageMarkers(SceneObject& from, std::string_view name) {
    std::vector<Ref<ui::Image>> markers;
    if (name.empty()) return markers;
    SceneObject* scope = &from;
    while (!scope->findDescendant(name) && scope->parent()) scope = scope->parent();
    for (const auto& child : scope->require(name)->children()) {
        if (auto* image = child->get<ui::Image>()) markers.emplace_back(image);
    }
    return markers;
}

int PageScroll::pageCount() const {
    return object().require("Content")->childCount();
}

float PageScroll::position() const {
    return scrollRect_ ? scrollRect_->normalizedPosition().x : 0;
}

// Serves as a distance too: with 5 pages one page is 1 / 4 = 0.25, which MovePages() adds to the
// target. The max() keeps a single page from dividing by zero.
float PageScroll::positionOf(int page) const {
    return static_cast<float>(page) / static_cast<float>(std::max(pageCount() - 1, 1));
}

bool PageScroll::checkPage(int page) const {
    if (page >= 0 && page < pageCount()) return true;
    Log::error("Can not set page to less than 0 or more than number of content pages of ScrollPage");
    return false;
}

int PageScroll::GetCurrentPage() const {
    return nearestPage(position(), static_cast<float>(pageCount()));
}

void PageScroll::MovePages(int noPages) {
    if (pageCount() == 0) return Log::error("Content pages of ScrollPage are not initialized");
    targetPosition = clamp01(targetPosition + positionOf(noPages));
}

void PageScroll::MoveToPage(int noPage) {
    if (checkPage(noPage)) targetPosition = positionOf(noPage);
}

// Only notes the page. The next onUpdate() jumps there at once, where MoveToPage() would glide.
void PageScroll::SetLevelPage(int levelNumber) {
    if (const int page = levelNumber / levelsPerPage; checkPage(page)) setToPage = page;
}

void PageScroll::onBeginDrag(const ui::Pointer&) {
    begin(position(), static_cast<float>(pageCount()));
}

void PageScroll::onDrag(const ui::Pointer& pointer) {
    if (pageCount() == 0) return Log::error("ScrollPage has no page content!!");
    scrollRect_->setHorizontalPosition(drag(pointer.delta.x, static_cast<float>(pageCount())));
}

void PageScroll::onEndDrag(const ui::Pointer&) {
    targetPosition = positionOf(end(pageCount()));
}

void PageScroll::read(const Data& data) {
    data.read("markers", markers_);
    data.read("currentPageColor", currentPageColor);
    data.read("otherPageColor", otherPageColor);
    data.read("delay", delay);
}

void PageScroll::onStart() {
    scrollRect_ = object().add<ui::ScrollView>();
    // The scroll view's own movement is switched off, since drag() and snap() work out the
    // position here.
    scrollRect_->horizontal = scrollRect_->vertical = scrollRect_->clamped = scrollRect_->inertia = false;

    const auto setWidth = [](ui::Rect* sized, float width) { sized->setSize({width, sized->size().y}); };
    const float width = rect().size().x;
    setWidth(scrollRect_->content(), width * static_cast<float>(pageCount()));
    for (const auto& page : scrollRect_->content()->object().children()) setWidth(ui::Rect::of(page.get()), width);

    currentContentPageImages_ = findPageMarkers(object(), markers_);
    colorMarkers();
}

void PageScroll::onUpdate() {
    if (delay > 0) delay -= Time::deltaTime;
    if (!dragging && delay < 0) scrollRect_->setHorizontalPosition(snap(position(), targetPosition));
    // The jump comes after the snap so that it decides this frame's position. It sets the target
    // as well, or the next snap would glide back to the old page.
    if (setToPage != -1) {
        targetPosition = positionOf(std::exchange(setToPage, -1));
        scrollRect_->setHorizontalPosition(targetPosition);
    }
    currentPage = GetCurrentPage();
    colorMarkers();
}

void PageScroll::colorMarkers() {
    int page = 0;
    for (ui::Image* marker : currentContentPageImages_) {
        if (marker) marker->color = page == currentPage ? currentPageColor : otherPageColor;
        // A marker that is gone still counts, so those after it keep their page numbers.
        ++page;
    }
}

}  // namespace hx
