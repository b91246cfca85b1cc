#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/LevelDelegates.h"
#include "levels/box/frame/BoxShell.h"
#include "levels/box/twoplayer/PartnerTouchMarks.h"
#include "network/NetClient.h"

namespace hx {

/// From the height of the gems' lights down to where the band round the top of a box ends, in the box's units.
constexpr float FRIEZE_HALF_HEIGHT = 0.1f;

/// Where in an event a box hides the half that belongs to the other player.
enum class HideStep {
    /// Both players see the whole box.
    None,
    /// Before the event's type is stored.
    BeforeEvent,
    /// Right after the event's type is stored.
    First,
    /// After the box rules.
    AfterRules,
};

/// The ways in which one two-player box differs from another.
struct TwoPlayerOptions {
    /// The kind of the message that tells the partner which gem to play.
    int gemMessage = 0;
    HideStep hide = HideStep::None;
    /// The half is hidden once the box stands on the table, not once the box intro shows it.
    bool hidesOnceSetUp = false;
    /// The half is hidden as soon as a partner is paired, while the box is still being placed: the leader, who places
    /// it, then sees only this player's own half from the first, and never the other player's cards.
    bool hidesWhilePlaced = false;
    /// Camera C also stands in the place of camera D.
    bool cameraCTwice = false;
    /// The sides' visibility is each device's own.
    bool ownSides = false;
    /// The leader's lights are shown on both devices; otherwise each device fills its own.
    bool sharedLights = false;
    /// How the other player's moves are marked on this device.
    PartnerMarkRules partnerMarks{};
};

/// The frame that runs a box for two players, each on their own device, on the shell of the one-player box. A level
/// derives from it and brings:
///
/// - members and a constructor, which are its set-up: a new object for every play, after the binding;
/// - `std::array<PuzzleState, Gems> progress()`: the steps done and needed of each puzzle, from what both devices see;
/// - `void processSteps()`: its puzzles, `processBox()` and `updateNets()`, in its own order, on every event;
/// - where `options.hide` is not `None`, `void hide(bool leading)`, which hides the other player's half;
/// - where it sends messages of its own, `void receive(const NetInt&)` and `void receive(const NetVector3&)`;
/// - `static constexpr TwoPlayerOptions options`;
/// - where the partner's marks are to leave in sight more than the box's gems and cards, `static
///   std::vector<SceneObject*> markKeepsInSight()`.
///
/// Alone (no partner) the device sees both halves and takes every decision, and its messages go nowhere.
template <class Level, class Binding>
class TwoPlayerBox : public Binding {
public:
    static constexpr TwoPlayerOptions options{};

