#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// The ears: spatial sources and reverb zones are heard from its object.
class AudioListener : public Component {
public:
    /// The listener enabled last, or null.
    static AudioListener* current();
};

}  // namespace hx
