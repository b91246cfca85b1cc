// Two games, each in its own process, play a two-player box together over the network of this machine, each driven by
// its own player from the box's one solution.
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "network/DatagramTransport.h"
#include "network/NetClient.h"
#include "network/TableSettings.h"
#include "network/TarnAR.h"
#include "playtest/Album.h"
#include "playtest/Command.h"
#include "playtest/Duo.h"
#include "playtest/Ear.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "playtest/Solutions.h"
#include "playtest/Table.h"

namespace hx {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto stepPeriod = std::chrono::microseconds(16667);
/// The second game steps half a step after the first, so that their ticks never fall together.
constexpr auto stepOffset = stepPeriod / 2;
/// The second game opens the two-player boxes this much later, so that the first leads.
constexpr float laterOpening = 0.5f;
constexpr float agreement = 0.001f;
/// For the election, the level to load, and the way back to the menu.
constexpr float sessionTimeout = 30;
/// A leader chooses its box within this many seconds of the election; a dialog that tells of a partner choosing for
/// longer, after a partner came back, tells of one that is not choosing. (With datagrams lost, the box chosen may take
/// longer to arrive, so the plain runs are not held to it.)
constexpr float longestChoice = 3;

/// What one game is to do.
struct Peer {
    std::string scene;
    int number = 0;  ///< 0 or 1.
    std::uint16_t port = 0, partnerPort = 0;
    std::filesystem::path folder;
    Clock::time_point epoch;
    const CommandOptions* options = nullptr;
    /// This game is killed `options->kill` seconds into the level.
    bool dies = false;
    /// This game was killed, and is the one started again.
    bool again = false;
    const duo::Watch* watch = nullptr;
};

/// The level started again under the player, as it does when the partner comes back; the solution starts again too.
struct LevelStartedAgain : std::exception {};

/// What one game saw, as it writes it for the other process to read.
struct Outcome {
    std::string seat = "none", failure;
    int frames = 0, warnings = -1, resetCages = 0, setupDone = 0, restarts = 0;
    /// What the game's ear found wrong in its sound, when it listened.
    int soundFaults = 0;
    /// How many times the player opened the two-player boxes again from the menu, for the partner that came back.
    int reopened = 0;
    /// The longest the menu told, in frames, of a partner choosing a box.
    int choosingFrames = 0;
    bool finished = false, backInMenu = false, sessionEnded = false;
    std::vector<std::string> troubles;
    /// The game's log, each line after the frame in which it was written.
    std::vector<std::string> said;
    /// The shared elements as the level last showed them, by index.
    std::map<int, std::pair<std::string, float>> elements;
    /// The drawn clues that the solution read, where they were noted.
    std::vector<wrongClues::Read> reads;

    void write(const std::filesystem::path& file) const;
    static Outcome read(const std::filesystem::path& file);
};

void Outcome::write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << "seat " << seat << "\nframes " << frames << "\nwarnings " << warnings << "\nresetCages " << resetCages
        << "\nsetupDone " << setupDone << "\nfinished " << finished << "\nbackInMenu " << backInMenu
        << "\nsessionEnded " << sessionEnded << "\nrestarts " << restarts << "\nreopened " << reopened
        << "\nchoosingFrames " << choosingFrames << "\nsoundFaults " << soundFaults << '\n';
    for (const auto& [index, element] : elements)
        out << "element " << index << ' ' << element.first << ' ' << fmt::format("{:.6f}", element.second) << '\n';
    for (const std::string& trouble : troubles) out << "trouble " << trouble << '\n';
    for (const std::string& line : said) out << "said " << line << '\n';
    // A path or a value may hold spaces.
    for (const wrongClues::Read& read : reads)
        out << "read " << read.puzzle << ' ' << read.index << '\t' << read.path << '\t' << read.kind << '\t'
            << read.value << '\n';
    if (!failure.empty()) out << "failure " << failure << '\n';
}

