#include "data/ContentValidator.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/AvatarData.h"
#include "data/CategoryDb.h"
#include "data/DailyInitData.h"
#include "data/DressDb.h"
#include "data/GiftPackData.h"
#include "data/ItemDb.h"
#include "data/OnlineRewardData.h"
#include "data/SoundCatalogue.h"
#include "data/ThemeData.h"
#include "data/TypedCatalogue.h"
#include "framework/BuildSettings.h"
#include "framework/GameSettings.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundEffect.h"
#include "platform/core/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteLoader.h"

namespace {

// The codes a new doll wears (UserSaveData's new-doll defaults); they must exist to dress it.
constexpr const char* kNewDollCodes[] = {"Body_00001",    "HairFront_00003", "HairBeside_00003",
                                         "Eyebrow_00001", "Eyes_00003",      "Mouth_00001"};

// The doll shows these kinds through a skeleton template; every other kind is one picture.
bool IsSkeletal(DressItemType type) {
  // A kind not listed here counts as flat, so a new kind that uses a skeleton must be added, or
  // CheckDollArt will reject its template.
  switch (type) {
    case DressItemType::Wings: case DressItemType::HairBeside: case DressItemType::Body:
    case DressItemType::HairFront: case DressItemType::TShirt: case DressItemType::ShortSkirt:
    case DressItemType::LongSkirt: case DressItemType::Jacket:
      return true;
    default:
      return false;
  }
}

// Skeleton templates load their pictures from the resources folder, so it points at the
// folder being checked while the check runs.
class ResourcesFolderFor {
 public:
  // The initializer saves the current folder before the body replaces it; the destructor needs
  // that value to put it back.
  explicit ResourcesFolderFor(const std::filesystem::path& folder) : previous_(engine::Resources::Folder()) {
    engine::Resources::SetFolder(folder);
  }
  ~ResourcesFolderFor() { engine::Resources::SetFolder(previous_); }
  // A copy would restore the folder a second time, possibly while another check still relies on
  // the redirected one.
  ResourcesFolderFor(const ResourcesFolderFor&) = delete;
  ResourcesFolderFor& operator=(const ResourcesFolderFor&) = delete;

 private:
  std::filesystem::path previous_;
};

constexpr int kChoiceFromStart = 16;
constexpr DressItemType kTabsWithChoice[] = {
    DressItemType::HairFront,  DressItemType::HairBeside, DressItemType::TShirt, DressItemType::Jacket,
    DressItemType::ShortSkirt, DressItemType::LongSkirt,  DressItemType::Pants,  DressItemType::Socks,
    DressItemType::Shoes,      DressItemType::Hat};

// An icon is a rounded tile (inset 3.5 % of its side, a rim of 3 %, corners of 20 %) with the
// drawing in the middle. The drawing is whatever differs from the tile's own colour inside
// the rim; its share is the larger of its width and height over the tile's inside.
constexpr float kIconFillMin = 0.55f, kIconFillMax = 0.85f;

struct IconFill {
  bool drawn = false;
  float share = 0;
};

bool Differs(const engine::Color& a, const engine::Color& b) {
  constexpr float kTolerance = 0.1f;
  return std::abs(a.r - b.r) > kTolerance || std::abs(a.g - b.g) > kTolerance || std::abs(a.b - b.b) > kTolerance ||
         std::abs(a.a - b.a) > kTolerance;
}

IconFill MeasureIconFill(const engine::PixelImage& image) {
  const float side = static_cast<float>(std::min(image.width, image.height));
  const float inside = side * 0.9f;
  // Looked at a few pixels within the rim, clear of its soft inner edge.
  const float inset = side * 0.05f + 3, radius = side * 0.185f - 3;
  auto within = [&](int x, int y) {
    const float px = x + 0.5f, py = y + 0.5f;
    const float lo = inset + radius, hiX = image.width - inset - radius, hiY = image.height - inset - radius;
    if (px < inset || py < inset || px > image.width - inset || py > image.height - inset) return false;
    const float dx = px < lo ? lo - px : (px > hiX ? px - hiX : 0);
    const float dy = py < lo ? lo - py : (py > hiY ? py - hiY : 0);
    return dx * dx + dy * dy <= radius * radius;
  };
  // The tile's colour: the commonest along the looked-at area's left and right edges.
  std::map<std::tuple<int, int, int, int>, int> edge;
  engine::Color tile;
  int best = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x : {static_cast<int>(inset) + 1, image.width - static_cast<int>(inset) - 2}) {
      if (!within(x, y)) continue;
      const engine::Color c = image.At(x, y);
      auto key = std::make_tuple(int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f), int(c.a * 255 + 0.5f));
      if (++edge[key] > best) best = edge[key], tile = c;
    }
  }
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!within(x, y) || !Differs(image.At(x, y), tile)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {true, static_cast<float>(std::max(right - left + 1, bottom - top + 1)) / inside};
}

