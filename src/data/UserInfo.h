// The player's profile: random-dress uses left, chosen background, daily-login progress,
// avatar, name, hearts, analytics counters and checkpoint numbers. Held by
// UserSaveData::userInfo and stored whole under "UserData.userInfoKey".
#pragma once

#include <cstdint>
#include <string>

#include "data/CheckPoint.h"
#include "data/DollItemData.h"
#include "data/LocalDateTime.h"
#include "data/UserLog.h"

struct UserInfo {
  /// Not changed by the game.
  double currency = 0;
  /// Random dresses left before the player must watch an ad.
  double numberOfRandomRemaining = 3;
  /// Its code is a Background item code; empty until one is chosen.
  DollItemData background;
  /// Local midnight of the last day the daily login was counted; MinValue before the first.
  LocalDateTime dateLogin = LocalDateTime::MinValue();
  std::int32_t dayLogin = 0;
  std::string idAvatar = "avatar_01";
  std::string nameUser = "Your Name";
  std::int32_t heart = 0;
  UserLog log;
  CheckPoint checkpoint;

  friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

void to_json(Kova::Json& json, const UserInfo& info);
void from_json(const Kova::Json& json, UserInfo& info);
