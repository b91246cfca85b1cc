#pragma once

#include "framework/Element.h"
#include "framework/GestureType.h"

namespace hx {

/// A secret ingredient behind a door that only a secret spell opens.
class SecretNiche {
public:
    struct Setup {
        Ref<Element> wand;
        Ref<Element> camera;
        Ref<Element> symbol;  ///< Marks the place from afar, and is gone in the close-up.
        Ref<Element> castArea;
        GestureType spell;
        Ref<Element> door;
        Ref<Element> lift = {};  ///< Raises the ingredient after the door has opened.
        Ref<Element> ingredient;
        SecretIngredient type;
    };

    /// Hides an ingredient that was collected in an earlier play.
    explicit SecretNiche(Setup setup);

    void process() const;

private:
    Setup setup;
};

}  // namespace hx
