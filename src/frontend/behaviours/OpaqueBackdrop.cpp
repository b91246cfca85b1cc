#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {
namespace {

/// For a screen that covers everything: the scene behind it is not drawn.
class OpaqueBackdrop : public Component {
public:
    // Not on being enabled, when the screen that it replaces may still hold the camera.
    void onLateUpdate() override {
        if (resting) return;
        resting = Camera::main();
        if (resting) resting->setEnabled(false);
    }

    void onDisable() override {
        if (resting) resting->setEnabled(true);
        resting = nullptr;
    }

private:
    Ref<Camera> resting;
};

HX_SCRIPT(OpaqueBackdrop);

}  // namespace
}  // namespace hx
