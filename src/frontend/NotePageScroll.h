#pragma once

#include "engine/ui/ScrollView.h"
#include "frontend/PageDrag.h"

namespace hx {

/// Turns the pages of the notes screen, in the scroll view of its own object.
class NotePageScroll : public Component, public ui::DragHandler, public PageDrag {
public:
    static constexpr int noPage = -1;

    /// While positive the page does not snap.
    float delay = -1;
    float pageCount = 7;
    /// A page that is held in view.
    int overridePage = noPage;
    float pagesAvailable = 0;
    float unitPosition = 0;
    /// Where the page snaps to.
    float endPosition = 0;

    ui::ScrollView* scrollRect() const { return object().get<ui::ScrollView>(); }
    void MoveBackPage() { endPosition -= 1 / (pageCount - 1); }
    void moveToPosition(int position) { endPosition = static_cast<float>(position) / (pageCount - 1); }

    void onBeginDrag(const ui::Pointer& pointer) override;
    void onDrag(const ui::Pointer& pointer) override;
    void onEndDrag(const ui::Pointer& pointer) override;
    void read(const Data& data) override;
    void onAwake() override { pagesAvailable = pageCount; }
    void onUpdate() override;
};

}  // namespace hx
