/*
 * Builds ready-made tweens for components by pairing a getter and a setter with To. The lambdas
 * hold plain references to the component, so each tween is tied to it through SetTarget. The
 * getter reads the start value when the tween starts, not when the shortcut is called. TweenText
 * mixes whole strings, which To cannot do, so it goes to MakeTween directly with state of its own.
 */
#include "engine/tween/tween_shortcuts.h"

#include <cmath>
#include <memory>

#include "engine/core/transform.h"
#include "engine/tween/tween_values.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"

namespace engine {

namespace {

// Callers name T explicitly because it cannot be deduced from lambdas passed as std::function.
template <class T>
TweenHandle On(const Object& target, std::function<T()> get, std::function<void(T)> set, T end,
               float duration) {
  return To<T>(std::move(get), std::move(set), end, duration).SetTarget(&target);
}

// Byte offsets where each UTF-8 character of `s` begins, plus the end.
std::vector<std::size_t> CharacterStarts(const std::string& s) {
  // Bytes of the form 10xxxxxx continue a character and are skipped: "añb" takes four bytes and
  // gives {0, 1, 3, 4}. The closing entry makes size() - 1 the character count, even for an empty
  // string.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

}  // namespace

TweenHandle TweenMove(Transform& t, Vector3 to, float d) {
  return On<Vector3>(t, [&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, to, d);
}
TweenHandle TweenLocalMove(Transform& t, Vector3 to, float d) {
  return On<Vector3>(t, [&t] { return t.LocalPosition(); },
                     [&t](Vector3 v) { t.SetLocalPosition(v); }, to, d);
}
TweenHandle TweenRotate(Transform& t, Vector3 e, float d) {
  return On<Quaternion>(t, [&t] { return t.Rotation(); }, [&t](Quaternion q) { t.SetRotation(q); },
                        Euler(e), d);
}
TweenHandle TweenLocalRotate(Transform& t, Vector3 e, float d) {
  return On<Quaternion>(t, [&t] { return t.LocalRotation(); },
                        [&t](Quaternion q) { t.SetLocalRotation(q); }, Euler(e), d);
}
TweenHandle TweenScale(Transform& t, Vector3 to, float d) {
  return On<Vector3>(t, [&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); },
                     to, d);
}
TweenHandle TweenFade(WidgetGroup& g, float to, float d) {
  return On<float>(g, [&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, to, d);
}
TweenHandle TweenFade(Image& i, float to, float d) {
  return On<float>(i, [&i] { return i.color.a; }, [&i](float a) { i.color.a = a; }, to, d);
}
TweenHandle TweenFade(Text& x, float to, float d) {
  return On<float>(x, [&x] { return x.color.a; }, [&x](float a) { x.color.a = a; }, to, d);
}
TweenHandle TweenColor(Image& i, Color to, float d) {
  // Writes all four channels, so it competes with a TweenFade running on the same image.
  return On<Color>(i, [&i] { return i.color; }, [&i](Color c) { i.color = c; }, to, d);
}
TweenHandle TweenFillAmount(Image& i, float to, float d) {
  // Goes through SetFillAmount so that an ease that overshoots still leaves the fill in [0, 1].
  return On<float>(i, [&i] { return i.fillAmount; }, [&i](float f) { i.SetFillAmount(f); }, to, d);
}
TweenHandle TweenAnchorPos(UiRect& r, Vector2 to, float d) {
  return On<Vector2>(r, [&r] { return r.anchoredPosition; },
                     [&r](Vector2 p) { r.anchoredPosition = p; }, to, d);
}

TweenHandle TweenText(Text& text, std::string to, float d) {
  struct Typing {
    std::string from, to;
    std::vector<std::size_t> fromStarts, toStarts;
  };
  // Shared by both lambdas: the first stores the old text when the tween starts, the second reads
  // it on every apply.
  auto typing = std::make_shared<Typing>();
  typing->to = std::move(to);
  typing->toStarts = CharacterStarts(typing->to);
  return MakeTween(
             d,
             [&text, typing](bool, bool) {
               typing->from = text.text;
               typing->fromStarts = CharacterStarts(typing->from);
             },
             [&text, typing](float p) {
               const std::size_t total = typing->toStarts.size() - 1;
               // An ease may leave [0, 1], and the result indexes toStarts, so it is clamped
               // first. Going from "xyz" to "abc", p = 0.5 gives floor(1.5) = 1 new letter and the
               // label reads "ayz".
               const float clamped = p < 0 ? 0 : (p > 1 ? 1 : p);
               const auto shown = static_cast<std::size_t>(std::floor(clamped * static_cast<float>(total)));
               std::string s = typing->to.substr(0, typing->toStarts[shown]);
               // True only while the old text still has a character at position `shown`; the last
               // entry of fromStarts is its end, not a character.
               if (shown + 1 < typing->fromStarts.size())
                 s += typing->from.substr(typing->fromStarts[shown]);
               text.text = std::move(s);
             })
      .SetTarget(&text)
      .SetEase(Ease::Linear);
}

}  // namespace engine
