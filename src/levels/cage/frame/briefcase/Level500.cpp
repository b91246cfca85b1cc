/*
 * Runs the briefcase menu as a chain of small steps that processEvent calls in a fixed order. The
 * steps work together through shared state: the positions of the clips, `goBackSignal`,
 * `addedIngredients` and `endAnimationState`. A tap starts a jar's clip, a later event finds that
 * clip at its end, sets the jar home and counts it against the recipe, and the completing pour
 * starts a two-leg camera move that ends in `startLevel`. `init` has to run first, since it fills
 * the jar table and stores the camera and light positions that closing returns to.
 */
#include "levels/cage/frame/briefcase/Level500.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "framework/PlayerSave.h"
#include "frontend/NotesScreen.h"
#include "frontend/menu/Menu.h"
#include "game/Game.h"
#include "game/LevelDelegates.h"

namespace hx {
namespace {

using enum SecretIngredient;

// In seconds.
constexpr float lidDelay = 0.3f;
// Used both ways: on closing, the case starts back at once, the lid after 0.05 s and the hinges
// after 0.5 s.
constexpr float hingesDelay = 0.5f;
constexpr float shakesDelay = 0.7f;
constexpr float scrollsDelay = 1.7f;
constexpr float cameraFlight = 3;
constexpr float lightFlight = 1.5f;
constexpr float startScreenOut = 0.5f;
constexpr float startScreenIn = 1;
constexpr float lidCloseDelay = 0.05f;
constexpr float backgroundFade = 0.5f;
// An emptied jar stays fully dissolved for 0.25 s, then comes back over 1 s, so it is whole 1.25 s
// after it was set home.
constexpr float refillDelay = 0.25f;
constexpr float refill = 1;

constexpr float shakeSpeed = 2;
constexpr float lidCloseSpeed = 1.7f;
/// Of the last camera move, in units a second; it turns ten times as many degrees.
constexpr float towardsFirstSpeed = 5;
constexpr float towardsSecondSpeed = 20;
// The first leg at 5 units a second turns 50 degrees a second, the second at 20 turns 200.
constexpr float turnPerSpeed = 10;
/// Below this dissolve an ingredient casts a shadow.
constexpr float shadowCutoff = 0.2f;
/// From this point of its clip a jar is tipped over the bowl and pours until it is set home.
constexpr float pouringFrom = 0.72f;
/// The labels are dimmed to this while a jar is away, when no jar may be poured, and brighten at this rate a second.
constexpr float waitingLabel = 0.45f;
// Dimming from 1 to 0.45 takes 0.55 / 4, about 0.14 s.
constexpr float labelFade = 4;

// The orders in which the rules visit the jars.
constexpr std::array shownOrder{ButterlyWings, DragonTooth, MermaidScales, SalamanderSkin, FrogTears};
constexpr std::array pourOrder{SalamanderSkin, FrogTears, ButterlyWings, MermaidScales, DragonTooth};

SceneObject& camera() {
    return Game::instance->sceneCamera->object();
}

// Running tweens on the camera are killed first, else an opening and a closing flight could both
// pull at it.
void flyCamera(Vec3 position, Quat rotation, float seconds) {
    SceneObject* eye = &camera();
    Tween::kill(eye);
    Tween::move(eye, position, seconds);
    Tween::rotate(eye, rotation, seconds);
}

// One step of a linear fade, to be called once a frame: with a frame of 0.02 s the alpha moves by
// 0.02 / 0.5 = 0.04.
void fadeTowards(ui::Image& background, bool shown) {
    background.color = {1, 1, 1,
                        moveTowards(background.color.a, shown ? 1.0f : 0.0f, Time::deltaTime / backgroundFade)};
}

// Input switches at once, not when the fade ends. The suitcase screen is the opposite of the start
// screen, and its active state is what processEvent reads to choose the background.
void showStartScreen(Menu& menu, bool shown, float seconds) {
    auto* group = menu.startScreen->get<ui::Group>();
    Tween::kill(group);
    ui::fade(group, shown ? 1 : 0, seconds);
    group->interactable = group->blocks = shown;
    menu.suitcaseScreen->setActive(!shown);
}

}  // namespace

// `initLevel` comes before the jar table because the table copies the bound elements. The camera's
// pose is taken here, before any flight, as the one that `close` flies back to.
void Level500::init() {
    initBase();
    initLevel();
    addedIngredients = 0;
    menu = Menu::instance;
    initialCameraPosition = camera().position();
    initialCameraRotation = camera().rotation();

    // The body's materials come first, so `front()` of the list is the body's own; of the cover
    // only the first material joins. A null cover adds nothing.
    const auto withCover = [](const Element* body, const Element* cover) {
        Materials materials = getAllMats(body);
        if (cover && !getAllMats(cover).empty()) materials.push_back(getAllMats(cover).front());
        return materials;
    };
    jars = {
        {ButterlyWings, empButterflyDust, empButterflyDustShake, butterflyDustArea,
         withCover(butterflyDust, butterflyCover)},
        {SalamanderSkin, empSalamander, empSalamanderSkinShake, salamanderSkinArea,
         withCover(salamanderSkin, salamanderSkinCover)},
        {FrogTears, empTear, empFrogTearsShake, frogTearsArea, withCover(frogTears, frogTearsCover)},
        {DragonTooth, empDragonTooth, empDragonToothShake, dragonToothArea, withCover(dragonTooth, nullptr)},
        {MermaidScales, empMermaid, empMermaidScalesShake, mermaidScalesArea, withCover(mermaidScales, mermaidCover)},
    };

    struct Drawn {
        SecretIngredient ingredient;
        const char* stream;
        const char* label;
    };
    // Stream and label are drawn extras: `showPouring` skips whichever was not found.
    for (const Drawn& drawn :
         {Drawn{ButterlyWings, "ButterflyPour", "ButterflyLabel"},
          Drawn{SalamanderSkin, "SalamanderPour", "SalamanderLabel"}, Drawn{FrogTears, "TearsPour", "FrogTearsLabel"},
          Drawn{DragonTooth, "ToothPour", "DragonToothLabel"}, Drawn{MermaidScales, "MermaidPour", "MermaidLabel"}}) {
        Jar& each = jarOf(drawn.ingredient);
        each.stream = Scenes::world().findDescendant(drawn.stream);
        const SceneObject* label = Scenes::world().findDescendant(drawn.label);
        each.label = label ? label->get<MeshRenderer>() : nullptr;
    }

    const SceneObject* explosion = Scenes::find("EnergyExplosion");
    blupParticles = explosion ? explosion->get<ParticleSystem>() : nullptr;
    light = Scenes::find("MainLight");
    if (light) initialLightPosition = light->position();
    if (const SceneObject* end = Scenes::find("Point LightEndPos")) endLightPosition = end->position();
    goBackSignal = false;

    // Only an entry of exactly 1 shows the jar and its touch area. A jar that is not shown stays
    // in `jars`, so the tests over all jars include it.
    const auto& found = PlayerSave::current->secretIngredientsCollected;
    for (const SecretIngredient ingredient : shownOrder)
        setVisible(jarOf(ingredient).jar, found[static_cast<size_t>(ingredient)] == 1);
    for (const SecretIngredient ingredient : shownOrder)
        setVisible(jarOf(ingredient).area, found[static_cast<size_t>(ingredient)] == 1);
    endAnimationState = CameraState::None;
    // A menu scene gets its touches once its set-up says so.
    Game::currentSetupState2 = SetupState::SetupDone;
}

// `arrive` comes before `showPouring`, so a jar set home loses its stream in the same event.
// `moveCamera` follows `arrive`, so the completing pour takes its first camera step at once.
void Level500::processEvent(InteractionEvent type) {
    currentEventType = type;
    open();
    close();
    pour();
    arrive();
    openNotes();
    followShadows();
    showPouring();
    moveCamera();
    if (type == InteractionEvent::Update) {
        // The curtains part while the briefcase is open, as they do before the menu's box.
        const bool near = menu->suitcaseScreen->activeSelf();
        fadeTowards(*menu->backgroundGrunge, !near);
        fadeTowards(*menu->backgroundGrunge2, near);
    }
}

void Level500::open() {
    if (!pressed(briefcaseArea) || isPlaying(empBrief)) return;
    if (isAtStart(empBrief)) {
        play(empBrief);
        play(Top, {.delay = lidDelay});
        play(empBriefcaseHinges, {.delay = hingesDelay});
        // `start = 0` rewinds the shakes for each opening, as `close` does not send them back.
        for (const Jar& each : jars) play(each.shake, {.speed = shakeSpeed, .delay = shakesDelay, .start = 0});
        for (Element* scroll : {scrollFlat_2, scrollFlat_1, scrollFlat_0}) play(scroll, {.delay = scrollsDelay});
        flyCamera(camIn->gameObject->position(), camIn->gameObject->rotation(), cameraFlight);
        if (light) Tween::move(light, endLightPosition, lightFlight);
        showStartScreen(*menu, false, startScreenOut);
    }
    // Reached by a tap on the open case too, not only by the one that opens it.
    if (SceneObject* particles = Scenes::find("SuitcaseParticles")) {
        if (auto* system = particles->get<ParticleSystem>()) system->stop();
    }
}

// The signal stays set until the case is fully open and every jar is home. If it comes while a jar
// is halfway, `arrive` first sets that jar to 0 and a following event closes the case.
void Level500::close() {
    if (!goBackSignal || !isAtEnd(empBrief) || !isAtStartAllIngredients(0)) return;
    play(Top, {.speed = lidCloseSpeed, .delay = lidCloseDelay, .target = 0});
    play(empBrief, {.target = 0});
    play(empBriefcaseHinges, {.delay = hingesDelay, .target = 0});
    flyCamera(initialCameraPosition, initialCameraRotation, cameraFlight);
    if (light) Tween::move(light, initialLightPosition, lightFlight);
    showStartScreen(*menu, true, startScreenIn);
    goBackSignal = false;
}

// The tolerance of 0 demands that every jar rests exactly at its start, so a jar on its way blocks
// the others and itself.
void Level500::pour() {
    for (const SecretIngredient ingredient : pourOrder) {
        const Jar& each = jarOf(ingredient);
        if (pressed(each.area) && isAtEnd(empBrief) && isAtStartAllIngredients(0))
            play(each.jar, {.speed = 1, .canPlaySameAudio = true});
    }
}

void Level500::arrive() {
    bool complete = false;
    bool added = false;
    for (const SecretIngredient ingredient : pourOrder) {
        Jar& each = jarOf(ingredient);
        if (!isAtEnd(each.jar)) continue;
        // Setting the position back to 0 also keeps the next event from counting the same pour
        // again.
        setToStart(each.jar, each.materials);
        complete = addIngredient(ingredient);
        added = true;
    }
    if (added && complete) endAnimationState = CameraState::GoingToCam1;
}

void Level500::openNotes() {
    if (!pressed(notesArea) || !isAtEnd(empBrief)) return;
    if (menu->secretNotestPicker->activeSelf() || menu->secretNotesScreen->object().activeSelf()) return;
    menu->secretNotestPicker->setActive(true);
}

// Run on each event because the refill tween changes the cutoff over time. A cover follows the
// body's first material, so both gain and lose their shadow together. Each jar's list must hold at
// least one material.
void Level500::followShadows() {
    const auto first = [](SecretIngredient ingredient) { return jarOf(ingredient).materials.front(); };
    syncShadows(dragonTooth, first(DragonTooth));
    syncShadows(mermaidScales, first(MermaidScales));
    syncShadows(butterflyDust, first(ButterlyWings));
    syncShadows(salamanderSkin, first(SalamanderSkin));
    syncShadows(frogTears, first(FrogTears));
    syncShadows(mermaidCover, first(MermaidScales));
    syncShadows(butterflyCover, first(ButterlyWings));
    syncShadows(salamanderSkinCover, first(SalamanderSkin));
    syncShadows(frogTearsCover, first(FrogTears));
}

void Level500::showPouring() {
    const bool ready = isAtEnd(empBrief) && isAtStartAllIngredients(0);
    for (const Jar& each : jars) {
        if (each.stream) each.stream->setActive(each.jar->current >= pouringFrom && !isAtEnd(each.jar));
        if (!each.label) continue;
        Color& tint = each.label->material.color;
        // Only red is read, since the three channels are written equal; the alpha is kept.
        const float level = moveTowards(tint.r, ready ? 1.0f : waitingLabel, labelFade * Time::deltaTime);
        tint = {level, level, level, tint.a};
    }
}

void Level500::moveCamera() {
    if (endAnimationState == CameraState::GoingToCam2) {
        // The menu fades out and leaves for the flight; until then the request stands.
        if (moveCameraTo(camAnim2, towardsSecondSpeed)) menu->startLevel(flightPosition);
    } else if (endAnimationState == CameraState::GoingToCam1 && moveCameraTo(camAnim1, towardsFirstSpeed)) {
        endAnimationState = CameraState::GoingToCam2;
    }
}

// The ingredient's value is used directly as an index without a bounds check. Ask only for the
// five in the table; GriffinQuill has no jar.
Level500::Jar& Level500::jarOf(SecretIngredient ingredient) {
    return jars[static_cast<size_t>(ingredient)];
}

// Gives an empty list when the element, its object or its renderer is missing.
Level500::Materials Level500::getAllMats(const Element* element) {
    Materials materials;
    MeshRenderer* renderer = element && element->gameObject ? element->gameObject->get<MeshRenderer>() : nullptr;
    if (!renderer) return materials;
    for (size_t index = 0; index < renderer->materialCount(); ++index) materials.push_back({renderer, index});
    return materials;
}

bool Level500::isAtStartAllIngredients(float tolerance) {
    for (const Jar& each : jars)
        if (!isAtStart(each.jar, tolerance)) return false;
    return true;
}

// The jar jumps home instead of playing back, hidden by a cutoff of 1, and then fades in. Pouring
// looks only at positions, so the next tap counts while the refill still runs.
void Level500::setToStart(Element* jar, const Materials& materials) {
    for (const MaterialSlot& slot : materials) {
        MeshRenderer* renderer = slot.renderer;
        if (!renderer) continue;
        float& cutoff = renderer->materialAt(slot.index).cutoff;
        cutoff = 1;
        Tween::field(renderer, cutoff, 0.0f, refill, {.delay = refillDelay});
    }
    jar->current = 0;
    play(Circle, {.start = 0, .canPlaySameAudio = true});
    if (blupParticles) blupParticles->play();
}

// The quill neither advances nor resets the count. Otherwise the count stays between 0 and 5: at 5
// MermaidScales raises it to 6, the recipe's length, so it returns to 0 and the result is true.
bool Level500::addIngredient(SecretIngredient ingredient) {
    if (ingredient == GriffinQuill) {
        addedQuill = true;
        return false;
    }
    if (ingredient == correctIngredients[addedIngredients]) {
        if (++addedIngredients < std::ssize(correctIngredients)) return false;
        addedIngredients = 0;
        return true;
    }
    // A wrong pour may itself be a new beginning: after three right ones, ButterlyWings sets the
    // count to 1, FrogTears to 0. One is the most that can be kept, as ButterlyWings stands only
    // at the recipe's start.
    addedIngredients = ingredient == correctIngredients[0] ? 1 : 0;
    addedQuill = false;
    return false;
}

void Level500::syncShadows(const Element* element, const MaterialSlot& material) {
    MeshRenderer* body = element && element->gameObject ? element->gameObject->get<MeshRenderer>() : nullptr;
    MeshRenderer* source = material.renderer;
    if (body && source) body->castsShadows = source->materialAt(material.index).cutoff < shadowCutoff;
}

// Kills the opening flight's tweens, which would otherwise move the camera as well. Arrival is
// judged by position alone, not by rotation.
bool Level500::moveCameraTo(const Element* target, float speed) {
    SceneObject& eye = camera();
    const SceneObject& goal = *target->gameObject;
    Tween::kill(&eye);
    eye.setPosition(moveTowards(eye.position(), goal.position(), speed * Time::deltaTime));
    eye.setRotation(rotateTowards(eye.rotation(), goal.rotation(), turnPerSpeed * speed * Time::deltaTime));
    return closeEnough(eye.position(), goal.position());
}

bool Level500::areAllCurrentsBetween(float min, float max) {
    for (const Jar& each : jars)
        if (each.jar->current < min || each.jar->current > max) return false;
    return true;
}

HX_LEVEL(Level500)

}  // namespace hx