Outcome Outcome::read(const std::filesystem::path& file) {
    Outcome outcome;
    std::ifstream in(file);
    if (!in) outcome.failure = "the game left no report";
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        const auto rest = [&] {
            std::string text;
            std::getline(words >> std::ws, text);
            return text;
        };
        if (key == "seat") words >> outcome.seat;
        if (key == "frames") words >> outcome.frames;
        if (key == "warnings") words >> outcome.warnings;
        if (key == "resetCages") words >> outcome.resetCages;
        if (key == "setupDone") words >> outcome.setupDone;
        if (key == "finished") words >> outcome.finished;
        if (key == "backInMenu") words >> outcome.backInMenu;
        if (key == "sessionEnded") words >> outcome.sessionEnded;
        if (key == "restarts") words >> outcome.restarts;
        if (key == "reopened") words >> outcome.reopened;
        if (key == "choosingFrames") words >> outcome.choosingFrames;
        if (key == "soundFaults") words >> outcome.soundFaults;
        if (key == "trouble") outcome.troubles.push_back(rest());
        if (key == "said") outcome.said.push_back(rest());
        if (key == "failure") outcome.failure = rest();
        if (key == "read") {
            wrongClues::Read read;
            words >> read.puzzle >> read.index;
            words.ignore();
            std::getline(words, read.path, '\t');
            std::getline(words, read.kind, '\t');
            std::getline(words, read.value);
            outcome.reads.push_back(std::move(read));
        }
        if (key == "element") {
            int index = 0;
            std::string name;
            float current = 0;
            words >> index >> name >> current;
            outcome.elements[index] = {name, current};
        }
    }
    return outcome;
}

int positionOf(const std::string& scene) {
    for (size_t place = 0; place < Game::multiplayerMapping.size(); ++place) {
        if (Game::multiplayerMapping[place] == scene) return Game::MultiplayerLevelIndexes[place];
    }
    return -1;
}

/// Counts the ResetCage events that reach the level, by standing between the controller and the level's own step.
struct ResetCounter {
    static inline int count = 0;
    static inline LevelDelegates::ProcessEventDelegate level = nullptr;

    static void install(int position) {
        auto* delegates = const_cast<LevelDelegates*>(Game::getLevelDelegatesWithIndex(position));
        if (!delegates || delegates->processEvent == &processEvent) return;
        level = delegates->processEvent;
        delegates->processEvent = &processEvent;
    }
    static void processEvent(InteractionEvent event) {
        if (event == InteractionEvent::ResetCage) ++count;
        level(event);
    }
};

/// A part that the partner holds at one value must come to stand at it, exactly, as a part held here would: a level
/// may wait for a button to be all the way in. The partner sends the held value with every tick, and each datagram
/// starts the easing toward it again.
constexpr float heldValueReached = 0.75f;

/// Fails the play when a part has stood held by the partner at one value for `heldValueReached` seconds and is not
/// there.
void checkHeldValues(Outcome& outcome) {
    struct Held {
        float value = 0, since = 0;
    };
    static std::map<const Element*, Held> held;
    static int scene = -1;
    if (std::exchange(scene, Scenes::loadCount()) != Scenes::loadCount()) held.clear();
    const float now = Time::now();
    for (const Element* element : LevelBase::elements) {
        if (!element || element->dontSync || element->claimLost < 0 || element->owner != Owner::Somebody) {
            held.erase(element);
            continue;
        }
        const float value = element->networkElement.current;
        const auto [place, added] = held.try_emplace(element, Held{value, now});
        if (!added && place->second.value != value) place->second = {value, now};
        if (now - place->second.since >= heldValueReached && element->current != value && outcome.failure.empty()) {
            outcome.failure = fmt::format("{}, held by the partner at {} for {} s, stands at {}", element->name, value,
                                          heldValueReached, element->current);
        }
    }
}

/// Fails the play when a frame light goes out again after its puzzle's gem was played: the gem is the puzzle solved,
/// whatever its parts show since, as when the partner let go of them before the gem's word arrived.
void checkPlayedGems(Outcome& outcome) {
    static std::map<const Element*, float> brightest;
    static int scene = -1;
    if (std::exchange(scene, Scenes::loadCount()) != Scenes::loadCount()) brightest.clear();
    const auto named = [](std::string_view ending) -> const Element* {
        for (const Element* element : LevelBase::elements) {
            if (element && element->name.ends_with(ending)) return element;
        }
        return nullptr;
    };
    for (int gem = 0; gem < 3; ++gem) {
        const Element* shard = named(fmt::format("/Frame/GemShard{}", gem));
        const Element* light = named(fmt::format("/Frame/FrameLight{}", gem));
        if (!shard || !light || LevelBase::isAtStart(shard)) continue;
        float& most = brightest.try_emplace(light, light->current).first->second;
        most = std::max(most, light->current);
        if (light->current < most - 0.01f && outcome.failure.empty()) {
            outcome.failure =
                fmt::format("{} fell from {} to {} after its gem was played", light->name, most, light->current);
        }
    }
}

