// What the partner's packages do here, and the election of the device that leads.
#include <cmath>
#include <utility>

#include "boxgame/BoxEnding.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/Notices.h"
#include "framework/WalkthroughSystem.h"
#include "frontend/menu/Menu.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TarnAR.h"

namespace hx {
namespace {

constexpr int ANCHORS_AT_ONCE = 64;

bool inTwoPlayerLevel() {
    return Game::instance && !Game::isMenuScene() && Game::isMultiplayerLevel(Game::currentSelectedLevel);
}

bool inMenu() {
    return Menu::instance && Game::isMenuScene();
}

/// Whether the package means something in the running scene. Placing the box, element data and a level's messages
/// belong to a two-player level; the start of a level to the menu, and only that of a two-player level.
bool fitsScene(NetPackageType type, const NetPackage& package) {
    switch (type) {
        case NetPackageType::ElementDataNew:
        case NetPackageType::ElementAck:
        case NetPackageType::PlaceCageNonCollaboration:
        case NetPackageType::StandHeight:
        case NetPackageType::Int:
        case NetPackageType::Vector3:
        case NetPackageType::BeginPlaying:
        case NetPackageType::AnchorReceived:
        case NetPackageType::SimulatedAnchorSend: return inTwoPlayerLevel();
        case NetPackageType::StartLevel: {
            if (!inMenu() || !package.data) return false;
            const std::optional<NetInt> level = SerializedNetInt::read(ByteSpan(*package.data));
            return level && Game::isMultiplayerLevel(level->number);
        }
        default: return true;
    }
}

void sendIsReady() {
    const Handshake handshake{.menuOpenedTimestamp = Menu::menuOpenedTimestamp, .number = NetClient::myNumber};
    NetClient::sendPackage({NetPackageType::IsReady, SerializedHandshake::write(handshake)}, true);
}

void elect(const Handshake& partner) {
    const std::int64_t ownTime = Menu::menuOpenedTimestamp;
    int order = ownTime < partner.menuOpenedTimestamp ? -1 : ownTime > partner.menuOpenedTimestamp ? 1 : 0;
    if (order == 0) order = NetClient::myNumber < partner.number ? -1 : NetClient::myNumber > partner.number ? 1 : 0;
    if (order == 0) {
        NetClient::myNumber = NetClient::drawNumber();
        return sendIsReady();
    }
    NetClient::handshakeDone = true;
    NetClient::takingPartnerIn = false;
    const bool bring = std::exchange(TarnAR::partnerToBring, false);
    if (order < 0) {
        NetClient::isKing = true;
        // The partner that came back is in the menu, or in this level from its start: a start from the menu reaches the
        // first, and the second drops it.
        if (bring && inTwoPlayerLevel()) {
            NetClient::sendPackage(
                {NetPackageType::StartLevel, SerializedNetInt::write(NetInt{.number = Game::currentSelectedLevel})},
                true);
        }
        return;
    }
    // The leader places the box. The placement screen shows this device the partner's hints and no button, as in a
    // level that starts with the leader known; hiding the whole screen would leave this player an empty table. The
    // refresh button goes, as it would have gone then.
    if (inTwoPlayerLevel() && Game::instance->arModeRefreshButton)
        Game::instance->arModeRefreshButton->setActive(false);
}

template <class Record>
std::optional<Record> payload(const NetPackage& package) {
    if (!package.data) return std::nullopt;
    return Serialized<Record>::read(ByteSpan(*package.data));
}

/// A stand height as a game sends it: within the stand's reach, and for `StandHeight` at a time since start-up.
std::optional<NetStandHeight> standHeight(const NetPackage& package, std::string_view name) {
    const std::optional<NetStandHeight> height = payload<NetStandHeight>(package);
    if (!height) return std::nullopt;
    if (!(height->height >= Game::lowestStand && height->height <= Game::highestStand)) {
        NetClient::dropped(fmt::format("a {} of height {}", name, height->height));
        return std::nullopt;
    }
    if (!std::isfinite(height->timestamp) || height->timestamp < 0) {
        NetClient::dropped(fmt::format("a {} of time {}", name, height->timestamp));
        return std::nullopt;
    }
    return height;
}

/// What the partner's framework reports of the anchors added (less those removed) at once is a handful; the sum of the
/// reports stays an int.
void countAnchors(const NetPackage& package) {
    const std::optional<NetInt> anchors = payload<NetInt>(package);
    if (!anchors) return;
    int sum = 0;
    if (anchors->number < -ANCHORS_AT_ONCE || anchors->number > ANCHORS_AT_ONCE ||
        __builtin_add_overflow(TarnAR::anchorReceivedCount, anchors->number, &sum)) {
        return NetClient::dropped(fmt::format("an AnchorReceived of {} anchors", anchors->number));
    }
    TarnAR::anchorReceivedCount = sum;
}

/// The partner's vectors are positions in its box.
std::optional<NetVector3> vector3(const NetPackage& package) {
    const std::optional<NetVector3> vector = payload<NetVector3>(package);
    if (vector && !std::isfinite(vector->x + vector->y + vector->z)) {
        NetClient::dropped(fmt::format("a Vector3 of ({}, {}, {})", vector->x, vector->y, vector->z));
        return std::nullopt;
    }
    return vector;
}

// A partner that comes back while the box opens waits for the menu: the session ends now rather than at the box's end,
// so that the partner is not answered meanwhile, and its dialog waits for another player rather than tell of one
// choosing a box. True if so.
bool holdsPartnerOff() {
    if (!BoxEnding::endingStarted || !inTwoPlayerLevel()) return false;
    NetClient::endSession();
    return true;
}

void dispatch(const NetPackage& package) {
    if (!fitsScene(package.type, package)) return;
    const ByteSpan data = package.data ? ByteSpan(*package.data) : ByteSpan();
    switch (package.type) {
        case NetPackageType::IsInited:
            // Outside a session the handshake waits: the partner's `IsInited` is answered by ours once one opens.
            if (!NetClient::inited) return;
            // Each game sends its `IsInited` before its `IsReady`: one after it opens a session anew.
            if (NetClient::heardReady) {
                NetClient::takePartnerIn();
                if (holdsPartnerOff()) return;
            }
            if (NetClient::sentInitedAck) return;
            NetClient::sendPackage({NetPackageType::IsInitedAck}, true);
            NetClient::sendPackage({NetPackageType::IsInited}, true);
            NetClient::sentInitedAck = true;
            return;
        case NetPackageType::IsInitedAck: NetClient::isOtherInited = true; return;
        case NetPackageType::IsReady:
            if (const auto handshake = payload<Handshake>(package)) {
                NetClient::heardReady = true;
                elect(*handshake);
            }
            return;
        case NetPackageType::ElementDataNew: return Game::instance->receiveElementData(data);
        case NetPackageType::ElementAck: return Game::instance->receiveElementAck(data);
        case NetPackageType::PlaceCageNonCollaboration: Game::currentSetupState2 = SetupState::MovingCage; return;
        case NetPackageType::StandHeight:
            if (const auto height = standHeight(package, "StandHeight");
                height && height->timestamp > TarnAR::lastHeightTimestamp) {
                TarnAR::lastHeightTimestamp = height->timestamp;
                Game::changeStandHeight(height->height, true);
            }
            return;
        case NetPackageType::StartLevel:
            if (const auto level = payload<NetInt>(package)) Menu::instance->levelButtonClick(level->number);
            return;
        case NetPackageType::Int:
            if (const auto message = payload<NetInt>(package)) LevelBase::netInts.push_back(*message);
            return;
        case NetPackageType::Vector3:
            if (const auto message = vector3(package)) LevelBase::netVector3.push_back(*message);
            return;
        case NetPackageType::BeginPlaying:
            if (const auto height = standHeight(package, "BeginPlaying")) {
                Game::changeStandHeight(height->height, true);
                Game::currentSetupState2 = SetupState::SetupDone;
            }
            return;
        case NetPackageType::AnchorReceived: return countAnchors(package);
        case NetPackageType::SimulatedAnchorSend:
            TarnAR::anchorPlaceTimer = TarnAR::SIMULATED_ANCHOR_PLACE;
            ++TarnAR::anchorPlaceCounter;
            return;
        default: return;  // pings are the transport's, and the rest carries nothing for us
    }
}

// A partner that came back starts its level from the placement, or is in the menu. Either way the box starts again
// here, from the placement too, for nothing of what was played here is on the partner's device.
void startAgainWithPartner() {
    FadeScreen* fade = Game::instance ? Game::instance->fadeScreenRefrence.get() : nullptr;
    if (!fade || !inTwoPlayerLevel() || Game::isFadingToBlack()) return;
    // A box that is opening goes on to its end, and the menu, where the partner is taken in as ever once the player
    // opens the two-player boxes again: the player is told so.
    if (holdsPartnerOff()) return Notices::post(Notices::partnerBackAfterBox);
    Log::message("The partner came back: the box starts again for both");
    TarnAR::restartingForPartner = TarnAR::partnerToBring = true;
    if (WalkthroughSystem::isPlaying()) WalkthroughSystem::stop();
    fade->fadeToBlack(FadeTo::Restart, {.showNote = false, .title = "arPartnerBack"});
}

}  // namespace

void TarnAR::pollPackages() {
    // The level that was to start again may have ended first, and led to the menu.
    if (inMenu()) restartingForPartner = partnerToBring = false;
    // Once the menu heads for a level, what the partner sent next is the level's: the leader may have stood the box
    // before its start reached us, and it comes in the same breath after a drop. It waits for the level, as what a
    // partner that came back sends waits for the level's new start.
    while (!(inMenu() && Menu::instance->readyToStartGame) && !restartingForPartner) {
        if (std::exchange(NetClient::partnerCameBack, false)) {
            startAgainWithPartner();
            continue;
        }
        const std::optional<NetPackage> package = NetClient::pollPackage();
        if (!package) return;
        try {
            dispatch(*package);
        } catch (const FormatError&) {
            // A payload that does not decode is skipped.
        }
    }
}

void TarnAR::Update() {
    if (!Game::isMultiplayerLevel(Game::currentSelectedLevel) && !Game::isMenuScene()) return;
    NetClient::update();
    pollPackages();
    if (!Game::isMenuScene()) stepSharedSession(Time::deltaTime);
}

}  // namespace hx
