/*
 * Turns the command line into a run of one playtest command and an exit code. Every command in
 * Command::all() becomes a subcommand, and the bits in its options decide which switches it
 * accepts. The switches write into one CommandOptions that main owns and all subcommands share, or
 * into statics of hx::Ear and hx::Playthrough. The chosen command runs from within app.parse(), so
 * what it throws arrives at the same handlers as a parse error.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "playtest/Command.h"
#include "playtest/Ear.h"
#include "playtest/Playthrough.h"

namespace {

using hx::Command;
using hx::CommandOptions;

// A switch whose bit is not in taken is unknown to the subcommand and ends in a parse error;
// --listen needs no bit. CLI11 keeps references to the fields, so options must live until parsing
// is over, not just until this function returns.
void declareOptions(CLI::App& app, int taken, CommandOptions& options) {
    using enum CommandOptions::Flag;
    if (taken & Scenes) {
        app.add_option("scene", options.scenes, "The scenes, as in Level51");
        app.add_flag("--all", options.all, "Every scene");
    }
    app.add_flag("--listen", hx::Ear::wanted, "Also measure the sound, and fail on a fault in it");
    if (taken & File) app.add_option("file", options.file, "The file")->required();
    if (taken & Seed) app.add_option("--seed", options.seed, "The seed of the random sources");
    if (taken & Size) {
        // Runs during parsing, long after this call. Its capture is still good then, because
        // options is itself a reference to the object in main.
        const auto setSize = [&](const std::string& text) { options.size = hx::parseScreenSize(text); };
        app.add_option_function<std::string>("--size", setSize, "The screen, as in 720x1280");
    }
    if (taken & Shots) {
        app.add_option("--shots", options.shots, "Write pictures into this folder");
        app.add_option("--quality", hx::Playthrough::quality, "0 Low, 1 Medium, 2 High; by default the save's")
            ->check(CLI::Range(0, 2));
    }
    if (taken & TraceFile) app.add_option("--trace", options.trace, "Write the raw input into this file");
    if (taken & Language) app.add_option("--language", options.language, "The language, as in French");
    if (taken & Frames) app.add_option("--frames", options.frames, "How many steps to play");
    if (taken & Late) app.add_option("--late", options.late, "Seconds to wait before each puzzle");
    if (taken & Peer) {
        app.add_option("--peer", options.peer, "A command that prints the peer's median frame in milliseconds");
        app.add_option("--pairs", options.pairs, "How often to measure, each time after the peer")
            ->check(CLI::Range(1, 100));
    }
    if (taken & Reaction) {
        app.add_option("--reaction", options.reaction,
                       "Seconds between what is waited for and the move that answers it")
            ->check(CLI::NonNegativeNumber);
    }
    if (taken & Table) app.add_flag("--table", options.table, "Stand the level on the simulated table, in AR mode");
    if (taken & Sample) {
        app.add_option("--sample", options.sample, "Take only this many of the cases, picked by the seed")
            ->check(CLI::NonNegativeNumber);
    }
    if (taken & Network) {
        // A share of 1, the loss of every datagram, is refused while parsing.
        app.add_option("--loss", options.loss, "The share of the datagrams that are lost")->check(CLI::Range(0.0, 0.9));
        app.add_option("--delay", options.delay, "Seconds that each datagram is held back")
            ->check(CLI::Range(0.0, 2.0));
        app.add_option("--kill", options.kill,
                       "Kill the partner's game this many seconds into the level, and start it again")
            ->check(CLI::NonNegativeNumber);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Hexcrate by pointer, as a person would, with no display.", "playtest");
    // Exactly one: none or two are a parse error, so no second callback can overwrite succeeded.
    app.require_subcommand(1);
    CommandOptions options;
    bool succeeded = false;
    for (const Command* command : Command::all()) {
        CLI::App* subcommand = app.add_subcommand(command->name, command->summary);
        declareOptions(*subcommand, command->options, options);
        // CLI11 calls this once the subcommand's options are filled in. The pointer is copied
        // because the loop variable ends with each turn, while options and succeeded outlive the
        // parse.
        subcommand->callback([&, command] { succeeded = command->run(options); });
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Also reached by --help, for which exit() prints the text and returns 0. ParseError
        // derives from std::exception, so this handler has to come first.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
    // A command that returns true still gives 1 if the ear has counted a fault; 2 stands for an
    // exception.
    return succeeded && hx::Ear::faultCount == 0 ? 0 : 1;
}