/// The game of one process, from the menu to the menu.
Outcome play(const Peer& peer) {
    const CommandOptions& options = *peer.options;
    Outcome outcome;
    const int position = positionOf(peer.scene);
    ResetCounter::install(position);
    wrongClues::note(peer.watch->noteClues);
    Playthrough game(
        {std::string(Game::MenuSceneName), options.seed + static_cast<std::uint64_t>(peer.number), options.size},
        peer.folder, [&] {
            PlayerSave::current->tutorialFinished = true;
            PlayerSave::current->tutorialFinishedAR = true;
            TableSettings::current = {.table = true, .port = peer.port, .partnerPort = peer.partnerPort};
        });
    const Clock::duration offset = peer.number == 0 ? Clock::duration{} : Clock::duration(stepOffset);
    game.beforeStep = [&] { std::this_thread::sleep_until(peer.epoch + offset + stepPeriod * game.frames()); };
    SetupState lastState = Game::currentSetupState2;
    size_t logged = 0;
    int framesInLevel = 0, choosing = 0;
    bool inLevel = false;
    game.afterStep = [&] {
        for (; logged < game.log.entries.size(); ++logged)
            outcome.said.push_back(fmt::format("{}: {}", game.frames(), game.log.entries[logged].text));
        if (auto* transport = dynamic_cast<DatagramTransport*>(NetClient::link.get())) {
            transport->lossShare = options.loss;
            transport->delaySeconds = options.delay;
        }
        if (Scenes::activeName() == Game::MenuSceneName) {
            const SceneObject* waiting = sight::findShown("MPWaitingForAnotherPlayer");
            const ui::Text* text = waiting ? waiting->getInChildren<ui::Text>() : nullptr;
            choosing = text && text->text == Localization::lookupInDictionary("HXARWarning3") ? choosing + 1 : 0;
            outcome.choosingFrames = std::max(outcome.choosingFrames, choosing);
        }
        if (Scenes::activeName() != peer.scene || !Game::instance) return;
        // From the moment the curtain begins to fall: the moves under it go nowhere.
        if (TarnAR::restartingForPartner) {
            if (std::exchange(inLevel, false)) throw LevelStartedAgain();
            return;
        }
        inLevel = true;
        // Without a word to the partner, as a process that is killed goes.
        if (peer.dies && ++framesInLevel >= roundToInt(options.kill * Time::stepsPerSecond)) {
            std::fflush(nullptr);
            ::kill(::getpid(), SIGKILL);
        }
        if (Game::currentSetupState2 == SetupState::SetupDone && lastState != SetupState::SetupDone)
            ++outcome.setupDone;
        lastState = Game::currentSetupState2;
        outcome.elements.clear();
        for (size_t index = 0; index < LevelBase::elements.size(); ++index) {
            const Element* element = LevelBase::elements[index];
            if (element && !element->dontSync)
                outcome.elements[static_cast<int>(index)] = {element->name, element->current};
        }
        checkHeldValues(outcome);
        checkPlayedGems(outcome);
    };

    MenuVisitor player(game);
    const auto openTheBoxes = [&](std::string_view what) {
        player.step(what, [&] {
            player.waitForScene(Game::MenuSceneName);
            if (sight::findShown("StartScreen")) player.press("StartScreen/Play");
            player.waitFor("LevelSelectScreen");
            if (peer.number == 1) player.wait(laterOpening);
            player.press("MpModeButton");
            player.waitFor("LevelDialog");
            player.waitUntil(
                "a partner and a leader", [] { return NetClient::handshakeDone; }, sessionTimeout);
        });
    };
    const auto place = std::ranges::find(Game::MultiplayerLevelIndexes, position);
    const std::string boxButton = fmt::format("LevelDialog/Level{}", place - Game::MultiplayerLevelIndexes.begin());
    std::optional<Album> album;
    play::Seat seat = play::Seat::Partner;
    const auto takeSeat = [&] {
        seat = NetClient::isKing ? play::Seat::Leader : play::Seat::Partner;
        outcome.seat = seat == play::Seat::Leader ? "leader" : "partner";
    };
    // Whoever leads chooses the box. Until it loads the seats may change: a partner that opens the boxes anew has the
    // two elect again.
    const auto startTheBox = [&] {
        const auto inBox = [&] { return Scenes::activeName() == peer.scene; };
        player.waitUntil(
            fmt::format("the scene {} or the box to choose", peer.scene),
            [&] { return inBox() || (NetClient::handshakeDone && NetClient::isKing && sight::findShown(boxButton)); },
            sessionTimeout);
        if (!inBox()) {
            // The dialog shows who chooses a moment after the election.
            player.wait(0.5f);
            album->take("menu, choosing");
            player.press(boxButton);
        }
        player.waitUntil(fmt::format("the scene {}", peer.scene), inBox, sessionTimeout);
        takeSeat();
    };
    // A partner that comes back has the box start again here, from the placement: so does its solution.
    const auto playTheBox = [&] {
        for (bool done = false; !done;) {
            try {
                Player solver(game);
                solver.reaction = options.reaction;
                album->follow(solver);
                // Each player knows the moves of their own finger: the pictures show where it touches.
                album->showTouches(&solver);
                Solutions::followDuo(peer.scene, solver, seat);
                album->showTouches(nullptr);
                done = true;
            } catch (const LevelStartedAgain&) {
                album->showTouches(nullptr);
                if (++outcome.restarts > 1) throw PlayFailure("the level started again more than once");
                // The player takes the fingers off the screen, as the box starts again under them.
                for (const int finger : {0, 1}) game.post({InputEvent::Type::Up, Screen::size() / 2.0f, finger});
                player.wait(2);
                album->take("the partner came back");
                player.waitUntil(
                    fmt::format("the scene {} again", peer.scene),
                    [&] { return Scenes::activeName() == peer.scene && !TarnAR::restartingForPartner; },
                    sessionTimeout);
                player.waitUntil(
                    "a partner and a leader again", [] { return NetClient::handshakeDone; }, sessionTimeout);
                takeSeat();
            }
        }
        player.waitUntil(
            "the menu", [] { return Scenes::activeName() == Game::MenuSceneName; }, sessionTimeout);
        player.wait(2);
        album->take("back in the menu");
    };
    try {
        openTheBoxes("open the two-player boxes");
        takeSeat();
        album.emplace(options.shots, fmt::format("{}-{}{}", peer.scene, outcome.seat, peer.again ? "-again" : ""));
        // The dialog shows who chooses a moment after the election.
        player.wait(0.5f);
        album->take("menu");
        startTheBox();
        playTheBox();
        // A partner that came back while the box opened found it going on to its end, and waits in the menu: the
        // player opens the two-player boxes again, and the two play the box from its start.
        if (NetClient::link && NetClient::link->partnerRestarts() > 0 && outcome.restarts == 0) {
            ++outcome.reopened;
            openTheBoxes("open the two-player boxes again");
            startTheBox();
            playTheBox();
        }
    } catch (const PlayFailure& error) {
        outcome.failure = error.what();
    }
    outcome.frames = game.frames();
    outcome.warnings = game.log.warningsAndErrors();
    outcome.finished = position >= 0 && PlayerSave::current->levelsFinished[position] != 0;
    outcome.backInMenu = Scenes::activeName() == Game::MenuSceneName;
    outcome.sessionEnded = !NetClient::inited;
    outcome.resetCages = ResetCounter::count;
    outcome.reads = wrongClues::noted();
    for (const auto& entry : game.log.entries) {
        if (entry.level != LogLevel::Message) outcome.troubles.push_back(entry.text);
    }
    return outcome;
}

