#pragma once

#include "engine/ui/Rect.h"

namespace hx {

/// Lays out a note on its own object: "NoteImage" at the top, then "Deco1" and "Deco2", and "Text" in what is left.
class NotePanelLayoutController : public ui::Widget {
public:
    /// The largest share of the panel's height for the top padding and the image.
    float maxImageSize = 0.75f;
    float topPadding = 0;
    float sidePading = 0;
    float decoHeight = 0;
    float decoAspect = 1;

    void read(const Data& data) override;
    void onLateUpdate() override;
};

}  // namespace hx
