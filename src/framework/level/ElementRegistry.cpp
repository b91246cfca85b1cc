/*
 * Binds scene objects to elements and holds the level's tables of elements and zoom areas. The
 * records are owned by a deque, while `elements` refers to them in order of registration.
 * `registerElement` finds the object, fills in a record, links the object back to it and lists it
 * last. Zoom areas and cameras are two parallel lists in which a pair shares one index.
 */
#include "framework/level/ElementRegistry.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Collider.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/AnimationSystem.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/SceneComponents.h"
#include "framework/level/ClipSounds.h"
#include "framework/level/LevelHost.h"

namespace hx {
namespace {

/// The first two-player level names the few elements that it shares, instead of those that it does not.
constexpr int UNSYNCED_POSITION = 114;

/// Owns what `elements` refers to.
std::deque<Element> records;

template <class T>
T& getOrAdd(SceneObject& object) {
    T* existing = object.get<T>();
    return existing ? *existing : *object.add<T>();
}

// The timeline is looked up by `localName`, which must therefore be set before the call. The pose
// and emission colour found now become the originals, so whatever changes the object earlier
// changes those too.
void describe(Element& element, SceneObject& object) {
    element.gameObject = &object;
    if (const LevelObjectId* objectId = object.get<LevelObjectId>()) element.id = objectId->id;
    if (const AnimationFile* animation = LevelHost::get().keyframes())
        element.timelineIndex = AnimationSystem::timelineIndexForName(*animation, element.localName);
    element.originalLocalPosition = object.localPosition();
    element.originalLocalRotation = object.localRotation();
    element.originalLocalScale = object.localScale();
    if (const MeshRenderer* renderer = object.get<MeshRenderer>())
        element.originalEmissionColor = renderer->material.emissionColor;
}

// Items start hidden and are numbered from 0 in order of registration. If several share a parent,
// its link stays with the first.
void makeItem(Element& element) {
    element.visible = false;
    element.itemId = ElementRegistry::itemIdCounter++;
    if (SceneObject* holder = element.gameObject->parent()) {
        ItemReference& link = getOrAdd<ItemReference>(*holder);
        if (!link.item) link.item = &element;
    }
}

Element* elementNamedLike(const SceneObject* object) {
    if (!object) return nullptr;
    // Names are compared rather than objects, so an element in another branch can answer if it has
    // the same name and was registered earlier.
    for (Element* element : ElementRegistry::elements)
        if (element->localName == object->name) return element;
    return nullptr;
}

}  // namespace

// This destroys the records, so no element pointer from before may be used afterwards. The puzzle
// root is left as it is.
void ElementRegistry::clearRegistry() {
    records.clear();
    elements.clear();
    zoomAreas.clear();
    zoomCameras.clear();
    planeObjects.clear();
    // Elements may be registered during an event, while the controller walks the table.
    elements.reserve(MAX_ELEMENTS);
    elementCount = zoomAreasCount = itemIdCounter = 0;
    time = deltaTime = 0;
    itemTarget = nullptr;
}

Element* ElementRegistry::registerElement(std::string_view name, SceneObject* knowTransform) {
    // A given object wins over the search. With neither an object nor a puzzle root, the result is
    // null and is refused below.
    SceneObject* object = knowTransform || !cageGameObject ? knowTransform : cageGameObject->find(name);
    if (!object) {
        Log::warning("Trying to register element with bad name: {}", name);
        return nullptr;
    }
    // The limit also keeps `elements` within the space that `clearRegistry` reserves, so adding
    // one does not reallocate the list under a running loop.
    if (elementCount >= MAX_ELEMENTS) {
        Log::warning("A level can have {} elements; {} is refused", MAX_ELEMENTS, name);
        return nullptr;
    }

    // A deque leaves its existing elements in place when it grows at the end, so pointers to
    // earlier records stay valid.
    Element& element = records.emplace_back();
    element.name = name;
    // "cage/door/key" becomes "key". Without a slash `rfind` gives npos, which wraps to 0 when 1
    // is added, so the whole name is kept.
    element.localName = knowTransform ? name : name.substr(name.rfind('/') + 1);
    describe(element, *object);
    if (element.localName.starts_with("item")) makeItem(element);
    // Copied after `makeItem`, so that the network state of an item starts out hidden as well.
    element.networkElement = {element.id, element.current, element.visible, element.usable};
    element.dontSync = LevelHost::get().position() == UNSYNCED_POSITION;

    // An object that is bound twice answers touches as the first of its elements.
    ElementReference& link = getOrAdd<ElementReference>(*object);
    if (!link.reference) link.reference = &element;
    getOrAdd<ElementInspector>(*object).targetElement = link.reference;

    LevelBase::rotateFacingPointerPosLastFrame = LevelBase::dragFromToDragStartOffset = Vec3(0);
    elements.emplace_back(&element);
    ++elementCount;
    return &element;
}

void ElementRegistry::registerZoomArea(Element* zoomArea, Element* zoomCamera) {
    if (zoomAreasCount >= MAX_ZOOM_AREAS)
        return Log::warning("A level can have {} zoom areas; another is refused", MAX_ZOOM_AREAS);
    // Both lists grow even when the area or the camera is null; otherwise the later pairs would no
    // longer line up.
    zoomAreas.emplace_back(zoomArea);
    zoomCameras.emplace_back(zoomCamera);
    ++zoomAreasCount;

    if (!zoomArea) return;
    zoomArea->availableInMode = GameMode::Normal;
    // In AR mode the area is hidden and disabled, but its pair has already been stored and keeps
    // its index.
    if (PlayerSave::current->gameMode == GameMode::AR) zoomArea->visible = zoomArea->usable = false;
}

void ElementRegistry::changeCameraForZoomArea(Element* zoomArea, Element* zoomCamera) {
    // An area that is not in the list changes nothing.
    if (const int pair = indexOf(zoomAreas, zoomArea); pair >= 0) zoomCameras[pair] = zoomCamera;
}

void ElementRegistry::setVisible(Element* element, bool visible, bool playSound) {
    // Without a change there is nothing to do, so showing a visible element again does not repeat
    // its sound.
    if (element->visible == visible) return;
    element->visible = visible;
    if (!visible || !playSound || !element->gameObject) return;
    if (const AudioTag* tag = element->gameObject->get<AudioTag>()) playSounds(&tag->visible, tag->mixerGroup, false);
}

void ElementRegistry::expandButtonCollision(Element* button) {
    Collider* collider = button->gameObject->get<Collider>();
    // A collider with a mesh keeps its size. The size is multiplied in place, so a second call
    // makes it four times the first.
    if (collider && !collider->mesh) collider->size *= 2.0f;
}

Element* ElementRegistry::getFirstChild(const Element* element) {
    return elementNamedLike(element->gameObject->child(0));
}

Element* ElementRegistry::getParent(const Element* element) {
    return elementNamedLike(element->gameObject->parent());
}

Vec3 ElementRegistry::getPosition(const Element* element) {
    return element->gameObject->position();
}

void ElementRegistry::setPosition(Element* element, Vec3 position) {
    element->gameObject->setPosition(position);
}

}  // namespace hx
