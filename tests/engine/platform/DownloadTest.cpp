/*
 * Downloads from a small local server and checks the final state, the body, the log and the
 * requests that the server received. The second test drops a download in mid-flight, which must
 * neither block nor log anything.
 */
#include "engine/platform/Download.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "support/LocalHttpServer.h"

namespace hx {
namespace {

using namespace std::chrono_literals;
using State = Download::State;

std::string text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Download, FetchesOverHttpAndRefusesOtherSchemes) {
    const LocalHttpServer server({
        {"/file", {.body = "the file"}},
        {"/moved", {.status = 302, .location = "/file"}},
        {"/to-disk", {.status = 302, .location = "file:///etc/hostname"}},
    });
    struct Case {
        std::string url;
        State state;
        std::string body;
    };
    const Case cases[] = {
        {server.address() + "/file", State::Done, "the file"}, {server.address() + "/moved", State::Done, "the file"},
        {server.address() + "/missing", State::Failed, ""},    {server.address() + "/to-disk", State::Failed, ""},
        {"file:///etc/hostname", State::Failed, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.url);
        // A fresh capture for each case, so that the count below belongs to this download alone.
        const LogCapture log;
        const Download download(test.url);
        EXPECT_EQ(waitForEnd(download), test.state);
        EXPECT_EQ(log.warningsAndErrors(), test.state == State::Failed ? 1 : 0);
        EXPECT_EQ(text(download.body()), test.body);
    }
    // The redirect from /moved makes a second request for /file. The plain file URL never reaches
    // the server, and /to-disk is asked for once but not followed to the disk.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/file", "/moved", "/file", "/missing", "/to-disk"}));
}

TEST(Download, AnUnansweredDownloadEndsPromptlyWhenDropped) {
    const LocalHttpServer server({{"/slow", {.status = 0}}});
    const LogCapture log;
    auto download = std::make_unique<Download>(server.address() + "/slow");
    // Waits up to ten seconds for the request to arrive, so that the drop hits a transfer under
    // way and not one yet to begin.
    for (int wait = 0; wait < 2000 && server.requests().empty(); ++wait) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(download->state(), State::Running);

    const auto start = std::chrono::steady_clock::now();
    download.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx
