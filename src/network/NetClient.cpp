#include "network/NetClient.h"

#include "engine/core/Log.h"

namespace hx {

void NetClient::init() {
    if (sessionRunning) return;
    Log::message("initing NetClient");
    sessionRunning = true;
    isOtherInited = false;
}

void NetClient::endSession() {
    if (!sessionRunning) return;
    Log::message("Ending multiplayer session");
    sessionRunning = false;
}

void NetClient::forget() {
    sessionRunning = isKing = isOtherInited = false;
    partnerCount = 0;
}

}  // namespace hx
