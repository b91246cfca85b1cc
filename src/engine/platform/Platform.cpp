/*
 * Asks SDL, and on Linux the system itself, for folders, the processor count, the language and a
 * browser. The calls keep no state between them, and one that gets no answer returns an empty
 * value, a count of one or false. Strings that SDL allocates are copied into the result before
 * their owner frees them.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#ifdef __linux__
#include <sched.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <memory>
#include <string_view>

namespace hx {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

bool hasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

std::filesystem::path Platform::dataFolder(const std::string& program) {
    SdlOwned<char> path(SDL_GetPrefPath("", program.c_str()), SDL_free);
    return path ? path.get() : "";
}

std::filesystem::path Platform::cacheFolder(const std::string& program) {
#ifdef __linux__
    // As the desktops of Linux agree.
    if (const char* cache = SDL_getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::filesystem::path(cache) / program;
    if (const char* home = SDL_getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / program;
#endif
    const std::filesystem::path data = dataFolder(program);
    // An empty path joined with "cache" would name a folder in the working directory, so it is
    // returned as it is.
    return data.empty() ? data : data / "cache";
}

int Platform::processorsAvailable() {
#ifdef __linux__
    cpu_set_t allowed;
    // This fails where the system has more processors than the set can hold, and SDL's count is
    // used then.
    if (sched_getaffinity(getpid(), sizeof allowed, &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
#endif
    return std::max(SDL_GetCPUCount(), 1);
}

std::string Platform::languageCode() {
    SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

bool Platform::openUrl(const std::string& url) {
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    return isWebPage && hasDesktop() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace hx
