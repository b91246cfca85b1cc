#pragma once

#include "engine/scene/Component.h"
#include "framework/Element.h"

namespace hx {

/// Leads from a collider that a ray hit to its element.
class ElementReference : public Component {
public:
    Ref<Element> reference;
};

/// Leads from an inventory item's parent, which has the collider, to the item.
class ItemReference : public Component {
public:
    Ref<Element> item;
};

/// Marks an object that a level binds and a hint poses. In a scene file: `scripts: {LevelObjectId: {id: 7}}`.
class LevelObjectId : public Component {
public:
    int id = 0;

    void read(const Data& data) override;
};

/// On the puzzle root: the number in the names of the level's hints. `scripts: {LevelContainer: {levelId: 51}}`.
class LevelContainer : public Component {
public:
    int levelId = 0;

    void read(const Data& data) override;
};

/// Shows a debugger the element of an object. Only `targetElement` is kept up.
class ElementInspector : public Component {
public:
    bool animating = false;
    float current = 0;
    int currentHotspot = 0;
    bool visible = false;
    bool usable = false;
    bool hit = false;
    bool focused = false;
    Owner owner = Owner::Nobody;
    float claim = 0;
    Ref<Element> targetElement;
};

}  // namespace hx
