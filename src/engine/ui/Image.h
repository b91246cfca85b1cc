#pragma once

#include <string>

#include "engine/scene/Texture.h"
#include "engine/ui/Graphic.h"

namespace hx::ui {

/// A picture, or without one a plain colour. It stops touches unless `blocks` is cleared.
class Image : public Graphic {
public:
    /// The way in which the shown part grows with `fillAmount`.
    enum class Fill { Right, Up };

    Image() { blocks = true; }

    /// A baked picture, as in "ui/ticket", loaded when it is first needed. Empty for none.
    void setPicture(std::string_view name);
    const std::string& picture() const { return picture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    /// Null for a plain colour.
    const std::shared_ptr<Texture>& texture() const;
    /// Shown in place of the texture while it is set.
    std::shared_ptr<Texture> overrideTexture;

    /// The part of the texture that is shown.
    Area uv = unitArea;
    /// Borders that keep their size, in units.
    Insets slice;
    /// Texels to a unit within those borders.
    float density = 2;
    bool keepAspect = false;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    /// A mask is not drawn: the objects below it show only where it is opaque.
    bool isMask = false;
    /// Where the rectangle reaches an edge of the screen's column, the picture goes on to the edge of the screen, and
    /// stops touches there too: for veils and backdrops, beside which the scene should not show.
    bool bleeds = false;

    /// The part of the placement's rectangle that is drawn and touched, in its units.
    Area coveredArea(const Placement& placement) const;

    void paint(Painter& painter) override;
    void read(const Data& data) override;

private:
    void paintIn(Painter& painter, Area area) const;
    void paintSliced(Painter& painter, const Texture& texture, const Area& area, const Area& shown) const;

    std::string picture_;
    mutable std::shared_ptr<Texture> texture_;
};

}  // namespace hx::ui
