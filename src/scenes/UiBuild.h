// Small helpers the scene and template builders use to lay out UI: a rect at an anchor,
// a colour panel, a label and a labelled button. Builders only; no game logic here.
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {

/// 0xRRGGBB to an opaque colour; HexA takes 0xRRGGBBAA.
constexpr engine::Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}
constexpr engine::Color HexA(unsigned rgba) {
  return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
          (rgba & 0xFF) / 255.0f};
}

/// The start-up screens' palette.
namespace palette {
inline constexpr engine::Color Ink = Hex(0x5B2A4E);    // text
inline constexpr engine::Color Rose = Hex(0xE8588F);   // the name, main buttons, fills
inline constexpr engine::Color Lilac = Hex(0xB9A2E8);  // second buttons
inline constexpr engine::Color Card = Hex(0xFFF7FB);   // cards and quiet buttons
}  // namespace palette

/// A rect of `size` whose pivot sits at `anchor` of the parent, moved by `offset`.
engine::RectTransform* Place(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 offset = {});
/// A rect filling the parent.
engine::RectTransform* Fill(const std::string& name, engine::SceneObject* parent);

engine::Image* AddPanel(engine::RectTransform* rect, engine::Color color);
engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, float size, engine::Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);

/// A coloured button with a centred label child named "Label".
engine::Button* MakeButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& label,
                           engine::Color fill, engine::Color textColor);
/// MakeButton with the ends rounded into a pill, as the game's buttons are (a colour face: a
/// picture given later is not drawn over the shape).
engine::Button* MakePillButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 offset, const std::string& label,
                               engine::Color fill, engine::Color textColor);

}  // namespace scenes
