#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace hx::ui {

/// Lettering, wrapped in its rectangle. Change any field at any time: the layout follows.
class Text : public Graphic, public TextStyle {
public:
    /// UTF-8. In the icon face, the name of an icon.
    std::string text;
    Color shadow{0};
    Vec2 shadowOffset{0, -2};
    Color outline{0};
    float outlineWidth = 2;

    const TextLayout& layout() const;
    /// Even at its smallest size.
    bool overflows() const { return layout().overflows; }
    bool missesGlyphs() const { return layout().missesGlyphs; }

    void paint(Painter& painter) override;
    void read(const Data& data) override;

private:
    const TextLayout& layoutIn(Vec2 box) const;

    /// The layout, and what it was made from.
    struct Cache {
        TextLayout layout;
        std::string text;
        TextStyle style;
        Vec2 box{-1};
    };
    mutable Cache cache_;
};

}  // namespace hx::ui
