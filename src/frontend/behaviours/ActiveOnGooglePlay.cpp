#include "engine/scene/ComponentRegistry.h"

namespace hx {
namespace {

/// Marks an object that belongs to the store build, which this is.
class ActiveOnGooglePlay : public Component {
public:
    void onAwake() override { object().setActive(true); }
};

HX_SCRIPT(ActiveOnGooglePlay);

}  // namespace
}  // namespace hx
