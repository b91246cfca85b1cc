#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "framework/Audio.h"
#include "game/CameraRestrictions.h"
#include "game/Declarations.h"

namespace hx {

/// A place on the camera's orbit. The angle is in radians, 0 on the +z side.
struct Polar {
    float angle = 0;
    float height = 0;
    float distance = 0;
};

/// The camera: its flight in at the start, its orbit round the puzzle, and its close-ups.
struct GameCamera {
    /// Radians for a drag across the screen.
    static constexpr float cameraAngleDragSpeed = 2;
    static constexpr float cameraHeightDragSpeed = 1.5f;
    static constexpr float cameraDistanceDragSpeed = 0.1f;
    /// The share of the gap to the target that is closed in a second.
    static constexpr float cameraAngleSnapSpeed = 5;
    static constexpr float cameraHeightSnapSpeed = 5;
    static constexpr float cameraDistanceSnapSpeed = 5;
    /// Above this height the camera climbs over the puzzle, on a sphere.
    static constexpr float cameraHeightTopCageLimit = 1.4f;
    static constexpr float rotationHeightToAngle = 1.5f;
    /// What a drag can reach.
    static constexpr float cameraMinHeight = 1.2f;
    static constexpr float cameraHeightClamp = 1.7f;
    /// The look-down, in degrees, grows from the top limit up to `cameraMaxHeight`.
    static constexpr float cameraLookDownAngle = 15;
    static constexpr float cameraTopMaxLookDownAngle = 80;
    static constexpr float cameraMaxHeight = 2.35f;
    static constexpr float cameraStartHeight = 1.3f;
    static constexpr float cameraUnzoomedDistance = 2.75f;
    static constexpr float cameraZoomTime = 0.4f;
    static constexpr float cameraUnzoomSmooth = 1;
    static constexpr float cameraUnzoomSmoothDecay = 2;
    static constexpr float cameraInIntroModeTime = 5;
    /// tan 20 degrees: the view is 40 degrees wide on every screen up to the widest column.
    static constexpr float halfViewWidth = 0.36397022f;

    static inline float normalCameraAngle = 0;
    static inline float normalCameraHeight = 0;
    static inline float normalCameraDistance = 0;
    static inline float normalCameraAngleTarget = 0;
    static inline float normalCameraHeightTarget = 0;
    static inline float normalCameraDistanceTarget = 0;

    static inline bool cameraZoomed = false;
    /// Keeps the finger that finished a puzzle from orbiting the camera, until the next press.
    static inline bool blockCameraMovement = false;
    /// How far the view has gone from the orbit's framing to a close-up's, from 0 to 1, on a screen wider than its
    /// column.
    static inline float closeUpShare = 0;
    static inline Ref<Element> currentZoomCamera;
    /// The area of the zoom camera, which cannot be tapped meanwhile.
    static inline Ref<Element> currentZoomElement;
    static inline Vec3 zoomCameraTargetPosition{0};
    static inline Quat zoomCameraTargetRotation{1, 0, 0, 0};
    /// Smoothing times of the running zoom; -1 stands for `cameraZoomTime`.
    static inline float cameraTranslationTimeOverride = -1;
    static inline float cameraRotationTimeOverride = -1;
    static inline Vec3 cameraCurrentVelocity{0};
    static inline float cameraCurrentAngleVelocity = 0;
    /// Brakes the glide back into the orbit: 1 right after an unzoom, then decaying.
    static inline float cameraUnzoomSmoothCurrent = 0;
    /// What is left of the difference between the close-up's rotation and the orbit's.
    static inline Quat unzoomRotation{1, 0, 0, 0};

    /// Seconds of intro flight left; it starts once the delay has run out.
    static inline float cameraInIntroModeTimer = 0;
    static inline float cameraInIntroModeTimerDelay = 0;
    static inline CameraRestrictions cameraRestrictions;

    static inline bool preventNonArCamMovement = false;
    /// Leaves the camera to a developer camera.
    static inline bool cameraFlyMode = false;

    Ref<Camera> sceneCamera;
    Ref<SceneObject> unzoomButton;
    /// Over the intro's progress from 0 to 1.
    Curve introCameraAngleAnimation;
    Curve introCameraHeightAnimation;
    Curve introCameraDistanceAnimation;
    SoundId moveSoundId;

    /// Flies to a camera that was registered with `registerZoomArea`. Does not show the unzoom button.
    static void switchZoomCamera(Element* newZoomCamera, float zoomTimeOverride = -1, float rotationTimeOverride = -1);
    /// Goes back into the orbit; while a spell is being cast, only cancels that.
    static void UnzoomCamera();
    static void setCameraRestrictions(const CameraRestrictions& restrictions);
    static void clearCameraRestrictions();
    static bool isRestrictedCameraSnapped() { return cameraRestrictions.move && cameraRestrictions.move->snapped; }
    static Element* getZoomCamera() { return currentZoomCamera; }
    static bool isZoomCamera(const Element* testCam, bool defaultForArMode = true);
    static bool isCamInIntroMode();

    static Vec3 polarToCartesian(float angle, float height, float distance);
    static Vec3 polarToTopCage(float polarAngle, float polarHeight, float polarDistance);
    static Polar cartesianToPolar(Vec3 vecIn);
    static Polar topCageToPolar(Vec3 topCagePos);

protected:
    static void startCamera();
    static void dragOrbit();
    static void followZoomCamera();
    void placeCamera();
    void fitFieldOfView();
    void updateOrbitSound();
    static void forgetCamera();

private:
    void flyToZoomCamera();
    /// False while the flight has not begun.
    bool flyIntro();
    void glideInOrbit();
    void poseCamera(float pitchExponent);
};

}  // namespace hx
