#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace hx {

class JigsawPiece;

/// The grid of a jigsaw page, which fills its parent: cuts the picture, deals the pieces into the tray beside that
/// parent, and scales its own units so that a dragged piece stays under the finger on every screen.
class JigsawBoard : public ui::Widget {
public:
    /// The pieces know their home cells.
    void deal(const std::vector<Ref<JigsawPiece>>& pieces, std::string_view picture);

    void onLateUpdate() override;

private:
    void fitToScreen();
    void present(const JigsawPiece& piece) const;

    std::vector<Ref<JigsawPiece>> pieces_;
    Vec2 fittedScreen_;
};

}  // namespace hx
