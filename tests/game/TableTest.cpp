// The box on the simulated table: the placement from the first hit to play, the surface that ray casts find, the
// partner's anchor, the device that walks round the table, and the screen blocker.
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "frontend/menu/Menu.h"
#include "game/Bench.h"
#include "network/ColliderScreenBlocker.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TableSettings.h"
#include "network/TarnAR.h"
#include "network/TarnARCameraBackground.h"
#include "support/FakeLink.h"
#include "support/FreePort.h"

namespace hx {
namespace {

struct Table : Bench {
    Table() {
        prepare = [this] {
            Game::table = true;
            PlayerSave::current->gameMode = GameMode::AR;
            if (!twoPlayers) return;
            Game::currentSelectedLevel = 114;
            link = &test::FakeLink::install();
        };
    }

    static SetupState state() { return Game::currentSetupState2; }
    static SceneObject& box() { return *game().cage; }
    static bool shown(std::string_view name) {
        const SceneObject* object = Scenes::world().findDescendant(name);
        return object && object->activeInHierarchy();
    }
    /// Where a point of the room is on the screen, in the pixels that ray casts take.
    static Vec2 pixelAt(Vec3 point) {
        const Camera& camera = *game().sceneCamera;
        return Vec2(camera.worldToScreenPoint(point)) * Screen::size() / camera.pixelSize();
    }

