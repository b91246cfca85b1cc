#pragma once

#include <filesystem>

namespace hx::bake {

/// Where a scene comes from and where its products go.
struct SceneJob {
    std::filesystem::path source;
    std::filesystem::path assetSources;
    std::filesystem::path scene;
    std::filesystem::path keyframes;  ///< none is written when this is empty
    std::filesystem::path headerFolder;
    std::filesystem::path clues;  ///< none is written when this is empty
    std::filesystem::path depfile;
    std::filesystem::path project;  ///< has the code that declares the scripts; they go unchecked when this is empty
};

/// Compiles a scene or a template, and writes those of its files that have changed.
void bakeScene(const SceneJob& job);

}  // namespace hx::bake
