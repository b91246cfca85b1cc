/*
 * Turns the `moves` in a component's settings into `tracks` of plain keyframe numbers and
 * evaluates the rest as it stands. `compileMotions` walks nested maps and carries the scope down.
 * At each `moves` it has `compileTracks` expand the entries, and `compileTrack` finds the target
 * object below the owner and samples the move from that object's pose.
 */
#include "Motions.h"

#include <fmt/format.h>

#include <algorithm>

#include "Clips.h"

namespace hx::bake {
namespace {

const BuiltObject* findChild(const BuiltObject& parent, std::string_view name) {
    const auto found =
        std::ranges::find(parent.children, name, [](const BuiltObject& child) { return child.object.name; });
    return found == parent.children.end() ? nullptr : &*found;
}

// Each name in the path must be a direct child of the one before.
const BuiltObject* findPath(const BuiltObject& parent, std::string_view path) {
    const size_t slash = path.find('/');
    const BuiltObject* child = findChild(parent, path.substr(0, slash));
    return child && slash != path.npos ? findPath(*child, path.substr(slash + 1)) : child;
}

/// Looks as SceneObject::findDescendant does, so that both find the same object.
const BuiltObject* findDescendant(const BuiltObject& parent, std::string_view path) {
    const size_t slash = path.find('/');
    for (const BuiltObject& child : parent.children) {
        if (child.object.name == path.substr(0, slash)) {
            // The first object with the leading name decides. If the rest of the path does not
            // lead on from there, the result is null, even when a later object would fit.
            return slash == path.npos ? &child : findPath(child, path.substr(slash + 1));
        }
        if (const BuiltObject* below = findDescendant(child, path)) return below;
    }
    return nullptr;
}

Data compileTrack(const std::string& path, const Written& move, float seconds, const BuiltObject& owner) {
    const BuiltObject* target = path == "." ? &owner : findDescendant(owner, path);
    if (!target) move.node->fail(fmt::format("'{}' has no descendant '{}'", owner.object.name, path));
    TimelineBuilder builder(target->object.pose, target->space);
    // A map is read as a clip and anything else as keys.
    if (move.node->isMap()) {
        builder.addClip(move, seconds);
    } else {
        builder.addKeys(move, seconds);
    }
    Data numbers = Data::list();
    for (const auto& [p, q, s, time] : builder.timeline.frames) {
        // A frame takes eleven numbers, the time first, so two frames make a flat list of 22.
        for (float number : {time, p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) numbers.push(double{number});
    }
    Data track = Data::map();
    track.set("path", path);
    track.set("frames", std::move(numbers));
    return track;
}

Data compileTracks(const Written& moves, float seconds, const BuiltObject& owner) {
    Data tracks = Data::list();
    for (const Node& move : moves.node->entries()) {
        // One key can stand for several tracks; `admit` sorts out instances, and the name is
        // filled in for each one that remains.
        for (auto& [name, instance] : familyOf(move.key, {moves.at(move), {}})) {
            if (!admit(instance)) continue;
            tracks.push(compileTrack(interpolate(name, instance), instance.resolved(), seconds, owner));
        }
    }
    return tracks;
}

}  // namespace

bool holdsMotions(std::string_view component) {
    return component == "animator" || component == "director";
}

Data compileMotions(const Written& written, const BuiltObject& owner) {
    Written settings = written.resolved();
    // Ends the recursion. A list is evaluated whole, so `moves` inside its items are not compiled.
    if (!settings.node->isMap()) return settings.evaluate();
    // Added before the loop, so that the variables hold for all entries wherever `let` stands in
    // the map. `let` itself is left out of the result.
    settings.scope = settings.scope.withAll(settings.node->find("let"));
    Data compiled = Data::map();
    compiled.source = {settings.node->file, settings.node->line};
    for (const Node& entry : settings.node->items) {
        if (entry.key == "moves") {
            // `time` is read here for the tracks and also stays in the result as an entry of its
            // own.
            const Node* time = settings.node->find("time");
            if (!time) entry.fail("expected a 'time' beside 'moves'");
            const float seconds = settings.at(*time).evaluate().as<float>();
            compiled.set("tracks", compileTracks(settings.at(entry).resolved(), seconds, owner));
        } else if (entry.key != "let") {
            compiled.set(entry.key, compileMotions(settings.at(entry), owner));
        }
    }
    return compiled;
}

}  // namespace hx::bake
