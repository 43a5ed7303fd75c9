// Cost of saving and loading a heavy player (1,000 saved dolls, 1,000 show results, 500
// unlocked codes, 200 screenshot paths) through UserSaveData and the preferences store,
// against the floor: the same records written with nlohmann-json alone (no populate rule,
// no checks) and the same bytes in one SQLite transaction (WAL, synchronous=FULL, as the
// store uses), or read back with one SELECT and an unchecked parse.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/UserSaveData.h"
#include "framework/ColorJsonConverter.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

using Json = nlohmann::ordered_json;

// The lambda runs on the first call only; every later call returns the same path, so the
// benchmarks share one folder and main can remove it at the end. A failure to make the folder
// aborts the run.
std::filesystem::path ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "pinafore-bench-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so it needs the string's own writable
    // buffer, and the path is built from pattern afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// Appends to the lists, so the save passed in should be newly made: a second call would double the
// dolls to 2,000. Nothing here is random, so both sides of a comparison get equal records.
void FillHeavyPlayer(UserSaveData& save) {
  auto doll = [](int i) {
    DollData d;
    // Starting at 100000000000 keeps the last group at 12 digits, so the uids are distinct and
    // equally long: i = 7 ends in 100000000007.
    d.uid = "0f8fad5b-d9cb-469f-a165-" + std::to_string(100000000000 + i);
    // Ten codes take turns, so doll 13 wears Pants_00003 in every slot. The colour comes out of
    // Hex as #FF8040FF.
    for (const auto& [key, member] : DollData::Slots()) (d.*member) = {"Pants_0000" + std::to_string(i % 10), {1, 0.5f, 0.25f, 1}};
    return d;
  };
  for (int i = 0; i < 1000; ++i) save.dolls.push_back(doll(i));
  for (int i = 0; i < 1000; ++i) save.dollShowItemData.push_back({"", i, "School", doll(i)});
  // 250 dress codes and 250 item codes make up the 500 unlocked codes of the heavy player.
  for (int i = 0; i < 250; ++i) save.unlockedDress.push_back("Hat_" + std::to_string(10000 + i));
  for (int i = 0; i < 250; ++i) save.unlockedItem.push_back("Background_" + std::to_string(10000 + i));
  for (int i = 0; i < 200; ++i) save.filePathPicture.push_back("/Screenshot-22-12-2026-10-00-" + std::to_string(i) + ".png");
  save.unlockedDressCategory = {DressItemType::Hat, DressItemType::Wings};
  save.unlockedItemCategory = {ItemType::Pet};
  save.dailyReward = {0, 1, 2, 3};
}

// ---- the floor: nlohmann-json by hand and bare SQLite ----

std::string Hex(const engine::Color& c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (float v : {c.r, c.g, c.b, c.a}) {
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 128, written 80, and 0.25
    // gives 64, written 40. Channels must lie between 0 and 1, because the digit lookup below
    // covers values up to 255.
    auto byte = static_cast<unsigned>(v * 255.0f + 0.5f);
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 15]);
  }
  return text;
}

// Objects filled by appending to their member list: the cheapest way nlohmann-json offers.
Json FloorDoll(const DollData& d) {
  Json j = Json::object();
  // An ordered_json object keeps its members in a vector, so emplace_back skips the search for an
  // existing key. In return, the code here must add each key once, and in the order the text
  // should have.
  auto& fields = j.get_ref<Json::object_t&>();
  // Capacity only: a different number of slots would change the allocations, not the result.
  fields.reserve(23);
  for (const auto& [key, member] : DollData::Slots()) {
    const DollItemData& slot = d.*member;
    Json s = Json::object();
    auto& pair = s.get_ref<Json::object_t&>();
    pair.reserve(2);
    pair.emplace_back("code", slot.code);
    pair.emplace_back("color", Hex(slot.color));
    // Both fields are in place before s is moved into the doll; pair must not be used to add more
    // after this.
    fields.emplace_back(std::string(key), std::move(s));
  }
  // These two follow the slots because BM_SaveUserData compares whole texts, so a changed member
  // order counts as a difference.
  fields.emplace_back("uid", d.uid);
  fields.emplace_back("isNew", d.isNew);
  return j;
}