/// What is wrong with the two games' play together; empty when they won it.
std::string verdict(const std::array<Outcome, 2>& games, bool killed) {
    std::vector<std::string> failures;
    for (const Outcome& game : games) {
        if (!game.failure.empty()) failures.push_back(fmt::format("the {}: {}", game.seat, game.failure));
    }
    if (!failures.empty()) return fmt::format("{}", fmt::join(failures, "; "));
    if (std::ranges::count(games, std::string("leader"), &Outcome::seat) != 1) return "not exactly one leads";
    for (const Outcome& game : games) {
        const auto fault = [&](std::string_view what) { return fmt::format("the {} {}", game.seat, what); };
        // The game whose partner came back stood the box once more if it had stood it before the partner went.
        if (&game == &games[0] && killed) {
            if (game.restarts + game.reopened != 1)
                return fault(fmt::format("started the level again {} times and opened the boxes again {} times",
                                         game.restarts, game.reopened));
            if (game.setupDone < 1 || game.setupDone > 2 || game.resetCages != game.setupDone)
                return fault(
                    fmt::format("stood the box {} times and had {} ResetCage events", game.setupDone, game.resetCages));
        } else if (game.setupDone != 1 || game.resetCages != 1 || game.restarts != 0)
            return fault(
                fmt::format("stood the box {} times and had {} ResetCage events", game.setupDone, game.resetCages));
        if (!game.finished) return fault("did not record the level finished");
        if (!game.backInMenu) return fault("is not back in the menu");
        if (!game.sessionEnded) return fault("did not end the session");
        if (killed && game.choosingFrames > roundToInt(longestChoice * Time::stepsPerSecond))
            return fault(fmt::format("was told for {:.1f} s that its partner chose a box",
                                     static_cast<float>(game.choosingFrames) / Time::stepsPerSecond));
    }
    if (games[0].elements.size() != games[1].elements.size()) return "the two share different elements";
    for (const auto& [index, element] : games[0].elements) {
        const auto other = games[1].elements.find(index);
        if (other == games[1].elements.end() || std::abs(other->second.second - element.second) > agreement)
            return fmt::format("{} stands at {} and {}", element.first, element.second,
                               other == games[1].elements.end() ? -1.0f : other->second.second);
    }
    return "";
}

/// The two games of one play, as each reported it.
struct Pair {
    std::array<Outcome, 2> games;
    /// The partner's game was killed and started again, as `--kill` asks.
    bool restarted = false;
    float seconds = 0;
};

void checkIsDuo(const std::string& scene) {
    if (!Solutions::isDuo(scene)) throw std::invalid_argument(fmt::format("{} has no two-player solution", scene));
    if (positionOf(scene) < 0) throw std::invalid_argument(fmt::format("{} is not a two-player box", scene));
}

Pair playPair(const CommandOptions& options, const std::string& scene, const duo::Watch& watch) {
    const std::uint16_t port = freePort();
    std::uint16_t partnerPort = freePort();
    while (partnerPort == port) partnerPort = freePort();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("hexcrate-duo-{}-{}", ::getpid(), port);
    std::filesystem::create_directories(folder);
    const Clock::time_point epoch = Clock::now() + std::chrono::milliseconds(200);
    std::array<pid_t, 2> children{};
    std::array<bool, 2> running{}, stopped{};
    std::array<std::filesystem::path, 2> reports;
    const auto start = [&](int number, Clock::time_point from, bool dies, bool again) {
        const Peer peer{scene,
                        number,
                        number == 0 ? port : partnerPort,
                        number == 0 ? partnerPort : port,
                        folder / fmt::format("game{}", number),
                        from,
                        &options,
                        dies,
                        again,
                        &watch};
        reports[number] = folder / fmt::format("game{}.txt", number);
        std::filesystem::create_directories(peer.folder);
        std::fflush(nullptr);
        children[number] = ::fork();
        if (children[number] < 0) throw std::runtime_error("cannot start a second game");
        running[number] = true;
        if (children[number] == 0) {
            int code = 1;
            try {
                Outcome outcome = play(peer);
                // The ear told its faults as the play ended, with the game; the process that started the two counts
                // them.
                outcome.soundFaults = Ear::faultCount;
                outcome.write(reports[number]);
                code = outcome.failure.empty() ? 0 : 1;
            } catch (const std::exception& error) {
                fmt::print(stderr, "{} game {}: {}\n", scene, number, error.what());
            }
            std::fflush(nullptr);
            ::_exit(code);
        }
    };
    // Stops the games still running, without a word from either.
    std::string stoppedFor;
    const auto stopTheRest = [&](std::string why) {
        stoppedFor = std::move(why);
        for (int number = 0; number < 2; ++number) {
            if (!running[number]) continue;
            ::kill(children[number], SIGKILL);
            stopped[number] = true;
        }
    };
    // The second game opens the boxes later, and so is the partner: it is the one killed, and started again with its
    // save and its ports, as a player would start it.
    start(0, epoch, false, false);
    start(1, epoch, options.kill >= 0, false);
    Pair pair;
    const bool watched = watch.deadline > 0;
    while (running[0] || running[1]) {
        int status = 0;
        const pid_t child = ::waitpid(-1, &status, watched ? WNOHANG : 0);
        if (child == 0) {
            if (stoppedFor.empty() && Clock::now() - epoch > std::chrono::duration<float>(watch.deadline))
                stopTheRest(fmt::format("stopped after {:.0f} s", watch.deadline));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        if (child < 0) break;
        const int number = child == children[0] ? 0 : 1;
        running[number] = false;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && number == 1 && options.kill >= 0 && !pair.restarted &&
            !stopped[number]) {
            pair.restarted = true;
            fmt::print("{} duo: the partner's game was killed {} s into the level, and starts again\n", scene,
                       options.kill);
            start(1, Clock::now() + std::chrono::milliseconds(200), false, true);
            continue;
        }
        if (WIFSIGNALED(status) && !stopped[number])
            fmt::print(stderr, "{} game {} died of signal {}\n", scene, number, WTERMSIG(status));
        // The box is lost once either game has failed: the other need not play on.
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (watched && failed && stoppedFor.empty()) stopTheRest("stopped, as the other game had failed");
    }
    pair.seconds = std::chrono::duration<float>(Clock::now() - epoch).count();
    for (int number = 0; number < 2; ++number) pair.games[number] = Outcome::read(reports[number]);
    // A game stopped wrote nothing: it sat where the other did not.
    for (int number = 0; number < 2; ++number) {
        if (!stopped[number]) continue;
        const std::string& other = pair.games[1 - number].seat;
        pair.games[number].seat = other == "leader"    ? "partner"
                                  : other == "partner" ? "leader"
                                                       : fmt::format("game {}", number);
        pair.games[number].failure = stoppedFor;
    }
    std::filesystem::remove_all(folder);
    return pair;
}

