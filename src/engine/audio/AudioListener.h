#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// The ears: spatial sources and reverb zones are heard from its object.
class AudioListener : public Listed<AudioListener> {
public:
    /// The listener enabled last, or null.
    static AudioListener* current() { return all().empty() ? nullptr : all().back(); }
};

}  // namespace hx