// Returns one row of key and JSON text for each stored list, plus the user info. FloorRead looks
// the rows up by the same keys, so a key changed here must change there too.
std::vector<std::pair<std::string, std::string>> FloorSerialise(const UserSaveData& save) {
  // Turns a list into JSON text, passing each value through element first. An empty list becomes
  // [], which FloorRead can still parse.
  auto list = [](const auto& values, auto element) {
    Json j = Json::array();
    j.get_ref<Json::array_t&>().reserve(values.size());
    for (const auto& v : values) j.push_back(element(v));
    return j.dump();
  };
  auto same = [](const auto& v) { return v; };
  std::vector<std::pair<std::string, std::string>> rows;
  rows.reserve(12);
  auto add = [&rows](const char* key, std::string text) { rows.emplace_back(key, std::move(text)); };
  add("UserData.userInfoKey", Json(save.userInfo).dump());  // a small record: not what is measured
  add("UserData.dolls", list(save.dolls, FloorDoll));
  // Enum values are stored by name, not by number.
  add("UserData.unlockedItemCategory", list(save.unlockedItemCategory, [](ItemType t) { return std::string(ItemTypeName(t)); }));
  add("UserData.unlockedItem", list(save.unlockedItem, same));
  add("UserData.unlockedDressCategory",
      list(save.unlockedDressCategory, [](DressItemType t) { return std::string(DressItemTypeName(t)); }));
  add("UserData.unlockedDress", list(save.unlockedDress, same));
  add("UserData.dailyReward", list(save.dailyReward, same));
  add("UserData.onlineReward", list(save.onlineReward, same));
  add("UserData.onlineAvailable", list(save.onlineAvailable, same));
  add("UserData.dollShowItemData", list(save.dollShowItemData, [](const DollShowItemData& s) {
        Json j = Json::object();
        auto& fields = j.get_ref<Json::object_t&>();
        fields.reserve(4);
        fields.emplace_back("id", s.id);
        fields.emplace_back("heart", s.heart);
        fields.emplace_back("theme", s.theme);
        fields.emplace_back("dollDataShow", FloorDoll(s.dollDataShow));
        return j;
      }));
  add("UserData.unlockerGiftPack", list(save.unlockerGiftPack, same));
  add("UserData.filePathPicture", list(save.filePathPicture, same));
  return rows;
}

// The caller owns the connection and must close it. Used for both writing and reading back, so the
// table is created only when it is absent.
sqlite3* OpenFloorDb(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  // The WAL mode is remembered in the database file, but synchronous belongs to the connection and
  // has to be set on each open.
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr, nullptr);
  return db;
}

