#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "frontend/PageDrag.h"

namespace hx {

/// Swipes through the pages of its object's scroll view, and marks the current one among the images under the nearest
/// object named by `pageIndicators`.
class PageScrollMenu : public Component, public ui::DragHandler, public PageDrag {
public:
    /// While positive the page does not snap.
    float delay = -1;
    float pageCount = 4;
    float pagesAvailable = 0;
    /// Where the page snaps to.
    float endPosition = 0;
    int page = 0;

    void MoveBackPage() { endPosition -= 1 / (pageCount - 1); }

    void onBeginDrag(const ui::Pointer& pointer) override;
    void onDrag(const ui::Pointer& pointer) override;
    void onEndDrag(const ui::Pointer& pointer) override;
    void read(const Data& data) override;
    void onAwake() override;
    void onUpdate() override;

private:
    std::string indicatorsName_;
    std::string selectedName_;
    std::vector<Ref<ui::Image>> pageIndicators_;
    std::shared_ptr<Texture> pageIndicatorSelected_;
    Ref<ui::ScrollView> scrollRect_;
};

}  // namespace hx
