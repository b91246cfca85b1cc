#include "network/NetClient.h"

#include "engine/core/Log.h"

namespace hx {

void NetClient::endSession() {
    if (!sessionRunning) return;
    Log::message("Ending multiplayer session");
    sessionRunning = false;
}

void NetClient::forget() {
    sessionRunning = isKing = false;
    partnerCount = 0;
}

}  // namespace hx
