#pragma once

#include <array>
#include <vector>

#include "LevelBase500.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/SaveTypes.h"
#include "game/MenuSecret.h"

namespace hx {

class Menu;
class MeshRenderer;
class ParticleSystem;

/// The cages' menu: a briefcase that holds a jar for each secret ingredient found. Tapped, it opens and the camera goes
/// in; the jars pour when tapped, and the recipe's six pours, in order, send the camera into the bowl and start the
/// ending flight.
class Level500 : public LevelBase500, public BriefcaseSignal {
public:
    enum class CameraState { None, GoingToCam1, GoingToCam2 };

    /// One material of an object, which the rules dissolve and bring back.
    struct MaterialSlot {
        Ref<MeshRenderer> renderer;
        size_t index = 0;
    };
    using Materials = std::vector<MaterialSlot>;

    static constexpr std::array correctIngredients{SecretIngredient::ButterlyWings, SecretIngredient::SalamanderSkin,
                                                   SecretIngredient::FrogTears,     SecretIngredient::DragonTooth,
                                                   SecretIngredient::DragonTooth,   SecretIngredient::MermaidScales};
    /// The campaign position of the ending flight.
    static constexpr int flightPosition = 501;

    static void init();
    static void processEvent(InteractionEvent type);

    static Materials getAllMats(const Element* element);
    static bool isAtStartAllIngredients(float tolerance);
    static void setToStart(Element* jar, const Materials& materials);
    /// True when this ingredient completes the recipe, which then starts over.
    static bool addIngredient(SecretIngredient ingredient);
    static void syncShadows(const Element* element, const MaterialSlot& material);
    /// One step of the last camera move; true on arrival.
    static bool moveCameraTo(const Element* target, float speed);
    /// Whether every jar stands between the two, both included. Nothing asks.
    static bool areAllCurrentsBetween(float min, float max);

    /// How many entries of the recipe have gone in, in order.
    static inline int addedIngredients = 0;
    static inline CameraState endAnimationState = CameraState::None;

private:
    struct Jar {
        SecretIngredient ingredient;
        Element* jar;
        Element* shake;
        Element* area;
        Materials materials;
        /// What runs from the tipped jar into the bowl, and the label on the jar; drawn only.
        Ref<SceneObject> stream;
        Ref<MeshRenderer> label;
    };

    static void open();
    static void close();
    static void pour();
    static void arrive();
    static void openNotes();
    static void followShadows();
    static void showPouring();
    static void moveCamera();
    static Jar& jarOf(SecretIngredient ingredient);

    static inline Ref<Menu> menu;
    static inline Vec3 initialCameraPosition{0};
    static inline Quat initialCameraRotation{};
    static inline Ref<ParticleSystem> blupParticles;
    static inline Ref<SceneObject> light;
    static inline Vec3 initialLightPosition{0};
    static inline Vec3 endLightPosition{0};
    /// In the order of their ingredients' values.
    static inline std::vector<Jar> jars;
};

}  // namespace hx