class Validator {
 public:
  // The stream is kept by reference, so it must outlive the validator.
  Validator(std::filesystem::path folder, std::ostream& out) : folder_(std::move(folder)), out_(out) {}

  int Run() {
    auto dress = ReadCatalogue<DressData>("DressDb");
    auto items = ReadCatalogue<ItemData>("ItemDb");
    if (dress) {
      CheckTable(*dress, "DressDb");
      CheckChoice(*dress);
    }
    if (items) CheckTable(*items, "ItemDb");
    if (auto categories = Read<CategoryData>("CategoryDb")) CheckCategories(*categories);
    ReadVersion();
    CheckFiles();
    CheckSounds();
    Read<Kova::GameSettings>("GameSettings");
    Read<Kova::BuildSettings>("BuildSettings");

    auto inDress = [&](const std::string& code) { return !dress || dress->Find(code); };
    auto inItems = [&](const std::string& code) { return !items || items->Find(code); };
    if (auto themes = Read<ThemeData>("ThemeData")) {
      for (const auto& theme : themes->themes) {
        const std::string where = "theme \"" + theme.nameId + "\"";
        for (const auto& code : theme.idCode) {
          if (!inDress(code)) Problem("ThemeData", where + " recommends " + code + ", which is not in DressDb");
        }
        for (const auto* picture : {&theme.bgIcon, &theme.bgShow, &theme.backGround}) CheckPicture("ThemeData", where, *picture);
        CheckStagePicture("ThemeData", where, theme.backGround);
      }
      for (const auto& emoji : themes->emojis) CheckPicture("ThemeData", "emojis", emoji);
    }
    if (auto avatars = Read<AvatarData>("AvatarData")) {
      for (const auto& avatar : avatars->avatars) CheckPicture("AvatarData", "avatar \"" + avatar.id + "\"", avatar.avatar);
    }
    if (auto daily = Read<DailyInitData>("DailyData")) {
      for (size_t day = 0; day < daily->dayDailyObjects.size(); ++day) {
        for (const auto& reward : daily->dayDailyObjects[day].itemDailyRewards) {
          const bool isDress = reward.itemDailyType == ItemDailyType::Dress;
          if (!(isDress ? inDress(reward.code) : inItems(reward.code))) {
            Problem("DailyData", "day " + std::to_string(day) + " gives " + reward.code + ", which is not in " +
                                     (isDress ? "DressDb" : "ItemDb"));
          }
        }
      }
    }
    if (auto online = Read<OnlineRewardData>("OnlineRewardData")) {
      for (const auto& group : online->rewardOnlineGroups) {
        const std::string where = "group " + std::to_string(group._idOnlineGroup);
        for (const auto& reward : group.itemOnlineRewards) {
          if (!inDress(reward.itemCode)) Problem("OnlineRewardData", where + " gives " + reward.itemCode + ", which is not in DressDb");
        }
        CheckPicture("OnlineRewardData", where, group.sprite);
      }
    }
    if (auto gifts = Read<GiftPackData>("GiftPackData")) {
      for (const auto& pack : gifts->packGifts) {
        const std::string where = "pack \"" + pack.packId + "\"";
        for (const auto& code : pack.codeItem) {
          if (!inDress(code)) Problem("GiftPackData", where + " holds " + code + ", which is not in DressDb");
        }
        CheckPicture("GiftPackData", where, pack.packImg);
        CheckPicture("GiftPackData", where, pack.packPng);
      }
    }
    for (const char* code : kNewDollCodes) {
      if (!inDress(code)) Problem("DressDb", "the new doll wears " + std::string(code) + ", which is not in the catalogue");
    }
    if (problems_ == 0) out_ << "content OK: " << folder_.string() << "\n";
    else out_ << problems_ << (problems_ == 1 ? " problem" : " problems") << " in " << folder_.string() << "\n";
    return problems_ == 0 ? 0 : 1;
  }