    bool twoPlayers = false;
    test::FakeLink* link = nullptr;
};

TEST_F(Table, AloneTheBoxIsAimedAtPlacedRaisedAndThenPlayed) {
    load({.scene = "Bench"});
    // Until the curtain has lifted and the level has opened, no button takes a touch.
    wait(12);
    // The device looks at the middle of the table, which is the surface.
    EXPECT_EQ(state(), SetupState::PlacingCage);
    EXPECT_TRUE(box().activeSelf());
    EXPECT_NEAR(distance(box().position(), ar::Table::top), 0, 0.01f);
    EXPECT_EQ(box().localScale(), Vec3(Game::cageArScale));
    EXPECT_TRUE(shown("PlaceButton") && !shown("PlayButton") && shown("arFoundSurface(Clone)"));

    // Tilting the device down brings the box nearer across the table.
    ar::TrackedPoseDriver::device.tilt = 8;
    step(2);
    EXPECT_GT(box().position().z, ar::Table::top.z + 0.1f);
    EXPECT_NEAR(box().position().y, ar::Table::top.y, 1e-4f);

    tapControl("PlaceButton");
    step(2);
    EXPECT_EQ(state(), SetupState::MovingCage);
    EXPECT_TRUE(shown("PlayButton") && shown("arStandColumn(Clone)"));
    // A drag over a quarter of the screen's height raises the stand by a quarter; it stops at 0 and at 1.5.
    for (const auto& [drag, height] :
         {std::pair{0.25f, 0.25f}, {-0.5f, 0.0f}, {0.45f, 0.45f}, {0.45f, 0.9f}, {0.45f, 1.35f}, {0.45f, 1.5f}}) {
        const float from = drag > 0 ? 100 : 1180;
        pull({360, from}, {360, from + 1280 * drag}, 0.4f);
        finger().fingerUp();
        step(1);
        EXPECT_NEAR(Game::cageFloorHeight, height, 0.02f) << drag;
    }
    EXPECT_NEAR(box().position().y - Game::cageFloorPosition.y, Game::cageFloorHeight, 1e-5f);
    EXPECT_NEAR(game().cageStandMid->localScale().y, Game::cageFloorHeight, 1e-5f);
    EXPECT_EQ(std::ranges::count(events, InteractionEvent::Up), 0);

    tapControl("PlayButton");
    step(2);
    EXPECT_EQ(state(), SetupState::SetupDone);
    EXPECT_EQ(std::ranges::count(events, InteractionEvent::ResetCage), 1);
    EXPECT_TRUE(Game::cageFloorSet);
    EXPECT_FALSE(shown("PlaceCageScreen") || shown("arFoundSurface(Clone)") || shown("arPlaceMarker(Clone)"));
    EXPECT_TRUE(shown("arStandTop(Clone)") && shown("RefreshButton"));
    // The release on the play button is the level's first.
    const auto ups = std::ranges::count(events, InteractionEvent::Up);
    finger().tapAt(emptySpot);
    EXPECT_EQ(std::ranges::count(events, InteractionEvent::Up), ups + 1);

    // The next level starts placed, on the same stand.
    const float height = Game::cageFloorHeight;
    Scenes::load("Bench");
    step(2);
    EXPECT_EQ(state(), SetupState::SetupDone);
    EXPECT_NEAR(box().position().y - Game::cageFloorPosition.y, height, 1e-5f);

    // The refresh button starts over.
    wait(12);
    tapControl("RefreshButton");
    step(2);
    EXPECT_EQ(state(), SetupState::PlacingCage);
    EXPECT_FALSE(Game::cageFloorSet);
    EXPECT_EQ(log().warningsAndErrors(), 0);
}

TEST_F(Table, ARayCastFindsTheTableTopAtHalfAUnitOrMoreAndOnlyTheKindsAskedFor) {
    load({.scene = "Bench"});
    step(2);
    const float w = ar::Table::halfWidth, d = ar::Table::halfDepth;
    struct Case {
        Vec3 point;
        int kinds;
        bool hits;
    };
    for (const Case& aim : {
             Case{ar::Table::top, TarnAR::defaultRaycastTargets, true},
             // A corner of the table lies outside the outline that has been found, but within its bounds.
             Case{{w - 0.02f, 0, d - 0.02f}, TarnAR::defaultRaycastTargets, false},
             Case{{w - 0.02f, 0, d - 0.02f}, TarnAR::defaultRaycastTargets | ar::PlaneWithinBounds, true},
             Case{{w + 0.3f, 0, 0}, ar::PlaneWithinBounds, false},
             Case{{w + 0.3f, 0, 0}, ar::PlaneWithinInfinity, true},
         }) {
        TarnAR::raycastTargets = aim.kinds;
        Vec3 position(-9);
        Quat rotation;
        EXPECT_EQ(TarnAR::RaycastScreenSpace(pixelAt(aim.point), position, rotation), aim.hits) << aim.point.x;
        const Vec3 expected = aim.hits ? aim.point : Vec3(-9);
        EXPECT_NEAR(distance(position, expected), 0, 0.005f) << aim.point.x;
    }

    // Close to the table the nearest hit is too near, and the placement keeps the box where it was.
    TarnAR::raycastTargets = TarnAR::defaultRaycastTargets;
    const Vec3 before = box().position();
    ar::TrackedPoseDriver::device.distance = ar::TrackedPoseDriver::nearestDistance;
    ar::TrackedPoseDriver::device.height = 0.2f;
    ar::TrackedPoseDriver::device.tilt = 20;
    step(2);
    Vec3 position(-9);
    Quat rotation;
    EXPECT_FALSE(TarnAR::RaycastScreenSpace(Screen::size() / 2.0f, position, rotation));
    EXPECT_LT(TarnAR::debugHitLastDistance, 0.5f);
    EXPECT_EQ(box().position(), before);
}

TEST_F(Table, TwoFingersWalkRoundTheTableAndAPinchStepsNearer) {
    load({.scene = "Bench"});
    step(2);
    const ar::Device start = ar::TrackedPoseDriver::device;
    post(InputEvent::Type::Down, {300, 600}, 0);
    post(InputEvent::Type::Down, {360, 600}, 1);
    step(1);
    post(InputEvent::Type::Move, {300 + 360, 600}, 0);
    post(InputEvent::Type::Move, {360 + 360, 600}, 1);
    step(1);
    EXPECT_NEAR(ar::TrackedPoseDriver::device.around - start.around, 90, 0.5f);
    // The camera stands on the table's side of +x now, looking at its middle.
    const SceneObject& camera = game().sceneCamera->object();
    EXPECT_NEAR(camera.position().x, start.distance, 0.01f);
    EXPECT_GT(dot(camera.forward(), axis::left), 0.8f);

    post(InputEvent::Type::Move, {100 + 360, 600}, 0);
    post(InputEvent::Type::Move, {620 + 360, 600}, 1);
    step(1);
    EXPECT_LT(ar::TrackedPoseDriver::device.distance, start.distance);
    post(InputEvent::Type::Cancel, {460, 600}, 0);
    post(InputEvent::Type::Cancel, {980, 600}, 1);
    step(1);
    EXPECT_EQ(std::ranges::count(events, InteractionEvent::Drag), 0);
}

TEST_F(Table, APinchNearerLooksUpSoThatTheTopOfTheBoxStaysOnTheScreen) {
    load({.scene = "Bench"});
    wait(12);
    tapControl("PlaceButton");
    step(2);
    // The stand raised a fifth, and the box played.
    pull({360, 100}, {360, 356}, 0.4f);
    finger().fingerUp();
    step(1);
    EXPECT_NEAR(Game::cageFloorHeight, 0.2f, 0.02f);
    tapControl("PlayButton");
    step(2);
    ASSERT_EQ(state(), SetupState::SetupDone);
    const std::optional<Vec3> top = GameAr::topOfPlacedBox();
    ASSERT_TRUE(top);
    EXPECT_GT(top->y, game().cage->position().y);
    for (int pinch = 0; pinch < 12; ++pinch) {
        post(InputEvent::Type::Down, {300, 600}, 0);
        post(InputEvent::Type::Down, {420, 600}, 1);
        step(1);
        post(InputEvent::Type::Move, {60, 600}, 0);
        post(InputEvent::Type::Move, {660, 600}, 1);
        step(1);
        post(InputEvent::Type::Up, {60, 600}, 0);
        post(InputEvent::Type::Up, {660, 600}, 1);
        step(1);
    }
    const Camera& camera = *game().sceneCamera;
    const Vec3 seen = camera.worldToScreenPoint(*GameAr::topOfPlacedBox());
    EXPECT_GT(seen.z, 0);
    EXPECT_LE(seen.y, (1 - ar::TrackedPoseDriver::keptUnderTop) * camera.pixelSize().y + 1);
    // It stepped in all the way, and looks up at the box.
    EXPECT_NEAR(ar::TrackedPoseDriver::device.distance, ar::TrackedPoseDriver::nearestDistance, 1e-4f);
    EXPECT_LT(ar::TrackedPoseDriver::device.tilt, 0);
}

TEST_F(Table, TheBoxShowsWhereItIsPlacedAndRisesWithItsIntroOncePlayed) {
    load({.scene = "Level51"});
    wait(12);
    ASSERT_EQ(state(), SetupState::PlacingCage);
    const SceneObject* body = box().findDescendant("Box");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeInHierarchy());
    tapControl("PlaceButton");
    step(2);
    EXPECT_TRUE(body->activeInHierarchy());
    tapControl("PlayButton");
    step(2);
    EXPECT_EQ(state(), SetupState::SetupDone);
    wait(3);
    EXPECT_TRUE(body->activeInHierarchy());
    EXPECT_EQ(log().warningsAndErrors(), 0);
}

TEST_F(Table, ThePartnersAnchorIsAddedOnceAtItsOwnTableAndEndsTheLeadersWait) {
    twoPlayers = true;
    load({.scene = "Bench"});
    wait(12);
    test::FakeLink& link = *this->link;
    // Not the leader: it waits for the leader's box and never aims itself.
    EXPECT_EQ(state(), SetupState::LookingForLocation);
    EXPECT_FALSE(box().activeSelf());
    EXPECT_TRUE(shown("MoveDeviceAroundText") && !shown("PlaceButton") && !shown("RefreshButton"));

    // The leader has stood its box: the anchor of the shared session stands here a moment later, at this table.
    for (const auto& [report, answers] : {std::pair{"1 0 0", 1}, {"0 1 0", 0}}) {
        link.takeSentTypes();
        Game::cageFloorPosition = Vec3(0.3f, 0, 0.2f);
        link.arrive({NetPackageType::SimulatedAnchorSend, std::nullopt});
        wait(TarnAR::SIMULATED_ANCHOR_PLACE - 0.1f);
        EXPECT_EQ(Game::cageFloorPosition, Vec3(0.3f, 0, 0.2f));
        wait(0.2f);
        EXPECT_EQ(Game::cageFloorPosition, ar::Table::top);
        EXPECT_TRUE(log().contains(fmt::format("Updating Reference point! {}", report)));
        EXPECT_EQ(std::ranges::count(link.takeSentTypes(), NetPackageType::AnchorReceived), answers) << report;
    }

    // The leader aims, places, streams the stand's height and waits for the partner's anchor.
    NetClient::isKing = true;
    step(2);
    EXPECT_EQ(state(), SetupState::PlacingCage);
    tapControl("PlaceButton");
    wait(0.5f);
    tapControl("PlayButton");
    step(3);
    EXPECT_EQ(state(), SetupState::WaitForOther);
    EXPECT_TRUE(shown("WaitingForOtherText"));
    const std::vector<NetPackageType> sent = link.takeSentTypes();
    EXPECT_EQ(std::ranges::count(sent, NetPackageType::SimulatedAnchorSend), 1);
    EXPECT_GE(std::ranges::count(sent, NetPackageType::StandHeight), 8);
    link.arrive({NetPackageType::AnchorReceived, SerializedNetInt::write(NetInt{.number = 1})});
    step(3);
    EXPECT_EQ(state(), SetupState::SetupDone);
    EXPECT_EQ(link.takeSentTypes(), std::vector{NetPackageType::BeginPlaying});
    EXPECT_FALSE(shown("RefreshButton"));
}

TEST_F(Table, APartnerElectedInTheLevelIsToldThatTheOtherPlayerPlacesTheBox) {
    // The two games were started straight into the level: the partner comes, and the election settles, only there.
    twoPlayers = true;
    prepare = [this, alone = prepare] {
        alone();
        link->partners = 0;
    };
    load({.scene = "Bench"});
    wait(12);
    EXPECT_TRUE(shown("RefreshButton"));
    link->partners = 1;
    Menu::menuOpenedTimestamp = 2000;
    link->arrive({NetPackageType::IsReady, SerializedHandshake::write(Handshake{.menuOpenedTimestamp = 1000})});
    step(2);
    EXPECT_TRUE(NetClient::handshakeDone && !NetClient::isKing);
    EXPECT_TRUE(shown("MoveDeviceAroundText"));
    EXPECT_FALSE(shown("PlaceButton") || shown("RefreshButton"));
}

TEST_F(Table, AGameThatFindsNeitherPortFreeSaysOnItsScreenThatNoPartnerCanCome) {
    const test::HeldPorts held;
    ASSERT_TRUE(held.ports[0] && held.ports[1]);
    prepare = [&held] {
        Game::table = true;
        PlayerSave::current->gameMode = GameMode::AR;
        Game::currentSelectedLevel = 114;
        TableSettings::current = {.table = true, .port = held.ports[0], .partnerPort = held.ports[1]};
    };
    load({.scene = "Bench"});
    wait(12);
    EXPECT_TRUE(log().contains("is free"));
    EXPECT_EQ(state(), SetupState::LookingForLocation);
    EXPECT_TRUE(shown("NoPartnerText"));
    EXPECT_FALSE(shown("MoveDeviceAroundText") || shown("WaitingForOtherText") || shown("PlaceButton"));
}

TEST_F(Table, OffTheGameHasNoTableAndTheLevelWaitsUnplaced) {
    prepare = [] { PlayerSave::current->gameMode = GameMode::AR; };
    load({.scene = "Bench"});
    wait(1);
    EXPECT_FALSE(TarnAR::isSupported() || TarnAR::isCollaborationSupported());
    EXPECT_EQ(state(), SetupState::LookingForLocation);
    EXPECT_FALSE(game().sceneCamera->object().get<ar::Session>());
    EXPECT_FALSE(Scenes::find("arTableRoom(Clone)"));
}

TEST_F(Table, TheCoverFadesInWhileTheColliderIsInsideAndBlocksTouchesUntilItHasFaded) {
    prepare = nullptr;
    start();
    SceneObject& volume = *Scenes::create("Volume", game().cage);
    volume.add<Collider>()->size = Vec3(0.2f);
    SceneObject& intruder = *Scenes::create("Intruder");
    Collider* trigger = intruder.add<Collider>();
    trigger->size = Vec3(0.05f);
    auto* blocker = volume.add<ColliderScreenBlocker>();
    blocker->fadeTime = 0.5f;
    blocker->triggerCollider = trigger;
    game().colliderScreenBlocker = blocker;
    const auto pressesButton = [&] {
        finger().fingerDown(pixelOf(Parts::button));
        const bool focused = Parts::button->focused;
        finger().fingerUp();
        return focused;
    };
    intruder.setPosition(volume.position() + Vec3(3, 0, 0));
    step(2);
    EXPECT_FALSE(blocker->isBlocking());

    intruder.setPosition(volume.position());
    step(1);
    EXPECT_TRUE(blocker->isBlocking());
    EXPECT_NEAR(blocker->fadeTimer, 1 / 60.0f, 1e-4f);
    EXPECT_FALSE(pressesButton());
    wait(2);
    EXPECT_FLOAT_EQ(blocker->fadeTimer, blocker->fadeTime);

    intruder.setPosition(volume.position() + Vec3(3, 0, 0));
    wait(0.4f);
    EXPECT_TRUE(blocker->isBlocking());
    wait(0.2f);
    EXPECT_FALSE(blocker->isBlocking());
    EXPECT_TRUE(pressesButton());
}

TEST_F(Table, TheCameraBackgroundFeedsItsMaterialOnlyWhereTheFrameworkFindsPeople) {
    load({.scene = "Bench"});
    step(2);
    SceneObject& rig = game().sceneCamera->object();
    auto* background = rig.get<TarnARCameraBackground>();
    ASSERT_TRUE(background && background->isRunning());
    // The simulated camera sees nobody: the component stays idle, and the room is the picture.
    EXPECT_FALSE(background->imageMaterial);
    EXPECT_TRUE(shown("arTableRoom(Clone)"));

    background->setEnabled(false);
    rig.get<ar::HumanBodyManager>()->running = true;
    background->setEnabled(true);
    ASSERT_TRUE(background->imageMaterial);
    ar::CameraManager& frames = *rig.get<ar::CameraManager>();
    const Mat4 projection = glm::ortho(-1.f, 1.f, -1.f, 1.f), display(2);
    frames.frameReceived(
        {.textures = {nullptr}, .propertyIds = {7}, .displayMatrix = display, .projectionMatrix = projection});
    frames.frameReceived({});
    EXPECT_EQ(background->imageMaterial->displayTransform, display);
    EXPECT_EQ(game().sceneCamera->projectionMatrix(), projection);
    EXPECT_TRUE(background->imageMaterial->cameraTextures.contains(7));

    TarnAR::toggleAR(false, game().sceneCamera);
    EXPECT_FALSE(background->imageMaterial);
    EXPECT_NE(game().sceneCamera->projectionMatrix(), projection);
    EXPECT_FALSE(shown("arTableRoom(Clone)"));
}

}  // namespace
}  // namespace hx
