/*
 * Checks how walkthrough recordings are packed, stored, read back and played onto scene objects.
 * fullRecording() gives a recording that goes out through writeRecording and must come back equal,
 * or be refused when it is cut short. Stream builds the same binary format record by record, so
 * that readRecording also meets other layouts and false claims. The remaining tests leave the
 * bytes aside and check the unit conversions and the pose of an object and a camera at chosen
 * times. Whole-number timestamps count 256 to the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/WalkthroughSystem.h"
#include "framework/walkthrough/Nrbf.h"
#include "framework/walkthrough/RecordingPoses.h"
#include "framework/walkthrough/RecordingStream.h"

namespace hx {
namespace {

// The first object and the recording have a key in every list, and some numbers sit at their
// limits, such as the timestamp 65535. The item mask uses its top bit together with low ones,
// which a double could not hold exactly. The second object is empty, so lists without keys have to
// survive too.
RecordingCompressed fullRecording() {
    const ObjectDataCompressed object{.position = {{{1, 2, 3}, 0}, {{4, 5, 6}, 65535}},
                                      .rotation = {{Quat(0.1f, 0.2f, 0.3f, 0.4f), 7}},
                                      .scale = {{{7, 8, 9}, 8}},
                                      .meta = {{-128, 200, false, 9, true}}};
    return {.data = {object, {}},
            .camera = {{{1, 1, 2}, Quat(0, 1, 0, 0), 256}},
            .inventory = {{0x8000000000010003, 2, 0.5f}},
            .finger = {{{0.25f, 0.75f, 0}, 2, 1.5f}},
            .duration = 10,
            .fieldOfView = 65,
            .spell = {{true, 3, 2.5f}}};
}

/// Spells a stream out byte by byte, as another producer would write it.
struct Stream : ByteWriter {
    // The header names the object that is the result of the whole stream.
    explicit Stream(int rootId = 1) { tag(0).ints({rootId, -1, 1, 0}); }

    Stream& tag(std::uint8_t byte) { return write(byte), *this; }
    Stream& tags(std::initializer_list<std::uint8_t> list) { return append({list.begin(), list.size()}), *this; }
    Stream& ints(std::initializer_list<int> list) {
        return std::ranges::for_each(list, [&](int n) { write(n); }), *this;
    }
    Stream& floats(std::initializer_list<float> list) {
        for (const float number : list) write(number);
        return *this;
    }
    Stream& texts(std::initializer_list<std::string_view> list) {
        for (const std::string_view text : list) writeString(text);
        return *this;
    }
    // Adds the end record and hands out a copy of the bytes, so it has to be the last call on a
    // stream.
    Bytes end() { return tag(11).bytes; }

    /// A recording of 3 s whose `data` and `camera` are objects 2 and 3, and whose other arrays are null.
    Stream& root() {
        tag(12).ints({90}).texts({"Other, Version=0.0.0.0"});
        tag(5).ints({1}).texts({"Elsewhere.Recording"}).ints({7});
        texts({"data", "camera", "inventory", "finger", "duration", "fieldOfView", "spell"});
        // The first seven tags give the kind of each member in the order of the names. Then comes
        // the detail that some kinds need: a class and its library for `camera`, and 11, a float,
        // for each of the two numbers.
        tags({5, 4, 2, 2, 0, 0, 2}).texts({"Key[]"}).ints({90}).tags({11, 11}).ints({90});
        // The values keep that order too: references to objects that are defined only later, one
        // record standing for two nulls, the bare floats, and a null for `spell`.
        return tag(9).ints({2}).tag(9).ints({3}).tags({13, 2}).floats({3, 60}).tag(10);
    }

    /// Object 3: two keys. The second repeats no metadata and shares the first one's rotation, whose w comes last.
    Stream& cameraKeys(std::uint8_t typeOfZ = 11) {
        tag(7).ints({3}).tag(0).ints({1, 2}).tag(4).texts({"Key"}).ints({90});
        tag(5).ints({-4}).texts({"Key"}).ints({3}).texts({"position", "rotation", "timestamp"});
        tags({2, 2, 0, 14}).ints({90});
        tag(12).ints({91}).texts({"Maths"});
        tag(5).ints({-5}).texts({"V"}).ints({3}).texts({"x", "y", "z"}).tags({0, 0, 0, 11, 11, typeOfZ}).ints({91});
        floats({1, 2, 3});
        tag(4).ints({6}).texts({"Q"}).ints({4}).texts({"x", "y", "z", "w"}).tags({0, 0, 0, 2, 11, 11, 11});
        // As w was declared an object, its float carries its own type in the tags 8 and 11, while
        // x, y and z stand bare. The closing zeros are the timestamp.
        floats({0.1f, 0.2f, 0.3f}).tags({8, 11}).floats({0.9f}).tags({0, 0});
        // -4 and -5 name the earlier objects whose class layout applies again. The timestamp has
        // its low byte first, so 0 and 1 make 256, or one second.
        return tag(1).ints({-7, -4}).tag(1).ints({-8, -5}).floats({4, 5, 6}).tag(9).ints({6}).tags({0, 1});
    }
};

TEST(Recording, SurvivesTheStreamAndTheBundle) {
    const HintBundle bundle{{{HintBundle::assetNameFor(12, "0"), writeRecording(fullRecording())}}};
    const HintBundle reread = HintBundle::read(bundle.write());
    EXPECT_EQ(readRecording(reread.assets.at("Level12_0_Compressed.bytes")), fullRecording());
}

TEST(Recording, ReadsAnotherProducersStream) {
    // Object 2 is an array of no items and arrives after the root has referred to it.
    const auto recording = readRecording(Stream().root().cameraKeys().tag(16).ints({2, 0}).end());
    // Quat takes w first, so the 0.9 that came last in the stream leads here.
    const Quat rotation(0.9f, 0.1f, 0.2f, 0.3f);
    EXPECT_EQ(recording,
              (RecordingCompressed{
                  .camera = {{{1, 2, 3}, rotation, 0}, {{4, 5, 6}, rotation, 256}}, .duration = 3, .fieldOfView = 60}));
    // A root that is null means no recording, which is not an error.
    EXPECT_EQ(readRecording(Stream(0).tag(10).end()), std::nullopt);
}

TEST(Recording, RefusesStreamsThatCannotBeTrue) {
    Stream nested;
    // Each array holds just the next one, so a reader that recursed without a limit would run out
    // of stack.
    for (int id = 1; id < 100000; ++id) nested.tag(16).ints({id, 1});

    // Each of 2000 objects refers to the same 2000 scale keys.
    Stream shared = Stream().root().cameraKeys();
    shared.tag(5).ints({10}).texts({"K"}).ints({2}).texts({"data", "timestamp"}).tags({2, 0, 14}).ints({90});
    shared.tag(9).ints({-5}).tags({0, 0});
    shared.tag(5).ints({11}).texts({"O"}).ints({4}).texts({"position", "rotation", "scale", "meta"});
    shared.tags({2, 2, 2, 2}).ints({90}).tags({10, 10, 9}).ints({12}).tag(10);
    // Array 12 repeats key 10, and array 2 repeats object 11, whose scale is array 12. At five
    // bytes a reference this takes some 20,000 bytes, yet it would unfold into four million keys.
    for (const auto& [array, item] : {std::pair{12, 10}, {2, 11}}) {
        shared.tag(16).ints({array, 2000});
        for (int i = 0; i < 2000; ++i) shared.tag(9).ints({item});
    }

    // The text beside each stream shows that the intended check refused it. Type 8 is a whole
    // number as wide as the float it replaces, so the stream stays in step and only the type is
    // wrong. Without array 2 the root's reference has no target; with the root as its item, the
    // item has the wrong members. The counts of 0x7fffffff promise far more than the stream or the
    // array holds. In the last case both coordinates are finite, but their difference, 6e38,
    // exceeds the largest float, about 3.4e38.
    const std::pair<Bytes, std::string_view> cases[] = {
        {nested.end(), "nested too deeply"},
        {shared.end(), "larger than its stream"},
        {Stream().root().cameraKeys(8).tag(16).ints({2, 0}).end(), "wrong type"},
        {Stream().root().cameraKeys().end(), "leads nowhere"},
        {Stream().root().cameraKeys().tag(16).ints({2, 1}).tag(9).ints({1}).end(), "lacks the member"},
        {Stream().tag(6).ints({1}).texts({"text"}).end(), "no record"},
        {Stream().tag(15).ints({1, 0x7fffffff}).tag(2).end(), "does not fit"},
        {Stream().tag(16).ints({1, 2}).tag(14).ints({0x7fffffff}).end(), "too long"},
        {Stream().tag(1).ints({1, 1}).end(), "unknown class"},
        {writeRecording({.camera = {{Vec3(-3e38f)}, {Vec3(3e38f)}}}), "too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        try {
            readRecording(bytes);
            ADD_FAILURE() << "accepted: " << reason;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string_view(error.what()).find(reason), std::string_view::npos) << error.what();
        }
    }
}

TEST(Recording, DamageEndsInAFormatErrorAtWorst) {
    const Bytes whole = writeRecording(fullRecording());
    // The end record comes last, so no shorter stream is complete, the empty one included.
    for (std::size_t size = 0; size < whole.size(); size += 7)
        EXPECT_THROW(readRecording(ByteSpan(whole).first(size)), FormatError);

    Random random;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = whole;
        for (int hits = 0; hits < 3; ++hits) bytes[random.index(bytes.size())] = random.next() >> random.range(24, 30);
        try {
            // Damage may still leave a readable stream, for instance when it strikes a float, so
            // both endings are accepted. An exception of another type would escape and fail the
            // test.
            readRecording(bytes);
        } catch (const FormatError&) {
        }
    }
}

TEST(Recording, PackingTruncates) {
    using W = WalkthroughSystem;
    // 0.999 * 256 is 255.7, and the fraction is dropped.
    EXPECT_EQ(W::timestampToUShort(0.999f), 255);
    EXPECT_EQ(W::currentToByte(1.2f), 255);
    EXPECT_EQ(W::currentToByte(-0.5f), 0);
    EXPECT_EQ(W::animateToToShort(-1), -128);

    Element first, third;
    third.itemId = 2;
    // A slot takes one byte, from the lowest up, and holds the item's id plus one, so that 0 can
    // mean empty: id 2 gives 03, the null 00 and id 0 gives 01. Unpacking fills six slots, with -1
    // for the empty ones.
    EXPECT_EQ(W::itemArrayToUlong(ElementList{&third, nullptr, &first}), 0x010003u);
    EXPECT_EQ(W::ulongToItemArray(0x010003), (std::array{2, -1, 0, -1, -1, -1}));
}

TEST(Recording, ObjectsRestOnAKeyUntilOneSampleBeforeTheNext) {
    const ObjectDataCompressed keys{.position = {{{10, 0, 0}, 256}, {{20, 0, 0}, 512}},
                                    .scale = {{Vec3(2), 128}, {Vec3(3), 256}},
                                    .meta = {{.visible = false}, {256, 51, true, 512, true}}};
    SceneObject object("part");
    const Material& material = object.add<MeshRenderer>()->material;
    // A sample lasts 1/30 s, so the move to the key at 2 s starts at about 1.967 s. At 1.98 s it
    // is 0.4 of the way, which gives 10 + 0.4 * 10 = 14. Scale is not blended: at 0.99 s it is
    // still 2. Before the first key, that key's value holds.
    const struct {
        float time, x, scale;
        bool active;
    } cases[] = {{0, 10, 2, false},     {0.99f, 10, 2, false}, {1, 10, 3, false}, {1.5f, 10, 3, false},
                 {1.98f, 14, 3, false}, {2, 20, 3, true},      {9, 20, 3, true}};
    for (const auto& [time, x, scale, active] : cases) {
        poseFromRecording(object, keys, time);
        EXPECT_NEAR(object.position().x, x, 1e-3f) << time;
        EXPECT_EQ(object.localScale().x, scale) << time;
        EXPECT_EQ(object.activeSelf(), active) << time;
    }
    // 256 stands for 2 and 51 of 255 for 0.2. The cutoff is the 0.2, and the emission is the
    // product of both.
    EXPECT_EQ(material.emissionColor, Color(0.4f));
    EXPECT_EQ(material.cutoff, 0.2f);
}

TEST(Recording, TheCameraGlidesUnlessKeysAreACutApart) {
    // The first two keys lie 5 apart, which counts as a cut, so the camera stays at 0 up to and
    // including 2 s. The next two lie 4 apart and are blended: at 2.5 s it is at 5 + 4 / 2 = 7.
    // After the last key it rests there.
    const CameraDataCompressed keys[] = {{{0, 0, 0}, {}, 256}, {{5, 0, 0}, {}, 512}, {{9, 0, 0}, {}, 768}};
    SceneObject camera("camera");
    for (const auto& [time, x] : {std::pair{1.5f, 0.0f}, {2, 0}, {2.5f, 7}, {8, 9}}) {
        poseCameraFromRecording(camera, keys, time);
        EXPECT_EQ(camera.position().x, x) << time;
    }
}

}  // namespace
}  // namespace hx
