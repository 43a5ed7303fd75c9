// What the photo feed shows, apart from how: followers from hearts, the picture file of each
// show result, and the owner's name as the player may type it. Used by the feed screen, the
// play-again popup and the vote.
// Rule: a picture is looked for only inside the data folder; a missing one gives nothing and
// the screen draws its placeholder card.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/UserSaveData.h"
#include "platform/render/Sprite.h"
#include "platform/storage/DataFolder.h"

namespace show_feed {

inline constexpr std::int32_t kHeartsPerFollower = 15;
/// Longest owner name kept, in characters: the profile line has room for this many.
inline constexpr std::size_t kMaxNameLength = 24;

inline std::int32_t Followers(std::int32_t hearts) { return hearts / kHeartsPerFollower; }

/// The stored picture name ("/Screenshot-….png") recorded with show result `index`. Empty
/// when its photograph failed (or there is no such result): that post shows the placeholder,
/// never another show's picture.
std::string PictureNameOf(const UserSaveData& data, std::size_t index);
/// The picture file of show result `index` when it exists inside `folder`.
std::optional<std::filesystem::path> PictureFileOf(const UserSaveData& data, std::size_t index,
                                                   const engine::DataFolder& folder);
/// The full path of a stored picture name when it names a file inside `folder`.
std::optional<std::filesystem::path> PictureFile(std::string_view storedName, const engine::DataFolder& folder);

/// The square of a tall show picture (width × height pixels) that a post shows: full width,
/// a little above the middle, where the doll stands. A picture that is not taller than wide is
/// kept whole.
engine::PixelRect SquareRegion(int width, int height);

/// `name` as a label `maxCharacters` wide shows it: whole when it fits, else cut (never inside
/// a character) and ended with "…".
std::string CutName(std::string_view name, std::size_t maxCharacters);
/// What the name field holds for a stored name: empty while the player has not chosen one
/// (the field's placeholder then shows the default), so typing replaces it.
std::string NameFieldText(std::string_view storedName);
/// "1 post", "2 posts": the word under a count.
std::string_view CountWord(std::int64_t count, std::string_view singular, std::string_view plural);

/// The name to store for what the player typed: spaces around it dropped, cut to
/// kMaxNameLength characters (never inside a character); nothing for a blank entry, which
/// keeps the stored name.
std::optional<std::string> AcceptedName(std::string_view typed);

}  // namespace show_feed