// All rows go into one transaction, so the cost of a durable commit is paid once per save and not
// once per row.
void FloorWrite(sqlite3* db, const std::vector<std::pair<std::string, std::string>>& rows) {
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  // The first save inserts the rows; later ones hit the existing keys and overwrite the value,
  // with excluded naming the row that could not be inserted. The table therefore keeps its size
  // however many iterations run.
  sqlite3_prepare_v2(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1, &stmt, nullptr);
  for (const auto& [key, value] : rows) {
    // A statement that has been stepped must be reset before new values can be bound; on the first
    // row this does nothing.
    sqlite3_reset(stmt);
    // SQLITE_STATIC tells SQLite not to copy the text, so rows must stay alive and unchanged until
    // the statement is finished with.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text64(stmt, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_step(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The reverse of FloorDoll. Each lookup uses at, which throws when a member is missing, so it
// reads only complete records.
DollData FloorReadDoll(const Json& j) {
  DollData d;
  for (const auto& [key, member] : DollData::Slots()) {
    const Json& slot = j.at(std::string(key));
    (d.*member).code = slot.at("code").get<std::string>();
    (d.*member).color = Kova::ColorJsonConverter::Read(slot.at("color").get<std::string>());
  }
  d.uid = j.at("uid").get<std::string>();
  d.isNew = j.at("isNew").get<bool>();
  return d;
}

// Opens and closes the database on every call, as BM_LoadUserData reopens its store each round.
// The lists in into are cleared or assigned, so repeated calls replace the records instead of
// piling them up.
void FloorRead(const std::filesystem::path& path, UserSaveData& into) {
  sqlite3* db = OpenFloorDb(path);
  std::map<std::string, std::string> rows;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // Column pointers last only until the next step, so key and value are copied into the map
    // here.
    rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
        std::string(static_cast<const char*>(sqlite3_column_blob(stmt, 1)), static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  // A key absent from the table would yield an empty string, on which parse throws; every row
  // written by FloorSerialise is expected to be there.
  into.userInfo = Json::parse(rows["UserData.userInfoKey"]).get<UserInfo>();
  into.dolls.clear();
  for (const Json& d : Json::parse(rows["UserData.dolls"])) into.dolls.push_back(FloorReadDoll(d));
  into.dollShowItemData.clear();
  for (const Json& s : Json::parse(rows["UserData.dollShowItemData"])) {
    into.dollShowItemData.push_back({s.at("id").get<std::string>(), s.at("heart").get<std::int32_t>(),
                                     s.at("theme").get<std::string>(), FloorReadDoll(s.at("dollDataShow"))});
  }
  into.unlockedItemCategory = Json::parse(rows["UserData.unlockedItemCategory"]).get<std::vector<ItemType>>();
  into.unlockedItem = Json::parse(rows["UserData.unlockedItem"]).get<std::vector<std::string>>();
  into.unlockedDressCategory = Json::parse(rows["UserData.unlockedDressCategory"]).get<std::vector<DressItemType>>();
  into.unlockedDress = Json::parse(rows["UserData.unlockedDress"]).get<std::vector<std::string>>();
  into.dailyReward = Json::parse(rows["UserData.dailyReward"]).get<std::vector<std::int32_t>>();
  into.onlineReward = Json::parse(rows["UserData.onlineReward"]).get<std::vector<std::int32_t>>();
  into.onlineAvailable = Json::parse(rows["UserData.onlineAvailable"]).get<std::vector<std::int32_t>>();
  into.unlockerGiftPack = Json::parse(rows["UserData.unlockerGiftPack"]).get<std::vector<std::string>>();
  into.filePathPicture = Json::parse(rows["UserData.filePathPicture"]).get<std::vector<std::string>>();
}

// ---- the benchmarks ----

struct Assets {
  GameState state;
  DressDb dressDb;
  CategoryDb categoryDb;
};

void BM_SaveUserData(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  // Declared before save, so it is destroyed after the object built from it.
  Assets assets;
  engine::Prefs::SetMain(engine::Prefs::Open(ScratchFolder() / "save.sqlite"));
  UserSaveData save(assets.state, assets.dressDb, assets.categoryDb);
  FillHeavyPlayer(save);
  for (auto _ : state) {
    // Changes one value each round, so no save repeats the previous record exactly; BM_FloorSave
    // does the same to keep the work equal.
    save.userInfo.heart += 1;
    if (!save.SaveUserData()) state.SkipWithError("save failed");
  }
  // The floor must write the same bytes, or it measures other work.
  auto floor = FloorSerialise(save);
  // Runs after the timed loop, when save still holds the heart count of the last write, so the
  // stored text and the floor's text should match row by row.
  for (const auto& [key, text] : floor) {
    if (engine::Prefs::Main().GetString(key) != text) state.SkipWithError(("floor differs at " + key).c_str());
  }
  engine::Prefs::SetMain(engine::Prefs::InMemory());
}

// Serialising and writing are both inside the loop, to match what SaveUserData is timed for.
void BM_FloorSave(benchmark::State& state) {
  Assets assets;
  UserSaveData save(assets.state, assets.dressDb, assets.categoryDb);
  FillHeavyPlayer(save);
  sqlite3* db = OpenFloorDb(ScratchFolder() / "floor-save.sqlite");
  for (auto _ : state) {
    save.userInfo.heart += 1;
    FloorWrite(db, FloorSerialise(save));
  }
  sqlite3_close(db);
}

void BM_LoadUserData(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  Assets assets;
  const auto path = ScratchFolder() / "load.sqlite";
  {
    engine::Prefs::SetMain(engine::Prefs::Open(path));
    UserSaveData save(assets.state, assets.dressDb, assets.categoryDb);
    FillHeavyPlayer(save);
    save.SaveUserData();
  }
  // One object takes every load, so the size check after the loop also catches a load that
  // appends: two rounds would then leave 2,000 dolls.
  UserSaveData loaded(assets.state, assets.dressDb, assets.categoryDb);
  for (auto _ : state) {
    // Opening the store is where the bytes are read from disk, as at start-up.
    engine::Prefs::SetMain(engine::Prefs::Open(path));
    loaded.LoadUserData();
    if (!loaded.unreadableKeys().empty()) state.SkipWithError("load failed");
  }
  if (loaded.dolls.size() != 1000 || loaded.dollShowItemData.size() != 1000) state.SkipWithError("lost records");
  engine::Prefs::SetMain(engine::Prefs::InMemory());
}

void BM_FloorLoad(benchmark::State& state) {
  Assets assets;
  const auto path = ScratchFolder() / "floor-load.sqlite";
  {
    UserSaveData save(assets.state, assets.dressDb, assets.categoryDb);
    FillHeavyPlayer(save);
    sqlite3* db = OpenFloorDb(path);
    FloorWrite(db, FloorSerialise(save));
    // Closing the last connection folds the WAL into the main file, so the timed reads start from
    // a settled database.
    sqlite3_close(db);
  }
  UserSaveData loaded(assets.state, assets.dressDb, assets.categoryDb);
  for (auto _ : state) FloorRead(path, loaded);
  if (loaded.dolls.size() != 1000) state.SkipWithError("lost records");
}

// Finalize looks the results up by these function names and prints them as milliseconds, so a new
// name, an argument or another unit here needs a change there.
BENCHMARK(BM_SaveUserData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadUserData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorLoad)->Unit(benchmark::kMillisecond);

// Prints each operation beside its floor after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the times before passing the runs on to the console table. Adjusted times are per
  // iteration and in the benchmark's own unit.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (auto& r : runs) ms_[r.benchmark_name()] = r.GetAdjustedCPUTime();
    for (auto& r : runs) realMs_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nheavy player: 1000 dolls, 1000 show results, 500 unlocked codes, 200 screenshot paths\n");
    Line("SaveUserData", "BM_SaveUserData", "BM_FloorSave");
    Line("LoadUserData", "BM_LoadUserData", "BM_FloorLoad");
    std::printf("targets: within 1.5x of the floor; a save under 50 ms on one core (cpu time)\n");
  }

 private:
  void Line(const char* label, const std::string& ours, const std::string& floor) {
    // When the floor was filtered out of the run, the lookup adds a zero entry and the line is
    // left out, which also avoids dividing by zero.
    if (ms_[floor] <= 0) return;
    // A ratio above 1 means the engine's side is slower: 12 ms against a floor of 8 ms prints
    // 1.50x, just at the target. CPU time leaves out waiting for the disk; real time includes it.
    std::printf("%s: %.2f ms cpu (%.2f ms real)   floor: %.2f ms cpu (%.2f ms real)   ratio: %.2fx cpu, %.2fx real\n",
                label, ms_[ours], realMs_[ours], ms_[floor], realMs_[floor], ms_[ours] / ms_[floor],
                realMs_[ours] / realMs_[floor]);
  }
  std::map<std::string, double> ms_, realMs_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Comes last, once the benchmarks have closed their floor databases and switched the main store
  // to memory.
  std::filesystem::remove_all(ScratchFolder());
}
