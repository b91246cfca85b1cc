#include "engine/platform/Platform.h"

#include <SDL.h>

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

std::string Platform::languageCode() {
    SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

bool Platform::openUrl(const std::string& url) {
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    return isWebPage && hasDesktop() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace hx
