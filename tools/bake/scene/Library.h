#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "Scope.h"

namespace hx::bake {

/// The finishes, parts and shells that a scene can name, and a record of the files that it drew on.
class Library {
public:
    enum class Section { Finishes, Parts, Shells };

    struct Definition {
        const Node* node = nullptr;
        const Node* file = nullptr;
    };

    /// Reads every library under that folder of asset sources.
    explicit Library(std::filesystem::path assets);

    /// Reads the scene's own file, whose definitions hide the libraries'.
    const Node& addScene(const std::filesystem::path& file);
    /// Fails at `name` when there is no such definition, or two.
    Definition find(Section section, const Data& name);
    /// What a definition sees before its own parameters.
    Scope scopeOf(const Definition& definition);
    /// Sets the variables of the scene and its shell.
    void setGlobals(Scope scope);
    /// Fails for a `picture` or `texture` anywhere in the settings that names no art.
    void checkPictures(const Data& settings) const;

    const std::set<std::string_view>& usedFiles() const { return used; }

private:
    void index(const Node& file, bool hidesOthers);

    std::filesystem::path assets;
    std::deque<Node> files;
    const Node* scene = nullptr;
    std::map<Section, std::multimap<std::string, Definition>> definitions;
    Scope globals;
    std::map<const Node*, Scope> fileScopes;
    std::set<std::string_view> used;
};

}  // namespace hx::bake
