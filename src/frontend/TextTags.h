#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

namespace hx {

/// Gives its object's text another face in the fallback languages.
class TextFallbackTag : public Component {
public:
    ui::Face fallbackFont = ui::Face::Text;
    /// The text's face when the object woke.
    std::optional<ui::Face> startFont;

    void read(const Data& settings) override;
    void onAwake() override;
};

/// Gives its object's text another size in the fallback languages.
class TextScalerTag : public Component {
public:
    int fallbackFontSize = 0;
    /// The text's size when the object woke, or 0.
    int startFontSize = 0;

    void read(const Data& settings) override;
    void onAwake() override;
};

}  // namespace hx
