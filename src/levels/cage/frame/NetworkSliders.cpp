/*
 * Builds maps from each track point to its neighbours and drags sliders along them. Fixed tracks
 * need one map from networkOf; a CarriedNetwork derives one for the present stops of its carriers
 * and keeps it for the next time they stand so. The level hands the map to
 * NetworkSliders::process, which first notes the points that the sliders occupy and then moves
 * each slider.
 */
#include "levels/cage/frame/NetworkSliders.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

// Links one way, so callers call it twice. A neighbour already listed is not added again, as a
// chain and a joint may name the same pair.
void link(PointMap& network, Element* from, Element* to) {
    ElementList& neighbours = network[from];
    if (!contains(neighbours, to)) neighbours.push_back(to);
}

}  // namespace

PointMap networkOf(std::span<const ElementList> chains) {
    PointMap network;
    for (const ElementList& chain : chains) {
        for (size_t i = 0; i < chain.size(); ++i) {
            // Indexing makes the entry, so even a chain of one point is in the network. With the
            // chains A-B-C and D-B-E, B ends up with the neighbours A, C, D and E.
            ElementList& neighbours = network[chain[i]];
            if (i > 0) neighbours.push_back(chain[i - 1]);
            if (i + 1 < chain.size()) neighbours.push_back(chain[i + 1]);
        }
    }
    return network;
}

CarriedNetwork::CarriedNetwork(Setup given) : setup(std::move(given)) {
    // `at` throws for a joint that names no ring, which lets networkAt index the rings without a
    // check.
    for (const auto& [first, second] : setup.joints) {
        if (setup.rings.at(first).ports.size() != setup.rings.at(second).ports.size())
            Log::error("Rings that meet want as many ports");
    }
}

// Every point is in the network, also one that leads nowhere at these stops, so that a slider there stays.
PointMap CarriedNetwork::networkAt(std::span<const int> stops) const {
    PointMap network;
    for (const ElementList& chain : setup.chains) {
        for (Element* point : chain) network[point];
    }
    for (const Ring& ring : setup.rings) {
        for (Element* port : ring.ports) {
            if (port) network[port];
        }
    }
    for (const ElementList& chain : setup.chains) {
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            link(network, chain[i], chain[i + 1]);
            link(network, chain[i + 1], chain[i]);
        }
    }
    for (const auto& [first, second] : setup.joints) {
        const ElementList& inner = setup.rings[first].ports;
        const ElementList& outer = setup.rings[second].ports;
        const int count = static_cast<int>(inner.size());
        // The outer port that meets inner port i is i - turn. With four ports, the inner ring at
        // stop 0 and the outer at stop 1, turn is 1 and inner port 0 meets outer port 3.
        const int turn =
            (setup.rings[second].carrier ? stops[second] : 0) - (setup.rings[first].carrier ? stops[first] : 0);
        for (int i = 0; i < count; ++i) {
            // The remainder of a negative number is negative or zero in C++, so count is added and
            // the remainder taken again: -1 becomes 3 of 4.
            Element* meets = outer[((i - turn) % count + count) % count];
            if (!inner[i] || !meets) continue;
            link(network, inner[i], meets);
            link(network, meets, inner[i]);
        }
    }
    return network;
}

// The reference stays valid while this object lives, as entries of the map are not erased and a
// std::map does not move them when it grows. Each combination of stops is built once, when it is
// first met.
const PointMap& CarriedNetwork::network() {
    std::vector<int> stops;
    for (const Ring& ring : setup.rings) stops.push_back(ring.carrier ? LevelBase::getHotspot(ring.carrier) : 0);
    auto found = made.find(stops);
    if (found == made.end()) found = made.emplace(stops, networkAt(stops)).first;
    return found->second;
}

Vec3 NetworkSliders::normalOf(const Element* slider) const {
    const SceneObject& object = options.normalOf ? *options.normalOf->gameObject : *slider->gameObject;
    switch (options.normal) {
        case NetworkSliderOptions::Normal::Right: return object.right();
        case NetworkSliderOptions::Normal::Left: return -object.right();
        case NetworkSliderOptions::Normal::Up: return object.up();
    }
    return object.right();
}

void NetworkSliders::process(const PointMap& network) {
    // The options outlive the call, so the last event's points are dropped. The list is complete
    // before the first slider moves, so that all of them are dragged against the same one; it also
    // holds the moving slider's own nearest point.
    options.drag.taken.clear();
    for (const Element* slider : sliders)
        options.drag.taken.emplace_back(LevelBase::getClosestElement(slider, network.keys()));
    for (Element* slider : sliders) LevelBase::dragAlongPointNetwork(slider, network, normalOf(slider), options.drag);
}

}  // namespace hx
