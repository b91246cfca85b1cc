#include "engine/scene/SceneLibrary.h"

#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Bytes.h"
#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneFile.h"

namespace hx {
namespace {

std::string scenePath(std::string_view name) {
    return fmt::format("scenes/{}.scene", name);
}

std::string templatePath(std::string_view name) {
    return fmt::format("templates/{}.scene", name);
}

/// A scene's name can come from outside, and must not lead out of its folder.
bool isPlainName(std::string_view name) {
    return name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

SceneFile load(const std::string& path) {
    try {
        return SceneFile::read(Assets::read(path));
    } catch (const FormatError& error) {
        throw AssetError(fmt::format("the asset {} is damaged: {}", Assets::path(path).string(), error.what()));
    }
}

/// A template between its copies. The settings of its components are kept as they were stored, a few bytes a value
/// where a value read takes more than a hundred: an animator's keyframes run to tens of thousands of values.
class KeptTemplate {
public:
    explicit KeptTemplate(SceneFile file) : file_(std::move(file)) {
        ByteWriter writer;
        forEachSettings(file_, [&](Data& settings) {
            settings.write(writer);
            settings = {};
        });
        settings_ = std::move(writer.bytes);
    }

    /// The file as it was read. Its meshes are shared with those of the other copies.
    SceneFile unpacked() const {
        SceneFile file = file_;
        ByteReader reader(settings_);
        forEachSettings(file, [&](Data& settings) { settings = Data::readFrom(reader); });
        return file;
    }

private:
    template <class Visit>
    static void forEachSettings(SceneFile& file, Visit visit) {
        for (SceneFile::Object& object : file.objects) {
            for (auto* attachments : {&object.components, &object.scripts}) {
                for (SceneFile::Attachment& attachment : *attachments) visit(attachment.settings);
            }
        }
    }

    SceneFile file_;
    Bytes settings_;
};

void addCollider(SceneObject& object, const SceneFile::Object& stored) {
    Collider* collider = object.add<Collider>();
    collider->center = stored.collider.center;
    collider->size = stored.collider.size;
    if (stored.collider.kind == SceneFile::ColliderKind::Mesh) collider->mesh = stored.mesh;
    collider->setEnabled(stored.collider.enabled);
}

void attach(SceneObject& object, const std::vector<SceneFile::Attachment>& attachments) {
    for (const auto& [name, settings] : attachments) {
        try {
            ComponentRegistry::create(name, object, settings);
        } catch (const DataError& error) {
            Log::error("{} on '{}': {}", name, object.path(), error.what());
        }
    }
}

void furnish(SceneObject& object, const SceneFile::Object& stored) {
    object.setLocalPose(stored.pose.position, stored.pose.rotation, stored.pose.scale);
    object.setActive(stored.active);
    if (stored.mesh || !stored.material.isNull()) object.add<MeshRenderer>(stored.mesh)->read(stored.material);
    if (stored.collider.kind != SceneFile::ColliderKind::None) addCollider(object, stored);
    attach(object, stored.components);
    if (SceneLibrary::attachesScripts) attach(object, stored.scripts);
}

}  // namespace

bool SceneLibrary::hasScene(std::string_view name) {
    return isPlainName(name) && Assets::exists(scenePath(name));
}

const std::vector<std::string>& SceneLibrary::buildOrder() {
    static const std::vector<std::string> order = [] {
        std::string text;
        try {
            text = asText(Assets::read("scenes/order.txt"));
        } catch (const FormatError& error) {
            // Only the developers' list of scenes is lost.
            Log::error("The order of the scenes in {} cannot be read: {}", Assets::path("scenes/order.txt").string(),
                       error.what());
        }
        std::istringstream lines{text};
        std::vector<std::string> names;
        for (std::string name; std::getline(lines, name);) {
            if (!name.empty()) names.push_back(name);
        }
        return names;
    }();
    return order;
}

SceneObject::Children SceneLibrary::buildScene(std::string_view name) {
    return build(load(scenePath(name)));
}

std::unique_ptr<SceneObject> SceneLibrary::buildTemplate(std::string_view name) {
    // Templates are copied in the middle of play, and their copies share meshes.
    static std::map<std::string, std::optional<KeptTemplate>, std::less<>> loaded;
    auto kept = loaded.find(name);
    if (kept == loaded.end()) {
        std::optional<KeptTemplate> read;
        try {
            read = KeptTemplate(load(templatePath(name)));
        } catch (const AssetError& error) {
            // What the template adds to the scene is missing, and the game goes on without it.
            Log::error("{}; an empty object stands in for it", error.what());
        }
        kept = loaded.emplace(name, std::move(read)).first;
    }
    if (!kept->second) return std::make_unique<SceneObject>(std::string(name));
    SceneObject::Children tops = build(kept->second->unpacked());
    if (tops.size() != 1) throw AssetError(fmt::format("the template '{}' is not one object", name));
    return std::move(tops.front());
}

SceneObject::Children SceneLibrary::build(const SceneFile& file) {
    SceneObject::Children tops;
    std::vector<SceneObject*> made;
    for (const SceneFile::Object& stored : file.objects) {
        made.push_back(stored.parent == SceneFile::noParent
                           ? tops.emplace_back(std::make_unique<SceneObject>(stored.name)).get()
                           : made[stored.parent]->createChild(stored.name));
        furnish(*made.back(), stored);
    }
    return tops;
}

}  // namespace hx
