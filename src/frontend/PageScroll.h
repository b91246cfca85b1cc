#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "frontend/PageDrag.h"

namespace hx {

/// Pages as wide as its object, swiped one at a time. It brings its own scroll view. The pages are the children of its
/// child "Content"; the page markers, if any, are the images under the nearest object named by `markers`.
class PageScroll : public ui::Widget, public ui::DragHandler, public PageDrag {
public:
    static constexpr int levelsPerPage = 5;

    Color currentPageColor{1};
    Color otherPageColor{0.5f, 0.5f, 0.5f, 1};
    /// Until this has run out the page does not snap.
    float delay = -1;
    int currentPage = 0;
    /// The page to jump to in the next step, or -1.
    int setToPage = -1;
    float targetPosition = 0;

    int GetCurrentPage() const;
    void MovePages(int noPages);
    void MoveToPage(int noPage);
    /// Jumps to the page that holds a level.
    void SetLevelPage(int levelNumber);

    void onBeginDrag(const ui::Pointer& pointer) override;
    void onDrag(const ui::Pointer& pointer) override;
    void onEndDrag(const ui::Pointer& pointer) override;
    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    int pageCount() const;
    float position() const;
    float positionOf(int page) const;
    bool checkPage(int page) const;
    void colorMarkers();

    std::string markers_;
    std::vector<Ref<ui::Image>> currentContentPageImages_;
    Ref<ui::ScrollView> scrollRect_;
};

/// The images among the children of the object of that name that is nearest to `from`. None for an empty name.
std::vector<Ref<ui::Image>> findPageMarkers(SceneObject& from, std::string_view name);

}  // namespace hx
