// Tweens of the engine's own things: transforms (move, local move, rotate,
// scale), widgets (fade a group, image or label; colour, fill and anchored
// position) and labels typed out over time. Each tween targets the component it
// animates, so it stops by itself when that component is destroyed.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;
class WidgetGroup;
class Image;
class Text;
class UiRect;

TweenHandle TweenMove(Transform& t, Vector3 to, float duration);
TweenHandle TweenLocalMove(Transform& t, Vector3 to, float duration);
// Rotations take the shortest way to the given Euler angles (degrees).
TweenHandle TweenRotate(Transform& t, Vector3 eulerTo, float duration);
TweenHandle TweenLocalRotate(Transform& t, Vector3 eulerTo, float duration);
TweenHandle TweenScale(Transform& t, Vector3 to, float duration);
TweenHandle TweenFade(WidgetGroup& group, float alphaTo, float duration);
TweenHandle TweenFade(Image& image, float alphaTo, float duration);
TweenHandle TweenFade(Text& text, float alphaTo, float duration);
TweenHandle TweenColor(Image& image, Color to, float duration);
TweenHandle TweenFillAmount(Image& image, float to, float duration);
TweenHandle TweenAnchorPos(UiRect& rect, Vector2 to, float duration);
// The label shows the first letters of `to` in step with the eased progress
// (whole UTF-8 characters), followed by what is left of its old text.
TweenHandle TweenText(Text& text, std::string to, float duration);

}  // namespace engine