    static void init() {
        LevelBase::initBase();
        Binding::initLevel();
        shell = BoxShell::of<Binding>();
        for (Element* side : shell.sides) {
            side->visible = false;
            if (Level::options.ownSides) side->dontSync = true;
        }
        // Each device opens its own locks and, unless the leader's are shown, fills its own lights.
        for (Element* part : shell.shivs) part->dontSync = true;
        for (Element* part : shell.shards) part->dontSync = true;
        // Each brings its crank out once its own view of the gems has them all: shared, the partner's reports of its
        // crank on the way out, a moment behind, would hold this one short of its end, where it cannot be turned. The
        // crank that is turned is shared.
        for (Element* part : shell.crankParts) part->dontSync = true;
        if (!Level::options.sharedLights) {
            for (Element* light : shell.lights) light->dontSync = true;
        }
        // No two-player box hides a jigsaw piece: the plate that the frame of a two-gem box holds stays away.
        if (shell.plate) shell.plate->visible = false;
        crankCard = shell.box->gameObject->findDescendant("CrankCard");
        turnsHere = crankCard ? crankCard->findDescendant("CrankTurnsHere") : nullptr;
        turnsThere = crankCard ? crankCard->findDescendant("CrankTurnsThere") : nullptr;
        gemHomes.clear();
        for (size_t k = 0; k < shell.shards.size(); ++k) {
            GemHome& home = gemHomes.emplace_back();
            home.sign = shell.box->gameObject->findDescendant("GemHome" + std::to_string(k));
            for (size_t gem = 0; home.sign && gem < shell.shards.size(); ++gem) {
                home.gems.push_back(home.sign->findDescendant("HomeGem" + std::to_string(gem)));
            }
        }
        crankTurner = Turner::None;
        crankSeen = 0;
        halfHidden = false;
        level = std::make_unique<Level>();
        auto cameras = shell.cameras;
        if (Level::options.cameraCTwice) cameras[3] = cameras[2];
        HexcrateUtils::Init({cameras[0], cameras[1], cameras[2], cameras[3]}, shell.box, shell.tableTop);
        LevelBase::initBaseMP();
        Collider::addFitted(*shell.tableTop->gameObject);
        shell.box->dontSync = true;
        // The partner's marks leave the gems, their locks and the crank's card in sight.
        std::vector<SceneObject*> keepInSight{crankCard.get()};
        for (Element* part : shell.shards) keepInSight.push_back(part->gameObject.get());
        for (Element* part : shell.shivs) keepInSight.push_back(part->gameObject.get());
        if constexpr (requires { Level::markKeepsInSight(); }) {
            for (SceneObject* object : Level::markKeepsInSight()) keepInSight.push_back(object);
        }
        partnerTouches.init(shell.box->gameObject.get(), std::move(keepInSight), Level::options.partnerMarks);
        // The band round the top, with the gems' locks in it, stands this far down round the height of their lights.
        if (!shell.lights.empty()) {
            const Vec3 light = shell.box->gameObject->toLocal(shell.lights.front()->gameObject->position());
            partnerTouches.keepUnder(light.y - FRIEZE_HALF_HEIGHT);
        }
    }

    static void processEvent(InteractionEvent type) {
        if (Level::options.hide == HideStep::BeforeEvent) hideOtherHalf();
        LevelBase::currentEventType = type;
        if (Level::options.hide == HideStep::First) hideOtherHalf();
        if (type == InteractionEvent::Update) {
            // The box rules never count a puzzle of two players as finished, and leave the table to the players.
            const std::array<int, 3> none{};
            HexcrateUtils::Update(shell.overview, shell.box, shell.lid, none, none);
        }
        if (Level::options.hide == HideStep::AfterRules) hideOtherHalf();
        level->processSteps();
        LevelBase::processCageBaseRotationMP(shell.tableTop);
        if (type == InteractionEvent::Update) partnerTouches.update(Time::deltaTime);
    }

    /// Fills the lights and brings the crank out once every puzzle is solved.
    static void processBox() {
        auto puzzles = level->progress();
        // A played gem is a solved puzzle, whatever its parts show since: the partner may have let them go before
        // the gem's message arrived here.
        for (size_t k = 0; k < puzzles.size(); ++k) {
            if (!LevelBase::isAtStart(shell.shards[k])) puzzles[k] = {puzzles[k].total, puzzles[k].total};
        }
        if (LevelBase::currentEventType == InteractionEvent::Update &&
            (!Level::options.sharedLights || LevelBase::isPriviliged())) {
            for (size_t k = 0; k < puzzles.size(); ++k) {
                shell.checkSteps(k, puzzles[k].total);
                Element* light = shell.lights[k];
                const float share = static_cast<float>(puzzles[k].progress) / static_cast<float>(puzzles[k].total);
                light->current = moveTowards(light->current, share, HexcrateUtils::frameLightSpeed * Time::deltaTime);
            }
        }
        // A seat that its gem has left shows where the gem is kept: the crank's dial with every gem played so far.
        for (size_t k = 0; k < gemHomes.size(); ++k) {
            if (!gemHomes[k].sign || LevelBase::isAtStart(shell.shards[k])) continue;
            gemHomes[k].sign->setActive(true);
            for (size_t gem = 0; gem < gemHomes[k].gems.size(); ++gem) {
                if (gemHomes[k].gems[gem] && !LevelBase::isAtStart(shell.shards[gem]))
                    gemHomes[k].gems[gem]->setActive(true);
            }
        }
        shell.processCrank(puzzles, {.crankWaitsForShards = false});
        // The card of who turns the crank shows once this device's crank stands out.
        if (crankCard && !shell.crankParts.empty() && LevelBase::isAtEnd(shell.crankParts.front())) {
            crankCard->setActive(true);
            showCrankTurner();
        }
    }

    /// Plays gem `gem` here and, with `tell`, on the partner's device too.
    static void playGem(int gem, bool tell) {
        shell.releaseShard(static_cast<size_t>(gem), 0);
        if (tell) LevelBase::syncNetInt(Level::options.gemMessage, gem);
    }

    /// Takes every message the partner sent since the last event.
    static void updateNets() {
        while (const auto message = LevelBase::pollNetInt()) {
            if (message->type == Level::options.gemMessage) {
                // Only a gem of this box: the number comes from the other device.
                if (message->number >= 0 && message->number < std::ssize(shell.shards)) playGem(message->number, false);
            } else if constexpr (requires(Level & box) { box.receive(*message); }) {
                level->receive(*message);
            }
        }
        if constexpr (requires(Level & box, const NetVector3& vector) { box.receive(vector); }) {
            while (const auto message = LevelBase::pollNetVector3()) level->receive(*message);
        }
    }

    /// Whether the step that hides the other player's half has run in this play.
    static bool hasHiddenHalf() { return halfHidden; }

protected:
    /// The gem's shard is on its way home, or there: its puzzle is over, also in the rest of the frame in which the
    /// gem was played, before the shard has moved.
    static bool gemHasBegun(size_t gem) {
        const Element* shard = shell.shards[gem];
        return !LevelBase::isAtStart(shard) || shard->animating;
    }

    /// Marks `part` as held by the partner's finger now, where only the box's own messages tell that.
    static void markPartnersTouch(Element* part) { partnerTouches.touchedThere(part); }

    static inline BoxShell shell;
    static inline std::unique_ptr<Level> level;

private:
    /// Once a partner is paired and the box is shown, each player keeps only their own half.
    static void hideOtherHalf() {
        if constexpr (requires(Level & box) { box.hide(true); }) {
            if (halfHidden || NetClient::partnerCount() == 0 || !NetClient::handshakeDone) return;
            // The box shows while it is placed, before its intro: only the intro counts here.
            const bool ready =
                Level::options.hidesWhilePlaced || (Game::currentSetupState2 == SetupState::SetupDone &&
                                                    (Level::options.hidesOnceSetUp || shell.box->visible));
            if (!ready) return;
            level->hide(NetClient::isKing);
            halfHidden = true;
        }
    }

    /// Lights the card's panel of the phone whose player turns the crank: this one while its player's finger turns
    /// it, the other one while that phone's reports of it turn it here. The last one that turned it stays lit, also
    /// once it is home and the box opens.
    static void showCrankTurner() {
        const Element* crank = shell.crank;
        if (!crank) return;
        const bool turned = std::abs(crank->current - crankSeen) > 1e-4f;
        crankSeen = crank->current;
        if (!turned) return;
        if (crank->focused) {
            crankTurner = Turner::Here;
        } else if (crank->claimLost >= 0) {
            crankTurner = Turner::There;
        } else {
            return;
        }
        if (turnsHere) turnsHere->setActive(crankTurner == Turner::Here);
        if (turnsThere) turnsThere->setActive(crankTurner == Turner::There);
    }

    enum class Turner { None, Here, There };

    static inline bool halfHidden = false;
    /// Beside each part while the other player's finger moves it.
    static inline PartnerTouchMarks partnerTouches;
    /// Beside the crank: either phone's player turns it, and the box opens. Unbound, and none in a scene without it.
    static inline Ref<SceneObject> crankCard;
    /// The card's panels behind this phone and behind the other one, lit while that one's player turns the crank.
    static inline Ref<SceneObject> turnsHere;
    static inline Ref<SceneObject> turnsThere;
    static inline Turner crankTurner = Turner::None;
    /// In a gem's seat, the crank's dial, shown once the gem has left, and in each of its sockets the gem that goes
    /// there, shown once that gem has left its own seat. Unbound.
    struct GemHome {
        Ref<SceneObject> sign;
        std::vector<Ref<SceneObject>> gems;
    };
    static inline std::vector<GemHome> gemHomes;
    /// Where the crank stood at the last event, to tell a turn from a crank at rest.
    static inline float crankSeen = 0;
};

}  // namespace hx
