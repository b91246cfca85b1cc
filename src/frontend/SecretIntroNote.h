#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hx {

/// Leads to the pieces of a secret note's cover.
class SecretIntroNote : public Component {
public:
    Ref<ui::Text> title;
    Ref<ui::Image> image;
    Ref<SceneObject> questionMark;

    void onAwake() override;
};

}  // namespace hx
