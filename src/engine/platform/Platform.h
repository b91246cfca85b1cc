#pragma once

#include <filesystem>
#include <string>

namespace hx {

/// What the graphics device reports. Before one is opened, these defaults describe a capable device.
struct GraphicsCapabilities {
    std::string deviceName;
    bool computeShaders = true;
    /// Drawing happens on the processor, where a multisampled pixel costs several plain ones.
    bool software = false;
    int maxSamples = 4;
};

/// The services of the operating system.
class Platform {
public:
    /// The user's folder for that program's data, made when missing; empty when there is none.
    static std::filesystem::path dataFolder(const std::string& program);

    /// The user's folder for that program's caches, which may be emptied at any time; empty when there is none.
    static std::filesystem::path cacheFolder(const std::string& program);

    /// The user's language as a two-letter code, such as "en"; empty when unknown.
    static std::string languageCode();

    /// The processors that this process may run on, which may be fewer than the machine has.
    static int processorsAvailable();

    /// Shows a web page in the user's browser. Refuses anything but http and https, and does nothing with no window.
    static bool openUrl(const std::string& url);

    static inline GraphicsCapabilities graphics;
};

}  // namespace hx
