// The look of the game's screens, shared by their builders: rounded cards with soft shadows,
// pill and round icon buttons that sink when pressed, labels, a dimmed popup card and the
// screen palette. Builders only; no game logic here.
// Rule: every button made here is at least kMinTouch reference pixels in both directions.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace scenes::kit {

inline constexpr float kMinTouch = 120;

namespace colors {
inline constexpr engine::Color Blush = Hex(0xFFE4EF);     // screen backgrounds
inline constexpr engine::Color Petal = Hex(0xFFC9DD);     // soft fills
inline constexpr engine::Color Mint = Hex(0x7FD1B9);      // positive second actions
inline constexpr engine::Color Sky = Hex(0x8EC5FF);       // the show
inline constexpr engine::Color Shadow = HexA(0x5B2A4E38);
inline constexpr engine::Color Dim = HexA(0x2A102450);    // behind popups
inline constexpr engine::Color White = Hex(0xFFFFFF);
}  // namespace colors

/// A rounded rect image on the object (colour-only shape).
engine::Image* Rounded(engine::RectTransform* rect, engine::Color color, float radius);
/// A circle image on the object.
engine::Image* Circle(engine::RectTransform* rect, engine::Color color);
/// A soft shadow drawn under `rect` (a sibling placed just before it, a little lower).
void ShadowUnder(engine::RectTransform* rect, float radius, bool circle = false);

/// A rounded card at `anchor` with a soft shadow (its children "BackShadow" and "Back");
/// returns its rect, which holds no picture of its own.
engine::RectTransform* Card(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 offset, engine::Color color, float radius = 48);

/// A button that sinks when pressed and darkens a little. `face` is the image it tints.
engine::Button* Pressable(engine::RectTransform* rect, engine::Image* face);
/// A pill-shaped button with a centred bold label (child "Label").
engine::Button* PillButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& label,
                           engine::Color fill, engine::Color textColor);
/// A round button showing one glyph (child "Icon").
engine::Button* IconButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                           float diameter, engine::Vector2 offset, const std::string& glyph, engine::Color fill,
                           engine::Color glyphColor);
/// Runs `action` on each click.
void OnClick(engine::Button* button, std::function<void()> action);

/// A label object filling `rect`'s parent area given by anchor/size/offset.
engine::Text* Label(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 offset, const std::string& text, float fontSize,
                    engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    bool bold = false);

/// A popup's frame: a full-screen dimmed blocker named `name` (hidden) with a centred card
/// "Card" of `cardSize`, a fade-and-pop entrance, and a title; the MREC steps aside while it
/// is shown (MRecCover). Returns the card.
engine::RectTransform* PopupFrame(const std::string& name, engine::SceneObject* holder, engine::Vector2 cardSize,
                                  const std::string& title);

}  // namespace scenes::kit
