#pragma once

// What the controller's headers name without needing to know it.
namespace hx {

class Camera;
class Data;
class FadeScreen;
class SceneObject;
class Texture;

namespace ui {
class Group;
class Image;
class Rect;
class Text;
}  // namespace ui

}  // namespace hx
