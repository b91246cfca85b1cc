#include "levels/cage/frame/NetworkSliders.h"

#include "engine/scene/SceneObject.h"

namespace hx {

PointMap networkOf(std::initializer_list<ElementList> chains) {
    PointMap network;
    for (const ElementList& chain : chains) {
        for (size_t i = 0; i < chain.size(); ++i) {
            ElementList& neighbours = network[chain[i]];
            if (i > 0) neighbours.push_back(chain[i - 1]);
            if (i + 1 < chain.size()) neighbours.push_back(chain[i + 1]);
        }
    }
    return network;
}

void NetworkSliders::process(const PointMap& network) {
    options.taken.clear();
    for (const Element* slider : sliders)
        options.taken.emplace_back(LevelBase::getClosestElement(slider, network.keys()));
    for (Element* slider : sliders)
        LevelBase::dragAlongPointNetwork(slider, network, slider->gameObject->right(), options);
}

}  // namespace hx
