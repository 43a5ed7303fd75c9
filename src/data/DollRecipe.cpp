/*
 * Carries a doll's look out as picture text and brings such a text back in as a saved doll. For
 * writes the JSON and Read checks and decodes it, so the keys of the two must agree. ImportLook
 * finds the text in the picture, passes it to Read, swaps out garments the player may not wear,
 * then appends the doll and saves. A failure before the append returns early with a message and
 * leaves the save data untouched.
 */
#include "data/DollRecipe.h"

#include "data/DressDb.h"
#include "data/Guid.h"
#include "data/UserSaveData.h"
#include "framework/JsonSafety.h"

namespace DollRecipe {

engine::PngText For(const DollData& doll) {
  Kova::Json recipe = {{"format", kFormat}, {"doll", doll}};
  // Only the look travels: who she is in the sender's game stays there.
  recipe["doll"].erase("uid");
  recipe["doll"].erase("isNew");
  // The replace handler substitutes invalid UTF-8 in a code; the default handler would throw.
  return {std::string(kKeyword), recipe.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Reading Read(std::string_view text) {
  Kova::JsonParseResult parsed = Kova::ParseJsonLimited(text);
  if (!parsed || !parsed.value->is_object()) return {std::nullopt, "This picture's look cannot be read."};
  const Kova::Json& recipe = *parsed.value;
  const auto format = recipe.find("format");
  if (format == recipe.end() || !format->is_number_integer()) return {std::nullopt, "This picture's look cannot be read."};
  // Format 2 asks for an update, while 0 or a negative number counts as unreadable.
  if (format->get<std::int64_t>() > kFormat)
    return {std::nullopt, "This look was made by a newer Pinafore: update the game to import it."};
  if (format->get<std::int64_t>() < 1) return {std::nullopt, "This picture's look cannot be read."};
  const auto doll = recipe.find("doll");
  if (doll == recipe.end() || !doll->is_object()) return {std::nullopt, "This picture's look cannot be read."};
  DollData read;
  from_json(*doll, read);
  return {std::move(read), {}};
}

}  // namespace DollRecipe

namespace {

std::string Plural(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

LookImport ImportLook(const std::filesystem::path& picture, UserSaveData& save) {
  engine::PngTextResult found = engine::FindPngText(picture, DollRecipe::kKeyword, DollRecipe::kMaxBytes);
  if (!found.text) {
    // Matched against the exact wording of the problem, so both texts must change together.
    const bool noRecipe = found.problem == "the picture carries no such text";
    return {false, noRecipe ? "This picture carries no Pinafore look." : "This picture cannot be read: " + found.problem + ".",
            {}};
  }
  DollRecipe::Reading reading = DollRecipe::Read(*found.text);
  if (!reading.doll) return {false, reading.problem, {}};

  const DollData defaults = UserSaveData::NewDollParts();
  DollData doll = *reading.doll;
  LookImport result;
  for (const auto& field : DollData::Slots()) {
    DollItemData& slot = doll.*(field.member);
    if (slot.code.empty()) continue;
    // Without a catalogue, or with a code it lacks, `item` is null and the slot is treated as not
    // owned.
    const DressDataRef item = save.dressDb ? save.dressDb->Find(slot.code) : nullptr;
    if (item && save.OwnsDress(*item)) continue;
    result.leftOff.push_back(slot.code);
    // Replaces code and colour together, so the refused garment's tint does not stay on the
    // default part.
    slot = defaults.*(field.member);
  }
  // A new id each time means importing one picture twice gives two separate dolls.
  doll.uid = NewGuid();
  doll.isNew = false;
  save.dolls.push_back(std::move(doll));
  result.stored = save.SaveUserData();
  // She stays in the list: the save is tried again with the next change.
  if (!result.stored) return {false, "Her look could not be saved right now.", result.leftOff};
  result.message = "She is in your saved dolls now.";
  if (!result.leftOff.empty())
    result.message += " " + Plural(result.leftOff.size(), "item you haven't unlocked yet", "items you haven't unlocked yet") +
                      " stayed off.";
  return result;
}
