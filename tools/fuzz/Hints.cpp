#include "engine/scene/SceneObject.h"
#include "framework/walkthrough/HintBundle.h"
#include "framework/walkthrough/RecordingPoses.h"
#include "framework/walkthrough/RecordingStream.h"
#include "fuzz/Target.h"

namespace hx::fuzz {
namespace {

void play(const RecordingCompressed& recording) {
    SceneObject object("part");
    const auto check = [&] { requireFinite(composeMatrix(object.position(), object.rotation(), object.localScale())); };
    for (const float share : {0.0f, 0.49f, 0.99f}) {
        const float time = recording.duration * share;
        poseCameraFromRecording(object, recording.camera, time);
        check();
        for (const ObjectDataCompressed& keys : recording.data) {
            poseFromRecording(object, keys, time);
            check();
        }
    }
}

void feedRecording(ByteSpan bytes) {
    if (const auto recording = readRecording(bytes)) play(*recording);
}

}  // namespace

std::vector<Bytes> samples() {
    const Quat turned = euler(0, 90, 0);
    const ObjectDataCompressed keys{{{Vec3(0), 0}, {Vec3(1), 256}}, {{Quat(), 0}, {turned, 256}}, {{Vec3(1), 0}}, {{}}};
    const Bytes recording =
        writeRecording({{keys}, {{Vec3(0), Quat(), 0}, {Vec3(1), turned, 512}}, {{}}, {{}}, 2, 60, {{}}});
    return {recording, HintBundle{{{"first", recording}}}.write()};
}

// A bare recording is tried too, as inside a bundle few changes of its length would get as far as its reader.
void feed(ByteSpan bytes) {
    try {
        if (!asText(bytes).starts_with("H")) return feedRecording(bytes);
        for (const auto& [name, content] : HintBundle::read(bytes).assets) feedRecording(content);
    } catch (const FormatError&) {
        // The game logs this, and goes on without the hint.
    }
}

}  // namespace hx::fuzz
