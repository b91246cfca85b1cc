/*
 * Turns a scene held in memory into one block of bytes and back. The bytes hold the magic text,
 * then the meshes, then the objects, which refer to their mesh and their parent by index. No field
 * is labelled, so a read function must take the fields in just the order and types in which its
 * write twin puts them. Reading checks these indices as it goes and throws FormatError at the
 * first one that leads nowhere.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>

namespace hx {
namespace {

constexpr std::string_view magic = "HXS2";
constexpr int32_t noMesh = -1;

using Meshes = std::vector<std::shared_ptr<const Mesh>>;

// SceneLibrary puts the asset's path in front of the message when it loads a file, so the message
// need only name the fault.
void check(bool holds, const char* message) {
    if (!holds) throw FormatError(message);
}

void writeFinish(ByteWriter& writer, const Finish& finish) {
    writer.write(finish.color);
    for (float number : {finish.metal, finish.gloss, finish.glow, finish.bump}) writer.write(number);
    writer.writeString(finish.texture);
}

Finish readFinish(ByteReader& reader) {
    Finish finish;
    finish.color = reader.read<Color>();
    // Pointers, so that the loop fills the fields themselves, in the order that writeFinish uses.
    for (float* number : {&finish.metal, &finish.gloss, &finish.glow, &finish.bump}) *number = reader.read<float>();
    finish.texture = reader.readString();
    return finish;
}

void writeMesh(ByteWriter& writer, const Mesh& mesh) {
    writer.write(mesh.bounds);
    writer.writeVector(mesh.vertices);
    writer.writeVector(mesh.indices);
    writer.writeCount(mesh.sections.size());
    for (const Mesh::Section& section : mesh.sections) {
        writer.write(section.firstIndex);
        writer.write(section.indexCount);
        writeFinish(writer, section.finish);
        writer.write(section.material);
    }
}

std::shared_ptr<const Mesh> readMesh(ByteReader& reader) {
    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = reader.read<Bounds>();
    mesh->vertices = reader.readVector<Vertex>();
    mesh->indices = reader.readVector<uint32_t>();
    // The largest index decides for all: with 4 vertices, 3 passes and 4 throws. The test for
    // empty comes first because max must not be called on an empty range.
    check(mesh->indices.empty() || std::ranges::max(mesh->indices) < mesh->vertices.size(), "a vertex is missing");
    mesh->sections.resize(reader.readCount(sizeof(Color)));
    for (Mesh::Section& section : mesh->sections) {
        section.firstIndex = reader.read<uint32_t>();
        section.indexCount = reader.read<uint32_t>();
        section.finish = readFinish(reader);
        section.material = reader.read<uint32_t>();
        // Widened before the sum, because 32 bits could wrap: 4294967295 + 2 would become 1 and
        // pass.
        check(size_t{section.firstIndex} + section.indexCount <= mesh->indices.size(), "a section overruns its mesh");
    }
    return mesh;
}

void writeAttachments(ByteWriter& writer, const std::vector<SceneFile::Attachment>& attachments) {
    writer.writeCount(attachments.size());
    for (const auto& [name, settings] : attachments) {
        writer.writeString(name);
        settings.write(writer);
    }
}

std::vector<SceneFile::Attachment> readAttachments(ByteReader& reader) {
    std::vector<SceneFile::Attachment> attachments(reader.readCount(2));
    for (auto& [name, settings] : attachments) {
        name = reader.readString();
        settings = Data::readFrom(reader);
    }
    return attachments;
}

void writeObject(ByteWriter& writer, const SceneFile::Object& object, const Meshes& meshes) {
    writer.writeString(object.name);
    writer.write<int32_t>(object.parent);
    writer.write(object.active);
    writer.write(object.pose);
    // The mesh's place in the list, which must hold it already; write() sees to that by gathering
    // the meshes first.
    writer.write(object.mesh ? static_cast<int32_t>(std::ranges::find(meshes, object.mesh) - meshes.begin()) : noMesh);
    object.material.write(writer);
    writer.write(object.collider.kind);
    writer.write(object.collider.enabled);
    writer.write(object.collider.center);
    writer.write(object.collider.size);
    writeAttachments(writer, object.components);
    writeAttachments(writer, object.scripts);
}

SceneFile::Object readObject(ByteReader& reader, const Meshes& meshes) {
    SceneFile::Object object;
    object.name = reader.readString();
    object.parent = reader.read<int32_t>();
    object.active = reader.read<bool>();
    object.pose = reader.read<Pose>();
    const auto mesh = reader.read<int32_t>();
    // With two meshes, -1, 0 and 1 pass and 2 throws; -1 leaves the object's mesh null.
    check(mesh >= noMesh && mesh < std::ssize(meshes), "a mesh is missing");
    if (mesh != noMesh) object.mesh = meshes[mesh];
    object.material = Data::readFrom(reader);
    object.collider.kind = reader.read<SceneFile::ColliderKind>();
    object.collider.enabled = reader.read<bool>();
    object.collider.center = reader.read<Vec3>();
    object.collider.size = reader.read<Vec3>();
    object.components = readAttachments(reader);
    object.scripts = readAttachments(reader);
    return object;
}

}  // namespace

Bytes SceneFile::write() const {
    Meshes meshes;
    for (const Object& object : objects) {
        // Meshes are told apart by pointer, not by content. Objects with the meshes A, none, B, A
        // give the list A, B and store 0, -1, 1, 0.
        if (object.mesh && std::ranges::count(meshes, object.mesh) == 0) meshes.push_back(object.mesh);
    }
    ByteWriter writer;
    writer.append(asBytes(magic));
    writer.writeCount(meshes.size());
    for (const auto& mesh : meshes) writeMesh(writer, *mesh);
    writer.writeCount(objects.size());
    for (const Object& object : objects) writeObject(writer, object, meshes);
    // A plain return of a member would copy all the bytes.
    return std::move(writer.bytes);
}

SceneFile SceneFile::read(ByteSpan bytes) {
    ByteReader reader(bytes);
    check(asText(reader.take(magic.size())) == magic, "not a compiled scene");
    Meshes meshes(reader.readCount(sizeof(Bounds)));
    for (auto& mesh : meshes) mesh = readMesh(reader);
    SceneFile file;
    for (size_t count = reader.readCount(sizeof(Pose)); count > 0; --count) {
        Object object = readObject(reader, meshes);
        // The list does not hold this object yet, so its parent must come earlier: the third
        // object may name -1, 0 or 1. This rules out loops, and SceneLibrary::build relies on it
        // when it looks up a parent among the objects already made.
        check(object.parent >= noParent && object.parent < std::ssize(file.objects), "a parent is missing");
        file.objects.push_back(std::move(object));
    }
    return file;
}

}  // namespace hx
