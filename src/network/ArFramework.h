#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "network/TableSettings.h"

namespace hx {

class Camera;
class Texture;

/// The device's AR framework. No device that the game runs on has a camera that sees a real room, so behind the
/// `table` switch this is a simulated one: a plain room with one table, whose top is the one surface that it finds,
/// and a device that the player walks round the table with a gesture of two fingers (or the mouse's middle button
/// and wheel). With the switch off the platform has no AR at all.
namespace ar {

/// The `table` switch: from the command line or the settings.
inline bool simulatedTable() {
    return TableSettings::current.table;
}

/// The kinds of thing that a ray cast can hit, as flags.
enum Trackable : int {
    PlaneWithinPolygon = 1,
    PlaneWithinBounds = 2,
    PlaneWithinInfinity = 4,
    PlaneEstimated = 8,
    FeaturePoint = 16,
    Image = 32,
    Face = 64,
};

/// The simulated room's table, in world units (a unit is a metre of the room).
struct Table {
    /// The middle of its top.
    static constexpr Vec3 top{0, 0, 0};
    static constexpr float halfWidth = 0.7f;
    static constexpr float halfDepth = 0.45f;
    /// The outline that the framework has found lies this far inside the table's edge, with its corners cut.
    static constexpr float outlineInset = 0.04f;
    static constexpr float outlineCorner = 0.12f;
    static constexpr float height = 0.76f;

    static bool withinBounds(Vec3 point);
    static bool withinOutline(Vec3 point);
};

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

struct RaycastHit {
    float distance = 0;
    Pose pose;
    Trackable kind = PlaneWithinPolygon;
};

/// What changed since the last report.
template <class T>
struct Changes {
    std::vector<T> added;
    std::vector<T> updated;
    std::vector<T> removed;
};

template <class T>
class Notifier {
public:
    using Listener = std::function<void(const Changes<T>&)>;
    /// Returns the number to give `unsubscribe`.
    int subscribe(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void unsubscribe(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void notify(const Changes<T>& changes) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(changes);
    }
    int count() const { return static_cast<int>(listeners_.size()); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

class Session : public Component {};

/// Holds the camera of the rig.
class SessionOrigin : public Component {
public:
    Camera* camera() const;
};

class InputManager : public Component {};

/// One frame of the device's camera: the textures under the shader properties that they belong to.
struct CameraFrame {
    std::vector<Texture*> textures;
    std::vector<int> propertyIds;
    std::optional<Mat4> displayMatrix;
    std::optional<Mat4> projectionMatrix;
};

/// Sends a frame a step while it runs. The simulated camera's picture is the room itself, drawn by the renderer, so
/// its frames carry no textures and no matrices.
class CameraManager : public Component {
public:
    void onUpdate() override;
    std::function<void(const CameraFrame&)> frameReceived;
};

/// The framework's own picture behind the scene: here, the simulated room and its table.
class CameraBackground : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    SceneObject* room() const { return room_; }

private:
    Ref<SceneObject> room_;
};

/// People segmentation. The simulated camera sees nobody, so its subsystem never runs.
class HumanBodyManager : public Component {
public:
    bool subsystemRunning() const { return running; }
    Texture* humanStencilTexture() const { return nullptr; }
    Texture* humanDepthTexture() const { return nullptr; }
    bool running = false;
};

/// A surface that the framework has found, with the object that shows it.
struct Plane {
    Ref<SceneObject> object;
};

/// Finds the table's top as soon as it runs.
class PlaneManager : public Component {
public:
    void onEnable() override;
    void onDestroy() override;
    const std::vector<Plane>& trackables() const { return planes_; }
    bool found() const { return !planes_.empty(); }

private:
    std::vector<Plane> planes_;
};

class RaycastManager : public Component {
public:
    /// Nearest first. Only surfaces that the plane manager has found are hit, and only while this runs.
    bool raycast(Vec2 screenPoint, int kinds, std::vector<RaycastHit>& hits) const;
};

/// An anchor in the room.
struct ReferencePoint {
    int id = 0;
    Pose pose;
};

/// Reports anchors in its next step after they change.
class ReferencePointManager : public Component {
public:
    void onUpdate() override;
    /// The anchor that a partner's shared session places: added once, moved on later calls.
    void placeSharedAnchor(const Pose& pose);
    const std::vector<ReferencePoint>& referencePoints() const { return points_; }
    Notifier<ReferencePoint> referencePointsChanged;

private:
    std::vector<ReferencePoint> points_;
    Changes<ReferencePoint> pending_;
};

struct Participant {
    int id = 0;
};

class ParticipantManager : public Component {
public:
    void onUpdate() override;
    /// The partner's device joins or leaves the shared session.
    void setPartnerPresent(bool present);
    Notifier<Participant> participantsChanged;

private:
    bool present_ = false;
    Changes<Participant> pending_;
    bool hasPending_ = false;
};

/// Where the simulated device is.
struct Device {
    /// Degrees round the table from the side that faces +z.
    float around = 0;
    /// Horizontal distance from the middle of the table.
    float distance = 1.3f;
    /// Eye height above the table's top.
    float height = 0.55f;
    /// Degrees that the device is tilted down from looking at the middle of the table.
    float tilt = 0;
};

/// Moves the camera with the device. The device walks round the table: two fingers dragged sideways walk, dragged up
/// and down tilt it, and pinched step nearer or back. Its lens does not zoom, and it keeps its height.
class TrackedPoseDriver : public Component {
public:
    static constexpr float fieldOfView = 60;
    /// Near enough to work the small boxes round a cage, which stand a few centimetres from its middle.
    static constexpr float nearestDistance = 0.2f;
    static constexpr float farthestDistance = 2.2f;

    /// Where the device is, kept from scene to scene as a real one would be.
    static inline Device device;
    /// A point that the device, stepping nearer, tilts up to keep on the screen, as a person looks up at what they
    /// step to: the top of the box that stands on the table, or nothing.
    static inline std::function<std::optional<Vec3>()> keepInView;
    static constexpr float keptUnderTop = 0.04f;

    void onEnable() override;
    void onUpdate() override;
    /// Applies the fingers of this step to `device`; true when they moved it.
    static bool walk(Device& device);
    static Pose poseOf(const Device& device);
    /// Tilts the device up as far as it takes to see the point, at least `keptUnderTop` under the top edge.
    static void keepInSight(Vec3 point, Device& device);
    /// The device's pose now.
    void apply();
};

/// Puts the simulated framework's components on the camera's object, all switched off but the session, unless they
/// are there. Does nothing while the platform has no AR.
void buildRig(SceneObject& cameraObject);

}  // namespace ar
}  // namespace hx
