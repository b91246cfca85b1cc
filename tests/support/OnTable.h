#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/core/Bytes.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "game/GameDebug.h"
#include "network/ArFramework.h"
#include "network/NetSerialized.h"
#include "network/TarnAR.h"
#include "playtest/Player.h"
#include "support/FakeLink.h"

namespace hx::test {

/// A two-player box standing on the table, played on this device by pointer. Paired, this device leads and the
/// partner is a link whose packages the test writes: what the partner's device would send as its player moves parts.
/// Alone, the link has no partner.
struct OnTable : testing::Test {
    OnTable(const char* scene, bool paired)
        : paired(paired), game{{scene}, {}, [this] {
                                   GameDebug::stopTimeFlag = true;
                                   Game::table = true;
                                   PlayerSave::current->gameMode = GameMode::AR;
                                   link = &FakeLink::install(this->paired ? 1 : 0);
                               }} {}

    void SetUp() override {
        player.wait(12);
        if (paired) NetClient::isKing = NetClient::handshakeDone = true;
        player.press("PlaceButton");
        player.press("PlayButton");
        player.wait(0.5f);
        if (paired) link->arrive({NetPackageType::AnchorReceived, SerializedNetInt::write(NetInt{.number = 1})});
        player.wait(5);
        link->sent.clear();
    }
    void TearDown() override { EXPECT_EQ(game.log.warningsAndErrors(), 0); }

    /// In place of `SetUp`, for the partner's device: the leader's device stands the box, and this one waits for it.
    void waitForTheLeadersBox() {
        player.wait(12);
        NetClient::handshakeDone = true;
        NetClient::isKing = false;
        link->arrive({NetPackageType::SimulatedAnchorSend, std::nullopt});
        player.wait(TarnAR::SIMULATED_ANCHOR_PLACE + 0.5f);
        link->arrive({NetPackageType::BeginPlaying, SerializedNetStandHeight::write(NetStandHeight{0.5f, 0})});
        player.wait(5);
        link->sent.clear();
    }

    /// The partner's device reports where its player has put these parts, and holds them for a while; then the test
    /// waits that long.
    void partnerMoves(std::initializer_list<std::pair<const char*, float>> parts, float then = 0.2f) {
        ByteWriter writer;
        writer.write(++partnerTick);
        writer.write(std::uint32_t{0});
        writer.write(static_cast<std::uint16_t>(parts.size()));
        for (const auto& [name, current] : parts) {
            const auto index = std::ranges::find(LevelBase::elements, Part(name).get()) - LevelBase::elements.begin();
            writer.write(static_cast<std::uint16_t>(index | 0x4000 | 0x8000));
            writer.write(current);
        }
        link->arrive({NetPackageType::ElementDataNew, writer.bytes});
        player.wait(then);
    }
    void partnerSends(NetInt message) {
        link->arrive({NetPackageType::Int, SerializedNetInt::write(message)});
        player.wait(0.2f);
    }
    void partnerSends(NetVector3 message) {
        link->arrive({NetPackageType::Vector3, SerializedNetVector3::write(message)});
        player.wait(0.2f);
    }
    /// The numbers and the vectors that this device sent since the last call.
    std::pair<std::vector<NetInt>, std::vector<NetVector3>> takeSent() {
        std::pair<std::vector<NetInt>, std::vector<NetVector3>> messages;
        for (const auto& [package, reliable] : link->sent) {
            if (package.type == NetPackageType::Int) messages.first.push_back(*SerializedNetInt::read(*package.data));
            if (package.type == NetPackageType::Vector3) {
                messages.second.push_back(*SerializedNetVector3::read(*package.data));
            }
        }
        link->sent.clear();
        return messages;
    }
    std::vector<NetInt> takeSentNumbers() { return takeSent().first; }

    /// The device walks round the table to face that side: 0 is side A, 90 side D, 180 side C.
    void face(float degrees) {
        ar::TrackedPoseDriver::device.around = degrees;
        player.wait(0.5f);
    }
    static Vec2 pixelOf(const char* part) { return Game::worldToPixels(Part(part)->gameObject->position()); }
    void tap(const char* part) {
        player.tapAt(pixelOf(part));
        player.wait(0.3f);
    }
    /// Puts the finger on the part, moves it over to where the other is drawn, and lets go.
    void dragOnto(const char* part, const char* target, float seconds = 0.6f) {
        player.fingerDown(pixelOf(part));
        player.fingerGlide(pixelOf(target), seconds);
        player.wait(0.2f);
        player.fingerUp();
        player.wait(0.3f);
    }
    static bool lit(const char* part) { return Part(part)->current > 0.5f; }
    static bool played(const char* part) { return !LevelBase::isAtStart(Part(part).get()); }

    const bool paired;
    FakeLink* link = nullptr;
    std::uint32_t partnerTick = 100;
    Playthrough game;
    Player player{game};
};

}  // namespace hx::test
