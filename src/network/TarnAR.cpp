#include "network/TarnAR.h"

#include "engine/core/Log.h"

namespace hx {

void TarnAR::toggleAR(bool value, Camera*) {
    if (!session) return;
    Log::message("Toggle AR: {}", value ? "True" : "False");
    session->setEnabled(value);
}

}  // namespace hx
