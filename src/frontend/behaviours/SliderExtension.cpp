/*
 * Adds a flag to the slider's setter that chooses between the notifying and the silent one.
 */
#include "frontend/behaviours/SliderExtension.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_SCRIPT(SliderExtension);

void SliderExtension::setValue(float input, bool sendCallback) {
    if (sendCallback) {
        setValue(input);
    } else {
        setValueSilently(input);
    }
}

}  // namespace hx
