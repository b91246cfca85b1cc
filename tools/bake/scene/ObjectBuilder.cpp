/*
 * Turns an entry, with the layers and amendments that shape it, into a BuiltObject, and does the
 * same for its children by recursion. `build` wraps `buildObject` and adds to an error the chain
 * of objects that led to it. Inside, the order counts: the pose comes before the timeline that
 * starts from it, and the children come before the collider, which may be fitted around their
 * meshes. Components are tried out on a throwaway object, while the result keeps just their data.
 */
#include "ObjectBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "Clips.h"
#include "Motions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/MeshRenderer.h"

namespace hx::bake {
namespace {

// The root has depth 0, so depths 0 to 63 are built and an object at depth 64 is taken for a part
// that contains itself.
constexpr int deepestObject = 64;
// `addComponents` passes over these keys and `startKeys`. A key that `buildObject` starts to read
// must be added to one of the lists, or it is looked up as a component and refused as unknown.
constexpr std::string_view objectKeys[] = {"active", "boundAfter", "children", "clips",   "clue",     "collider",
                                           "finish", "lights",     "name",     "scripts", "material", "shapes"};
/// The keys of `StartState`, which only a bound object may have.
constexpr std::string_view startKeys[] = {"usable", "visible", "area",    "hotspots",  "circular",     "snap",
                                          "stop",   "current", "glowsTo", "dissolves", "spellHintFade"};

// Collects the maps that `Settings` is made from. Amendments with an empty path are meant for this
// object itself and go after its own layers, so they come later in the order. Amendments that
// aren't maps are left to `childrenOf`.
std::vector<Instance> layersOf(const Entry& entry) {
    std::vector<Instance> layers;
    for (const Instance& layer : entry.layers) {
        if (layer.node->isMap()) layers.push_back(layer);
    }
    for (const auto& [path, change] : entry.amendments) {
        if (!path.empty() || !change.node->isMap()) continue;
        // An amendment is read in its own scope, widened by its `let`, and not in the scope of the
        // entry that it changes.
        layers.push_back({{change.node, change.scope.withAll(change.node->find("let"))}, {}});
    }
    return layers;
}

// Works in three steps: the `children` lists of the layers, then the lists that amend this object,
// then the amendments that go deeper. The last step must wait, because it looks children up by
// name in the finished list.
std::vector<Entry> childrenOf(const Entry& entry, const Settings& settings) {
    std::vector<Entry> children;
    for (const Setting& list : settings.additions("children")) applyList(children, list, Listing::Extends);
    for (const auto& [path, change] : entry.amendments) {
        if (path.empty() && !change.node->isMap()) applyList(children, change, Listing::Orders);
    }
    for (const auto& [path, change] : entry.amendments) {
        if (path.empty()) continue;
        Entry* child = findEntry(children, path[0]);
        if (!child) change.node->fail(fmt::format("'{}' has no child '{}'", entry.name, path[0]));
        // Each level takes one name off the path. An amendment for [a, b] reaches the child 'a' as
        // [b] and its child 'b' as an empty path, where `layersOf` or the loop above picks it up.
        child->amendments.push_back({{path.begin() + 1, path.end()}, change});
    }
    return children;
}

/// Of the object's own mesh or, without one, of its descendants' meshes.
Bounds visibleBounds(const BuiltObject& built) {
    if (built.object.mesh) return built.object.mesh->bounds;
    Bounds bounds;
    for (const BuiltObject& child : built.children) {
        const Bounds inner = visibleBounds(child);
        // Empty bounds have no corners worth moving; including them would stretch the result to
        // points where nothing is visible.
        if (inner.empty()) continue;
        const Bounds moved = inner.transformed(child.object.pose.matrix());
        bounds.include(moved.min);
        bounds.include(moved.max);
    }
    return bounds;
}

// Makes a box from a written `size` or, without one, from the visible meshes. Needs
// `built.children` to be complete, since an object without a mesh is measured by its descendants.
SceneFile::ColliderShape boxCollider(const BuiltObject& built, const Data& settings) {
    SceneFile::ColliderShape collider{.kind = SceneFile::ColliderKind::Box};
    if (settings.has("size")) {
        collider.size = built.space.size(settings["size"]);
    } else {
        const Bounds bounds = visibleBounds(built);
        if (bounds.empty()) settings.fail("the collider has no shapes to fit; expected a 'size'");
        collider.center = bounds.center();
        collider.size = bounds.size();
    }
    // The padding is added on both sides of each axis: a size of 1 with a pad of 0.1 becomes 1.2,
    // and the centre stays.
    if (!settings["pad"].isNull()) collider.size += 2.0f * built.space.size(settings["pad"]);
    // `at` moves the box from the centre found so far, so it is an absolute position beside a
    // `size` but a shift for a fitted box.
    collider.center += built.space.point(settings["at"]);
    settings.read("enabled", collider.enabled);
    settings.rejectUnknownKeys();
    return collider;
}

SceneFile::ColliderShape colliderOf(const BuiltObject& built, const Setting* setting) {
    Data fitted = Data::map();
    if (!setting) {
        // Without a `collider` key, '#collision' in the name asks for a fitted box. The bounds are
        // checked first because `boxCollider` fails on empty ones, and an object that is merely
        // tagged shall not fail.
        const bool tagged = built.object.name.find("#collision") != std::string::npos;
        return tagged && !visibleBounds(built).empty() ? boxCollider(built, fitted) : SceneFile::ColliderShape{};
    }
    const Data written = setting->evaluate();
    if (written.isNull()) return {};
    if (written.isMap()) return boxCollider(built, written);
    const auto kind = written.choice<SceneFile::ColliderKind>({"none", "fit", "mesh"});
    if (kind == SceneFile::ColliderKind::Mesh && !built.object.mesh) written.fail("a mesh collider needs shapes");
    // The settings for a fitted box are an empty map made here, so they borrow the place of the
    // written word; the error about missing shapes can then point to it.
    fitted.source = written.source;
    return kind == SceneFile::ColliderKind::Box ? boxCollider(built, fitted) : SceneFile::ColliderShape{kind};
}

// The bounds 0 and 1 are both allowed. `isNumber` is asked besides the conversion, so that a value
// of another kind doesn't pass just because it can be converted.
float fraction(const Data& value) {
    const float number = value.as<float>();
    if (!value.isNumber() || number < 0 || number > 1) value.fail("expected a number from 0 to 1");
    return number;
}

// Fills either `hotspotCount` or `hotspotValues`, not both, and `startOf` relies on this to tell
// how many hotspots there are.
void readHotspots(StartState& start, const Data& hotspots) {
    if (hotspots.isNumber()) {
        start.hotspotCount = hotspots.as<int>();
        // The two conversions differ when the number has a fraction: 2.5 is no whole count, so it
        // is refused like 0.
        if (start.hotspotCount < 1 || start.hotspotCount != hotspots.as<float>())
            hotspots.fail("expected a count of hotspots, or a list of them");
        return;
    }
    if (!hotspots.isList() || hotspots.items().empty())
        hotspots.fail("expected a count of hotspots, or a list of them");
    for (const Data& value : hotspots.items()) {
        start.hotspotValues.push_back(fraction(value));
        // Equal neighbours are refused too: [0, 0.5, 0.5] fails at its third value.
        if (start.hotspotValues.size() > 1 && start.hotspotValues.back() <= start.hotspotValues.end()[-2])
            value.fail("expected hotspots in rising order");
    }
}

/// The keys of `StartState`. A key that changes a fresh element's hotspots needs `hotspots` beside it.
StartState startOf(const Settings& settings, bool bound) {
    StartState start;
    for (const std::string_view key : startKeys) {
        const Data value = settings.value(key);
        // For an unbound object, a key that is null counts as not written. `usable: true` is let
        // through because it asks for nothing special, while the other keys fail whatever their
        // value.
        if (bound || value.isNull()) continue;
        if (key == "usable") {
            if (!value.as<bool>()) value.fail("only a bound object can be made unusable");
        } else {
            value.fail(fmt::format("only a bound object can have '{}'", key));
        }
    }
    const auto flag = [&](std::string_view key, bool& field) {
        // A null leaves the field at the default of `StartState`.
        if (const Data value = settings.value(key); !value.isNull()) field = value.as<bool>();
    };
    flag("usable", start.usable);
    flag("visible", start.visible);
    flag("dissolves", start.dissolves);
    flag("spellHintFade", start.spellHintFade);
    if (const Data area = settings.value("area"); !area.isNull()) {
        if (!area.isText()) area.fail("expected the name of a bound object");
        start.area = area.as<std::string>();
        start.areaSource = area.source;
    }
    const Data hotspots = settings.value("hotspots");
    if (!hotspots.isNull()) readHotspots(start, hotspots);
    for (const std::string_view key : {"circular", "snap"}) {
        if (const Data value = settings.value(key); !value.isNull() && hotspots.isNull())
            value.fail(fmt::format("expected 'hotspots' beside '{}'", key));
    }
    flag("circular", start.circular);
    if (const Data snap = settings.value("snap"); !snap.isNull()) start.snap = snap.as<float>();
    const Data stop = settings.value("stop");
    const Data current = settings.value("current");
    if (!stop.isNull()) {
        // The count comes from the list, else from the number, else it is 2 for an element without
        // `hotspots`. That is why the hotspots are read before `stop`. With [0, 0.5, 1] the count
        // is 3 and `stop` may be 0, 1 or 2.
        const int count = !start.hotspotValues.empty() ? static_cast<int>(start.hotspotValues.size())
                          : start.hotspotCount > 0     ? start.hotspotCount
                                                       : 2;
        start.stop = stop.as<int>();
        if (!current.isNull()) current.fail("expected 'stop' or 'current', not both");
        if (!stop.isNumber() || start.stop != stop.as<float>() || start.stop < 0 || start.stop >= count)
            stop.fail(fmt::format("expected the number of one of its {} hotspots, from 0", count));
    }
    if (!current.isNull()) start.current = fraction(current);
    if (const Data glow = settings.value("glowsTo"); !glow.isNull()) start.glowsTo = glow.as<float>();
    return start;
}

/// The names in every `lights` of the object and its parts, each a name or a list of them; nulls are left out.
void addLights(BuiltObject& built, const Settings& settings) {
    for (const Setting& setting : settings.additions("lights")) {
        const Data value = setting.evaluate();
        // Each setting overwrites the source, so it ends at the last `lights` that was read, even
        // when the names come from several.
        built.lightsSource = value.source;
        for (const Data& name : value.isList() ? value.items() : std::vector<Data>{value}) {
            if (name.isNull()) continue;
            if (!name.isText()) name.fail("expected the name of a bound object");
            built.lights.push_back(name.as<std::string>());
        }
    }
}

// Runs after the pose is known, as the clips start from it. Clips that produce no splits leave the
// object without a timeline and its pose untouched.
void addTimeline(BuiltObject& built, const Setting* clips) {
    if (!clips) return;
    TimelineBuilder builder(built.object.pose, built.space);
    for (const Instance& clip : instancesOf(*clips)) builder.addClip(clip);
    if (builder.timeline.splits.empty()) return;
    const Frame& first = builder.timeline.frames.front();
    // The object rests where its timeline begins, and a parent that fits a collider around it
    // measures it there. The pose must be copied before the move below, because `first` refers
    // into the builder's frames.
    built.object.pose = {first.position, first.rotation, first.scale};
    built.timeline = std::move(builder.timeline);
}

}  // namespace

BuiltObject ObjectBuilder::build(const Entry& entry, int depth) {
    try {
        return buildObject(entry, depth);
    } catch (const DataError& error) {
        // The last layer's node stands for the object in messages, so an entry needs at least one
        // layer.
        const Node& place = *entry.layers.back().node;
        const std::string message = error.what();
        const std::string here = fmt::format("{}:{}", place.file, place.line);
        // In a message of one line `rfind` gives npos, and npos + 1 wraps to 0, so the whole
        // message is taken as its last line.
        const std::string_view last = std::string_view(message).substr(message.rfind('\n') + 1);
        // The chain is complete once its last line names the scene file. Nothing is added either
        // when the mistake stands at the object's own place, which would only be named twice.
        // Otherwise a mistake inside a part gains one "in '...'" line per object on the way out.
        if (last.find(fmt::format("{}:", sceneFile)) != std::string_view::npos || message.starts_with(here + ":")) {
            throw;
        }
        const Node* part = place.isMap() ? place.find("part") : nullptr;
        const std::string used = part && part->isScalar() ? fmt::format(" (part '{}')", part->text) : "";
        throw DataError(fmt::format("{}\n    in '{}'{} at {}", message, entry.name, used, here));
    }
}

BuiltObject ObjectBuilder::buildObject(const Entry& entry, int depth) {
    const Node& place = *entry.layers.back().node;
    if (depth == deepestObject) place.fail("the part holds itself");
    const Settings settings(layersOf(entry), library);
    const Data name = settings.value("name");
    const Data active = settings.value("active");

    BuiltObject built{.bound = entry.bound, .space = spaceOf(settings), .source = {place.file, place.line}};
    built.object.name = name.isNull() ? entry.name : name.as<std::string>();
    built.boundAfter = settings.value("boundAfter");
    addLights(built, settings);
    built.start = startOf(settings, entry.bound);
    built.object.active = active.isNull() || active.as<bool>();
    built.object.pose = poseOf(settings, built.space, sides);
    built.object.mesh = meshes.build(settings, built.space);
    // The children are built with the same `meshes`, so the clues are taken before the recursion
    // puts it to use again.
    built.clues = meshes.clues();
    addTimeline(built, settings.last("clips"));
    for (const Entry& child : childrenOf(entry, settings)) built.children.push_back(build(child, depth + 1));
    // Has to follow the children, whose meshes and poses `visibleBounds` may need.
    built.object.collider = colliderOf(built, settings.last("collider"));
    addComponents(built, settings);
    return built;
}

void ObjectBuilder::addComponents(BuiltObject& built, const Settings& settings) {
    built.object.material = settings.merged("material");
    // The renderer reads the material for the sake of the check: what it has not read is then
    // reported as an unknown key.
    MeshRenderer().read(built.object.material);
    built.object.material.rejectUnknownKeys();
    // Of a list, the materials after the first know only the keys that they may set.
    if (built.object.material.isList()) {
        for (const Data& material : built.object.material.items()) material.rejectUnknownKeys();
    }
    library.checkPictures(built.object.material);

    // Components are created on this object to let them find mistakes in their data. It is dropped
    // at the end of the method.
    SceneObject trial(built.object.name);
    std::set<std::string_view> seen;
    for (const Setting& setting : settings.all()) {
        const std::string& key = setting.key();
        // A key that several layers set turns up several times, but its component is worked out
        // once from all of them. `insert` stands last, so that only component keys enter `seen`.
        if (isPlacementKey(key) || std::ranges::count(objectKeys, key) > 0 || std::ranges::count(startKeys, key) > 0 ||
            !seen.insert(key).second)
            continue;
        if (!ComponentRegistry::knows(key)) {
            setting.node->fail(fmt::format("unknown key '{}' on the object '{}'", key, built.object.name));
        }
        // Motions are compiled from the last setting of the key alone, and they get `built` with
        // its pose, mesh and children finished. Other components are merged over the layers.
        const Data component = holdsMotions(key) ? compileMotions(*settings.last(key), built) : settings.merged(key);
        if (component.isNull()) continue;
        ComponentRegistry::create(key, trial, component);
        library.checkPictures(component);
        built.object.components.push_back({key, component});
    }
    const Data scripts = settings.merged("scripts");
    for (const Data::Entry& script : scripts.entries()) built.object.scripts.push_back({script.key, script.value});
}

}  // namespace hx::bake