 private:
  // Prints and counts in one step. A report that bypasses it, because its path does not end in
  // .json, must raise problems_ itself or the run could still return 0.
  void Problem(std::string_view asset, const std::string& message) {
    out_ << "data/" << asset << ".json: " << message << "\n";
    ++problems_;
  }

  // Reports a missing file itself, so callers simply stop on an empty result. An existing but
  // empty file gives an empty string instead, and is left to the parser.
  std::optional<std::string> Text(std::string_view asset, std::string_view extension = ".json") {
    auto path = folder_ / "data" / (std::string(asset) + std::string(extension));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      out_ << "data/" << asset << extension << ": missing\n";
      ++problems_;
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
  }

  template <class Record>
  std::optional<CodeTable<Record>> ReadCatalogue(std::string_view asset) {
    auto text = Text(asset);
    if (!text) return std::nullopt;
    std::string error;
    std::vector<std::string> unknown;
    auto table = catalogue::ParseCodeTable<Record>(*text, error, unknown);
    if (!table) Problem(asset, error);
    // Unknown keys are reported even when the table was rejected, so both kinds of mistake show in
    // one run.
    ReportUnknown(asset, unknown);
    return table;
  }

  template <class T>
  std::optional<T> Read(std::string_view asset) {
    auto text = Text(asset);
    if (!text) return std::nullopt;
    T record;
    std::string error;
    std::vector<std::string> unknown;
    // The game reads a bad field as its default with a warning; here each one is a problem.
    engine::LogCapture warnings;
    // This prefix marks the log lines that belong to this asset. With "validate DailyData", a line
    // starting "validate DailyData: .dayDailyObjects[0]" matches below, and cutting the prefix
    // plus the three characters ": ." leaves the field path and the rest of the message.
    const std::string who = "validate " + std::string(asset);
    // The capture above must already exist here, since the field warnings are logged during this
    // call.
    if (!Kova::JsonUtils::PopulateFromText(*text, record, error, &unknown, who, "")) {
      Problem(asset, error);
      // After a failed parse the record is not returned, so nothing is checked against half-filled
      // data.
      return std::nullopt;
    }
    for (const auto& line : warnings.Texts()) {
      if (line.starts_with(who + ": .")) Problem(asset, line.substr(who.size() + 3));  // "dayDailyObjects[0]…"
    }
    ReportUnknown(asset, unknown);
    return record;
  }

  // The game ignores them; here they are most likely a misspelt field.
  void ReportUnknown(std::string_view asset, const std::vector<std::string>& keys) {
    for (const auto& key : keys) Problem(asset, "unknown key \"" + key + "\"");
  }

