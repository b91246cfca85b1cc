#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/DrawnClues.h"
#include "engine/scene/SceneFile.h"
#include "framework/AnimationFile.h"

namespace hx::bake {

/// How the rules find a bound object when the level begins, where that differs from a fresh element.
struct StartState {
    bool usable = true;
    bool visible = true;
    std::string area;  ///< the bound object whose touch counts as this one's; empty for none
    Data::Source areaSource;
    int hotspotCount = 0;  ///< evenly spaced; 0 with no `hotspotValues` keeps the usual two
    std::vector<float> hotspotValues;
    bool circular = false;
    float snap = 0;
    int stop = -1;  ///< the hotspot that it starts at; -1 for none
    float current = -1;
    float glowsTo = -1;
    bool dissolves = false;
    bool spellHintFade = false;
};

/// What the binding class of a level is made from.
struct Binding {
    struct Object {
        std::string path;  ///< under the puzzle root
        Data::Source source;
        std::vector<std::string> lights;  ///< the names of the bound objects that glow as deep as it is in
        Data::Source lightsSource;
        StartState start;
    };
    struct Table {
        std::string name;
        Data value;
        bool hasPoint = false;  ///< some number in it is written with a decimal point
    };

    /// Two bound objects that the level names together; `second` may be empty.
    struct Pair {
        std::string first, second;
        Data::Source source;
    };

    std::string className;        ///< empty for a scene that has no such class
    std::vector<Object> objects;  ///< in the order of registration
    std::vector<Table> tables;
    /// Bound objects in an order of the level's, or lists of such lists; a null is no object.
    struct List {
        std::string name;
        Data value;
    };

    std::vector<List> lists;
    /// What the scene says of each named stage of the rules: its `after`, the ends and its `hint`.
    std::vector<List> stages;
    /// The frame's parts that the scene sets up for the rules: each one's `type` and the fields of its set-up.
    std::vector<List> mechanisms;
    std::vector<Pair> items;  ///< each item of the inventory, and its pick-up in the scene
    std::vector<Pair> zooms;  ///< each zoom area, and its camera where that is not named after it
};

struct CompiledScene {
    SceneFile scene;
    AnimationFile animation;
    Binding binding;
    DrawnClues clues;                  ///< on the objects under the puzzle root
    std::vector<std::string> sources;  ///< the scene's file and the libraries that it drew on
};

/// Expands a scene file or, unless its name ends in ".scene.yaml", a template (docs/scenes.md). `assets` is the folder
/// of the libraries and the art. Throws DataError with file and line.
CompiledScene compileScene(const std::filesystem::path& file, const std::filesystem::path& assets);

[[noreturn]] void failAt(Data::Source source, std::string_view message);

}  // namespace hx::bake
