/*
 * Builds UI in layers: Place and Fill create a rect under a parent, AddPanel and AddLabel put a
 * picture or text on an existing rect, and the button makers combine them. Each returns what it
 * made, so the caller can go on to change it. MakePillButton starts from MakeButton and only
 * reshapes its face.
 */
#include "scenes/UiBuild.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace scenes {

engine::RectTransform* Place(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 offset) {
  auto* rect = engine::CreateUIObject(name, parent);
  rect->SetAnchor(anchor, size);
  // Pivot and anchor are the same point, so the offset runs between matching points of parent and
  // rect: anchor {1, 0} with offset {-20, 20} puts the bottom right corner 20 in from both edges.
  rect->pivot = anchor;
  rect->anchoredPosition = offset;
  return rect;
}

engine::RectTransform* Fill(const std::string& name, engine::SceneObject* parent) {
  auto* rect = engine::CreateUIObject(name, parent);
  rect->Stretch();
  return rect;
}

engine::Image* AddPanel(engine::RectTransform* rect, engine::Color color) {
  auto* image = rect->sceneObject().AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, float size, engine::Color color,
                       engine::TextAnchor alignment, bool bold) {
  auto* label = rect->sceneObject().AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = alignment;
  label->bold = bold;
  return label;
}

engine::Button* MakeButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& label,
                           engine::Color fill, engine::Color textColor) {
  auto* rect = Place(name, parent, anchor, size, offset);
  AddPanel(rect, fill);
  auto* button = rect->sceneObject().AddComponent<engine::Button>();
  // The text scales with the button's height: a height of 100 gives a font size of 36.
  AddLabel(Fill("Label", &rect->sceneObject()), label, size.y * 0.36f, textColor,
           engine::TextAnchor::MiddleCenter, true);
  return button;
}

engine::Button* MakePillButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 offset, const std::string& label,
                               engine::Color fill, engine::Color textColor) {
  engine::Button* button = MakeButton(name, parent, anchor, size, offset, label, fill, textColor);
  if (auto* face = button->sceneObject().GetComponent<engine::Image>()) {
    face->shape = engine::Image::Shape::RoundedRect;
    // Half the shorter side turns the ends into half circles: 300 by 100 gives a radius of 50.
    face->cornerRadius = std::min(size.x, size.y) / 2;
  }
  return button;
}

}  // namespace scenes
