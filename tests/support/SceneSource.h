#pragma once

#include <fstream>
#include <string_view>

#include "bake/scene/SceneCompiler.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Scenes.h"
#include "support/ScratchFolder.h"

namespace hx {

/// Compiles scene files that a test spells out, against no library but those it writes too.
class SceneSource {
public:
    void write(const std::filesystem::path& name, std::string_view text) const {
        std::filesystem::create_directories((folder.path / name).parent_path());
        std::ofstream(folder.path / name) << text;
    }

    bake::CompiledScene compile(std::string_view text) const {
        write("Test.scene.yaml", text);
        return bake::compileScene(folder.path / "Test.scene.yaml", folder.path);
    }

    /// Adds the scene's objects to the world, by way of the compiled file.
    void load(std::string_view text) const {
        for (auto& top : SceneLibrary::build(SceneFile::read(compile(text).scene.write())))
            Scenes::adopt(std::move(top));
    }

    ScratchFolder folder;
};

}  // namespace hx
