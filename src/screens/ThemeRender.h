// One tile of the theme selection: the theme's picture and name, and the highlight frame the
// draw moves across the tiles. Made by UISelectTheme.
// Rule: a tile only shows; the draw belongs to the screen.
#pragma once

#include "data/Theme.h"
#include "platform/anim/FeedbackPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ThemeRender : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> textTheme;
  engine::Ref<engine::SceneObject> boderTheme;
  /// The tile's quick turn when the draw lands on it.
  engine::Ref<engine::FeedbackPlayer> spin;
  /// Sparkles around the tile the draw ends on.
  engine::Ref<engine::ParticleSystem> sparkles;

  void InitThemeIconData(const Theme& theme);
  void SetHighlighted(bool highlighted);
  void Spin();
  void Celebrate();
};
