/*
 * Fills the background material from two sources: the handler for camera frames brings textures
 * and matrices, while each update copies the people textures and the AR switch. Both return early
 * while `imageMaterial` is null, which it stays until enabling finds people segmentation running.
 */
#include "network/TarnARCameraBackground.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "network/ArFramework.h"
#include "network/TarnAR.h"

namespace hx {

// Having the manager is not enough: its subsystem must be running too.
bool TarnARCameraBackground::segmentsPeople() const {
    return humanBodyManager && humanBodyManager->subsystemRunning();
}

void TarnARCameraBackground::onAwake() {
    myCamera = object().get<Camera>();
    cameraManager = object().get<ar::CameraManager>();
    humanBodyManager = object().get<ar::HumanBodyManager>();
}

void TarnARCameraBackground::onEnable() {
    if (!segmentsPeople()) return;
    depthTexture = true;
    if (cameraManager) {
        cameraManager->frameReceived = [this](const ar::CameraFrame& frame) { OnCameraFrameReceived(frame); };
    }
    imageMaterial = &backgroundMaterial;
}

void TarnARCameraBackground::onDisable() {
    if (!segmentsPeople()) return;
    depthTexture = false;
    if (cameraManager) cameraManager->frameReceived = nullptr;
    // Frames replace the projection, so without this the camera would keep the last frame's
    // matrix.
    if (myCamera) myCamera->resetProjectionMatrix();
    imageMaterial = nullptr;
}

void TarnARCameraBackground::onUpdate() {
    if (!segmentsPeople() || !imageMaterial) return;
    imageMaterial->floats["_ARMode"] = TarnAR::arMode ? 1.0f : 0.0f;
    imageMaterial->textures["_HumanStencil"] = humanBodyManager->humanStencilTexture();
    imageMaterial->textures["_HumanDepth"] = humanBodyManager->humanDepthTexture();
}

void TarnARCameraBackground::OnCameraFrameReceived(const ar::CameraFrame& frame) {
    if (!imageMaterial) return;
    // The two lists run in parallel and the shorter one ends the loop: 3 textures with 2 ids store
    // 2.
    for (size_t i = 0; i < frame.textures.size() && i < frame.propertyIds.size(); ++i) {
        imageMaterial->cameraTextures[frame.propertyIds[i]] = frame.textures[i];
    }
    // A frame without a matrix leaves the last one in force.
    if (frame.displayMatrix) imageMaterial->displayTransform = frame.displayMatrix;
    if (frame.projectionMatrix && myCamera) myCamera->setProjectionMatrix(*frame.projectionMatrix);
}

}  // namespace hx
