// Where the game's own addresses lead, the clicks of its house ads among them:
// "pinafore://themes" to the theme selection, "pinafore://item/CODE" to the doll editor with
// that item on and its tab open. Made by the game scene beside the screen manager; it is the
// app's link handler while it is shown.
// Rule: a link never takes the player out of work under way: during a show, from the editor
// to the themes, or with a popup up, it is logged and left.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "screens/UIManager.h"

class GameLinks : public engine::Component {
 public:
  static constexpr std::string_view ThemesLink = "pinafore://themes";
  static constexpr std::string_view ItemLink = "pinafore://item/";

  engine::Ref<UIManager> manager;

  void OnEnable() override;
  void OnDisable() override;
  /// Goes where `link` leads; false when it was left (logged).
  bool Open(const std::string& link);

 private:
  bool OpenThemes();
  bool OpenItem(std::string_view code);
  bool AtModeChoice() const;
  bool InRoom() const;
  bool InEditor() const;
  bool PopupUp() const;
  bool Leave(const std::string& link, const char* why) const;
};