  void ReadVersion() {
    auto text = Text(DressDb::DataVersionFile, ".txt");
    if (!text) return;
    // Only trailing white space is removed, so "12" with a final newline passes. A leading space
    // still fails, because from_chars does not skip blanks.
    std::string digits(*text);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.pop_back();
    int version = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    // All the text must be consumed: "12a" stops at the letter and fails on the end test, while a
    // number too large for int fails through ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
      out_ << "data/DressDbVersion.txt: not a decimal integer\n";
      ++problems_;
    }
  }

  template <class Record>
  void CheckTable(const CodeTable<Record>& table, std::string_view asset) {
    std::map<std::pair<std::string, int>, std::vector<std::string>> byTypeAndId;
    for (const auto& [key, record] : table) {
      const std::string type(TypeName(record->type));
      byTypeAndId[{type, record->id}].push_back(key);
      const std::string where = "item \"" + key + "\"";
      // Saved dolls and rewards keep the code the loader computes; a different key would
      // make the item impossible to find again.
      const std::string code = MakeItemCode(type, record->id);
      if (key != code) Problem(asset, where + " should be written under its code " + code);
      // Every item has a button, so it needs an icon.
      if (!record->icon.RuntimeKeyIsValid()) Problem(asset, where + " has no icon");
      CheckPicture(asset, where, record->icon);
      if constexpr (std::is_same_v<Record, DressData>) {
        CheckIconFill(asset, where, record->icon);
        CheckScores(asset, where, record->scoreTheme);
        CheckDollArt(where, *record);
      } else {
        CheckPicture(asset, where, record->item);
      }
    }
    for (const auto& [typeAndId, keys] : byTypeAndId) {
      if (keys.size() < 2) continue;
      std::string list;
      for (const auto& key : keys) list += (list.empty() ? "" : ", ") + key;
      Problem(asset, "duplicate id " + std::to_string(typeAndId.second) + " in type " + typeAndId.first + " (" + list + ")");
    }
  }

  // A new player compares a good handful of pieces in every clothing and hair tab before any
  // reward: the items not hidden by default (ad-locked ones show, with their badge).
  void CheckChoice(const CodeTable<DressData>& table) {
    std::map<DressItemType, int> shown;
    for (const auto& [key, record] : table)
      if (!record->isHideByDefault) ++shown[record->type];
    for (DressItemType type : kTabsWithChoice) {
      if (shown[type] < kChoiceFromStart) {
        Problem("DressDb", "the " + std::string(TypeName(type)) + " tab shows " + std::to_string(shown[type]) +
                               " items from the start (at least " + std::to_string(kChoiceFromStart) + ")");
      }
    }
  }

  // Dress icons frame their drawing alike, so a strip of them reads as one set: the drawing's
  // box takes about 70 % of the tile's inside (the larger of its width and height). Under 55 %
  // a small earring is lost in its tile; over 85 % the drawing crowds the rim.
  void CheckIconFill(std::string_view asset, const std::string& where, const Kova::AssetReference& icon) {
    if (!icon.RuntimeKeyIsValid() || !icon.subObjectName().empty()) return;
    auto file = engine::Resources::PathIn(folder_, icon.assetId());
    if (!file || file->extension() != ".png" || !engine::PictureProblem(*file).empty()) return;  // reported already
    auto image = engine::LoadPng(*file);
    if (!image) return;
    const IconFill fill = MeasureIconFill(*image);
    if (!fill.drawn) {
      Problem(asset, where + " names " + icon.RuntimeKey() + ", which shows nothing on its tile");
    } else if (fill.share < kIconFillMin || fill.share > kIconFillMax) {
      Problem(asset, where + " names " + icon.RuntimeKey() + ", whose drawing fills " +
                         std::to_string(static_cast<int>(fill.share * 100 + 0.5f)) + " % of its tile (allowed " +
                         std::to_string(static_cast<int>(kIconFillMin * 100)) + ".." +
                         std::to_string(static_cast<int>(kIconFillMax * 100)) + " %)");
    }
  }

  void CheckScores(std::string_view asset, const std::string& where, const ScoreTheme& score) {
    const std::pair<const char*, int> themes[] = {{"school", score.school},   {"beach", score.beach},
                                                  {"camping", score.camping}, {"concert", score.concert},
                                                  {"party", score.party}};
    for (const auto& [theme, value] : themes) {
      // Both ends are allowed: 0 and kMaxScore pass, -1 and kMaxScore + 1 are reported.
      if (value < 0 || value > ScoreTheme::kMaxScore) {
        Problem(asset, where + " scores " + std::to_string(value) + " for " + theme + " (allowed 0.." +
                           std::to_string(ScoreTheme::kMaxScore) + ")");
      }
    }
  }

  // A doll part must show in every pose: a skeletal part is a template that loads, with all
  // its pictures, and the animations its path plays (the body's idle and five poses, a
  // garment's or hair's idle, which follows the pose it asks for); a flat part is a picture.
  void CheckDollArt(const std::string& where, const DressData& record) {
    // Unlike other pictures, doll art may not be left empty, so it is tested before CheckPicture,
    // which would accept an empty reference.
    if (!record.item.RuntimeKeyIsValid()) {
      Problem("DressDb", where + " has no art");
      return;
    }
    const std::string key = record.item.RuntimeKey();
    // The file extension alone tells a template from a picture, and the comparison is
    // case-sensitive.
    const bool isTemplate = std::filesystem::path(record.item.assetId()).extension() == ".skel";
    if (!IsSkeletal(record.type)) {
      if (isTemplate) Problem("DressDb", where + " is drawn flat on the doll, but names the skeleton template " + key);
      else CheckPicture("DressDb", where, record.item);
      return;
    }
    if (!isTemplate) {
      Problem("DressDb", where + " moves with the doll and needs a skeleton template, not " + key);
      return;
    }
    auto file = engine::Resources::PathIn(folder_, record.item.assetId());
    // Without a resolved path an empty one is opened, which fails; both cases then share the
    // "missing" report.
    std::ifstream in(file ? *file : std::filesystem::path(), std::ios::binary);
    if (!file || !in) {
      Problem("DressDb", where + " names " + key + ", which is missing");
      return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto skeleton = engine::SkeletonData::Parse(std::move(text).str(), key, error);
    if (!skeleton) {
      Problem("DressDb", where + ": " + error);
      return;
    }
    std::string blank;
    for (const auto& slot : skeleton->slots) {
      // A slot with no attachment is accepted; only an attachment whose sprite is absent counts.
      // The names are joined so that one template gives one line.
      if (slot.attachment && !slot.attachment->sprite) blank += (blank.empty() ? "" : ", ") + slot.name;
    }
    if (!blank.empty()) Problem("DressDb", where + ": no picture for the slots " + blank);
    std::vector<std::string> animations{"idle"};
    if (record.type == DressItemType::Body) {
      // Adds idle_pose1 to idle_pose5, so a body needs six animations while the other skeletal
      // kinds need only "idle".
      for (int pose = 1; pose <= 5; ++pose) animations.push_back("idle_pose" + std::to_string(pose));
    }
    for (const auto& name : animations) {
      if (!skeleton->FindAnimation(name)) Problem("DressDb", where + ": " + key + " has no animation \"" + name + "\"");
    }
    const bool isHair = record.type == DressItemType::HairFront || record.type == DressItemType::HairBeside;
    // A negative index means the slot was not found.
    if (isHair && skeleton->FindSlot("hair_10") < 0) Problem("DressDb", where + ": " + key + " has no slot \"hair_10\" to tint");
  }

  void CheckCategories(const CategoryData& data) {
    for (const auto& category : data.dressCategories) {
      CheckPicture("CategoryDb", "dress category " + std::string(DressItemTypeName(category.type)), category.icon);
    }
    for (const auto& category : data.itemCategories) {
      CheckPicture("CategoryDb", "item category " + std::string(ItemTypeName(category.type)), category.icon);
    }
  }

  // The counterpart of Problem for files found by walking the folder: it prints the path relative
  // to the content folder instead of an asset name.
  void FileProblem(const std::filesystem::path& file, const std::string& message) {
    out_ << std::filesystem::relative(file, folder_).generic_string() << ": " << message << "\n";
    ++problems_;
  }

  // Every file the game loads from its folder, whether a catalogue names it or not: the
  // pictures (UI sprites included) with their sheet indexes, the fonts and the music.
  void CheckFiles() {
    for (const auto& file : FilesUnder("sprites", ".png")) CheckPictureFile(file);
    // Fonts cannot be opened before the library is initialised; the test leaves an existing
    // initialisation alone.
    if (!TTF_WasInit()) TTF_Init();
    for (const auto& file : FilesUnder("fonts", ".ttf")) {
      if (TTF_Font* font = TTF_OpenFont(file.c_str(), 12))
        TTF_CloseFont(font);
      else
        FileProblem(file, std::string("cannot be read as a font: ") + TTF_GetError());
    }
    for (const auto& file : FilesUnder("music", ".ogg"))
      if (!IsOggVorbis(file)) FileProblem(file, "is not an Ogg Vorbis clip");
  }

  // Every effect the screens name (the sound catalogue) is there and decodes. Decoding needs
  // the mixer, opened on the silent driver; without even that, the file's kind is checked.
  void CheckSounds() {
    const bool decoder = engine::AudioDevice::OpenSilent();
    for (const SfxRecord& record : kSoundEffects) {
      const std::filesystem::path file = folder_ / SfxFile(record);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec))
        FileProblem(file, "missing (the sound effect \"" + std::string(record.name) + "\")");
      else if (decoder ? !engine::SoundEffect::Load(file) : !IsOggVorbis(file))
        FileProblem(file, "cannot be decoded as a sound");
    }
  }

  std::vector<std::filesystem::path> FilesUnder(const char* sub, const char* extension) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code overloads, a missing subfolder yields an empty list rather than an
    // exception, so the absence of, say, music is not a problem here. An error during the walk
    // ends it with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder_ / sub, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file() && it->path().extension() == extension) files.push_back(it->path());
    // Directory order is unspecified; sorting keeps reports the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
  }

  void CheckPictureFile(const std::filesystem::path& file) {
    if (std::string problem = engine::PictureProblem(file); !problem.empty()) {
      FileProblem(file, problem);
      // Stops here because each cell of a broken picture would otherwise repeat the same failure.
      return;
    }
    auto sheet = engine::SpriteLoader::SheetPathOf(file);
    std::ifstream in(sheet, std::ios::binary);
    // The sheet index is optional, so a picture without one is finished at this point.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto cells = engine::SpriteLoader::ParseSheet(text.str(), error);
    if (!cells) FileProblem(sheet, error);
    // If the sheet did not parse, the fallback is an empty container and the loop does nothing.
    // Otherwise each named cell is loaded on its own, and failures are charged to the sheet
    // because the picture itself has already passed.
    for (const auto& [name, cell] : cells.value_or(decltype(cells)::value_type{})) {
      std::string cellError;
      if (!engine::SpriteLoader::Load(file, name, cellError)) FileProblem(sheet, cellError);
    }
  }

  // The first Ogg page of a Vorbis stream carries its identification header.
  static bool IsOggVorbis(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 64 bytes are enough: a first page with one segment has a 28-byte header, followed by the
    // 30-byte identification packet, 58 in all. The view below is cut to the bytes really read, so
    // short or unreadable files simply fail the test.
    char head[64] = {};
    in.read(head, sizeof head);
    std::string_view bytes(head, static_cast<size_t>(in.gcount()));
    return bytes.substr(0, 4) == "OggS" && bytes.find("\x01vorbis") != std::string_view::npos;
  }

  // Stage pictures are drawn at most at the reference frame's size; a bigger one only costs memory.
  void CheckStagePicture(std::string_view asset, const std::string& where, const Kova::AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) return;
    auto file = engine::Resources::PathIn(folder_, reference.assetId());
    if (!file || !engine::PictureProblem(*file).empty()) return;  // reported as a picture already
    // The second call differs only by the size limits, so whatever it reports now concerns the
    // dimensions.
    std::string problem = engine::PictureProblem(*file, engine::kStagePictureWidth, engine::kStagePictureHeight);
    if (!problem.empty()) Problem(asset, where + " names " + reference.RuntimeKey() + ": " + problem + " for a stage picture");
  }

  // An empty reference is allowed (no picture); a named one must load.
  void CheckPicture(std::string_view asset, const std::string& where, const Kova::AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) return;
    const std::string key = reference.RuntimeKey();
    auto file = engine::Resources::PathIn(folder_, reference.assetId());
    if (!file) {
      Problem(asset, where + " names " + key + ", which is missing");
      return;
    }
    // Other file types only have to exist; their contents are not examined here.
    if (file->extension() != ".png") return;
    std::string error;
    // The sub-object name goes along, so a reference to a cell missing from its sheet can fail
    // even though the picture loads.
    if (!engine::SpriteLoader::Load(*file, reference.subObjectName(), error)) {
      Problem(asset, where + " names " + key + ": " + error);
    }
  }

  std::filesystem::path folder_;
  std::ostream& out_;
  int problems_ = 0;
};

}  // namespace

int RunValidateContent(const std::filesystem::path& assetsDir, std::ostream& out) {
  std::error_code ec;
  // The error code overload returns false for an unreadable path instead of throwing, so it gets
  // the same message as a wrong folder.
  if (!std::filesystem::is_directory(assetsDir / "data", ec)) {
    out << assetsDir.string() << ": not a content folder (no data/ inside)\n";
    return 1;
  }
  // Must be a named local: it lives until Run has finished, then restores the former folder on
  // return or on an exception.
  ResourcesFolderFor resources(assetsDir);
  return Validator(assetsDir, out).Run();
}
