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

/// "#RRGGBB" or "#RRGGBBAA" to a colour (builders use literal, known-good texts).
engine::Color Hex(const char* hex);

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

}  // namespace scenes
