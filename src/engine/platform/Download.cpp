/*
 * Fetches one URL with libcurl's multi interface on a thread that the constructor starts and the
 * destructor joins. That thread appends what arrives to the body and reports the end by storing
 * Done or Failed in an atomic state, which the owner polls. The owner creates the curl handles
 * before the thread starts and frees them once it has ended; in between it only sends the wakeup
 * that cuts a wait short.
 */
#include "engine/platform/Download.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"

namespace hx {

struct Download::Transfer {
    std::string url;
    Bytes body;
    // Set to Done after the last write to the body, so a thread that reads Done also sees all the
    // bytes.
    std::atomic<State> state{State::Running};
    std::atomic<bool> cancelled{false};
    char error[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::thread thread;

    static size_t receive(char* data, size_t size, size_t count, void* self) {
        Bytes& body = static_cast<Transfer*>(self)->body;
        const size_t bytes = size * count;
        // Returning less than was offered makes libcurl stop with a write error. This also catches
        // a file whose size the server did not announce, which the size option cannot refuse up
        // front.
        if (body.size() + bytes > MAX_SIZE) return 0;
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }

    void configure() const {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(CONNECT_TIMEOUT.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(TIMEOUT.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_SIZE));
        // A status of 400 or more becomes a failure, rather than an error page taken for the file.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    /// On the transfer's own thread.
    void run() {
        int running = 1;
        CURLMcode step = curl_multi_perform(multi, &running);
        while (step == CURLM_OK && running && !cancelled) {
            step = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
            if (step == CURLM_OK && !cancelled) step = curl_multi_perform(multi, &running);
        }
        if (cancelled) {
            state = State::Failed;
            return;
        }
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &left);
        // With one handle there is at most one message; none counts as a failure.
        const CURLcode result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
        if (step == CURLM_OK && result == CURLE_OK) {
            state = State::Done;
            return;
        }
        const char* reason = step != CURLM_OK ? curl_multi_strerror(step)
                             : error[0]       ? error
                                              : curl_easy_strerror(result);
        Log::warning("Could not download {}: {}", url, reason);
        state = State::Failed;
    }
};

Download::Download(std::string url) : transfer_(std::make_unique<Transfer>()) {
    // Runs once, however many downloads are made, and its result stands for all of them.
    static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
    Transfer& transfer = *transfer_;
    transfer.url = std::move(url);
    transfer.easy = global == CURLE_OK ? curl_easy_init() : nullptr;
    transfer.multi = transfer.easy ? curl_multi_init() : nullptr;
    if (!transfer.multi) {
        curl_easy_cleanup(transfer.easy);
        Log::warning("Could not download {}: the transfer library cannot start", transfer.url);
        transfer.state = State::Failed;
        return;
    }
    transfer.configure();
    curl_multi_add_handle(transfer.multi, transfer.easy);
    transfer.thread = std::thread(&Transfer::run, &transfer);
}

Download::~Download() {
    Transfer& transfer = *transfer_;
    if (!transfer.multi) return;
    // The flag goes first: a thread woken before it was set would go back to waiting.
    transfer.cancelled = true;
    curl_multi_wakeup(transfer.multi);
    transfer.thread.join();
    // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
    curl_multi_remove_handle(transfer.multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_multi_cleanup(transfer.multi);
}

const std::string& Download::url() const {
    return transfer_->url;
}

Download::State Download::state() const {
    return transfer_->state;
}

const Bytes& Download::body() const {
    return transfer_->body;
}

}  // namespace hx