bool duo(const CommandOptions& options) {
    if (options.scenes.size() != 1) throw std::invalid_argument("name one two-player box");
    const std::string& scene = options.scenes[0];
    checkIsDuo(scene);
    const Pair pair = playPair(options, scene, {});
    const auto& games = pair.games;
    const bool restarted = pair.restarted;
    for (const Outcome& game : games) {
        for (const std::string& trouble : game.troubles) fmt::print(stderr, "{} {}: {}\n", scene, game.seat, trouble);
    }
    const std::string failure = verdict(games, options.kill >= 0);
    for (const Outcome& game : games) Ear::faultCount += game.soundFaults;
    // What each game wrote in its log, to find out why the two did not play together.
    if (options.kill >= 0 && !restarted) fmt::print(stderr, "{} duo: the partner's game was never killed\n", scene);
    if (!failure.empty()) {
        for (int number = 0; number < 2; ++number) {
            for (const std::string& line : games[number].said)
                fmt::print(stderr, "{} game {} ({}) at frame {}\n", scene, number, games[number].seat, line);
        }
    }
    fmt::print(
        "{} duo{}{} {} frames={}/{} elements={} warnings={} choosing={:.1f}/{:.1f}s{}{}\n", scene,
        options.loss > 0 || options.delay > 0 ? fmt::format(" loss={} delay={}", options.loss, options.delay) : "",
        options.kill >= 0 ? fmt::format(" kill={}", options.kill) : "", failure.empty() ? "solved" : "failed",
        games[0].frames, games[1].frames, games[0].elements.size(), games[0].warnings + games[1].warnings,
        static_cast<float>(games[0].choosingFrames) / Time::stepsPerSecond,
        static_cast<float>(games[1].choosingFrames) / Time::stepsPerSecond, failure.empty() ? "" : ": ", failure);
    return failure.empty() && games[0].warnings == 0 && games[1].warnings == 0 && (options.kill < 0 || restarted);
}

using enum CommandOptions::Flag;
const Command duoCommand("duo", "Play a two-player box with two games, each in its own process, over the network",
                         Scenes | Seed | Size | Shots | Reaction | Network, duo);

}  // namespace

duo::Played duo::playTogether(const CommandOptions& options, const std::string& scene, const Watch& watch) {
    checkIsDuo(scene);
    const Pair pair = playPair(options, scene, watch);
    Played played{.failure = verdict(pair.games, options.kill >= 0),
                  .warnings = pair.games[0].warnings + pair.games[1].warnings,
                  .seconds = pair.seconds};
    for (const Outcome& game : pair.games) {
        for (const wrongClues::Read& read : game.reads) played.reads.emplace_back(game.seat, read);
    }
    return played;
}

}  // namespace hx
