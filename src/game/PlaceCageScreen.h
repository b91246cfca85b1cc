#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hx {

/// The screen of the placement on a real table: the hints and the two buttons that fit the placement's state and
/// this device's part in it. Both buttons call `Play`.
class PlaceCageScreen : public Component {
public:
    void onAwake() override;
    void onUpdate() override;
    /// The place button fixes the box's spot, the play button ends the placement.
    static void Play();

    Ref<SceneObject> waitingForOtherText;
    Ref<SceneObject> moveDeviceAroundText;
    Ref<SceneObject> noPartnerText;  ///< No partner can come: this game could not open its link.
    Ref<SceneObject> placeCageScreen;
    Ref<SceneObject> placeCageButton;
    Ref<SceneObject> playButton;
    Ref<SceneObject> placeCageText;
    Ref<SceneObject> moveCageText;
    Ref<SceneObject> arCagePosition;
    Ref<SceneObject> arLookLocation;

private:
    void showAlone(bool notFading);
    void showLeader(bool notFading);
    void showPartner(bool notFading);
};

}  // namespace hx
