#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

class Camera;
class Texture;

namespace ar {
class CameraManager;
class HumanBodyManager;
struct CameraFrame;
}  // namespace ar

namespace ui {
class Image;
}

/// The values that the camera background's shader reads.
struct ArBackgroundMaterial {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Texture*, std::less<>> textures;
    /// The camera's textures, under the property ids that its frames name.
    std::map<int, Texture*> cameraTextures;
    std::optional<Mat4> displayTransform;
};

/// On the AR camera: feeds the camera's picture and the people that the framework finds in it into the material of an
/// image, so that people can stand in front of the box. Only where the framework segments people; elsewhere the
/// framework's own background draws the picture.
class TarnARCameraBackground : public Component {
public:
    /// The name that the shader gives the display transform.
    static constexpr std::string_view displayTransformProperty = "_DisplayTransform";

    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void OnCameraFrameReceived(const ar::CameraFrame& frame);

    Ref<ui::Image> image;
    ArBackgroundMaterial backgroundMaterial;
    /// What `image` draws with: `backgroundMaterial` while this runs, or none.
    ArBackgroundMaterial* imageMaterial = nullptr;
    bool depthTexture = false;

private:
    bool segmentsPeople() const;

    Ref<Camera> myCamera;
    Ref<ar::CameraManager> cameraManager;
    Ref<ar::HumanBodyManager> humanBodyManager;
};

}  // namespace hx
