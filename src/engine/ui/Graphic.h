#pragma once

#include "engine/ui/Rect.h"

namespace hx::ui {

class Painter;

/// Something that is drawn in its object's rectangle, as long as it is enabled.
class Graphic : public Widget {
public:
    Color color{1};
    /// Whether a touch stops here.
    bool blocks = false;

    virtual void paint(Painter& painter) = 0;
    void read(const Data& data) override;
};

}  // namespace hx::ui
