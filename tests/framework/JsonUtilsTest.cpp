/*
 * Covers filling records from JSON text and moving them to and from files in the data folder. The
 * rule behind most tests is that a read succeeds as a whole or leaves the record as it was, while
 * keys absent from the text keep their present values. Two small record types supply the
 * conversions, and the file tests share a fixture that makes a scratch directory the main data
 * folder. Parser limits and error messages are tested on bare text.
 */
#include "framework/JsonUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

using Kova::Json;
using Kova::JsonUtils;

namespace {

struct Inner {
  int level = 0;
};
void to_json(Json& json, const Inner& r) { json = Json{{"level", r.level}}; }
void from_json(const Json& json, Inner& r) { JsonUtils::ReadField(json, "level", r.level); }

// The starting values differ from what an empty record would hold, so a field that was kept can be
// told from one that was reset. The inner level starts at 5 for the same reason, as its own
// default is 0.
struct Record {
  int count = 7;
  std::string name = "start";
  std::vector<int> list = {1, 2, 3};
  Inner inner{5};
};
// The order of these assignments is the order in the saved file, which a test compares as exact
// text. It is not alphabetical, so Json has to keep insertion order.
void to_json(Json& json, const Record& r) {
  json = Json::object();
  json["count"] = r.count;
  json["name"] = r.name;
  json["list"] = r.list;
  json["inner"] = r.inner;
}
// Fields go straight into `r` one after another, so a bad `name` is met when `count` has already
// been assigned. Keeping the caller's record whole is therefore up to PopulateFromText, not to
// this function.
void from_json(const Json& json, Record& r) {
  JsonUtils::ReadField(json, "count", r.count);
  JsonUtils::ReadField(json, "name", r.name);
  JsonUtils::ReadField(json, "list", r.list);
  JsonUtils::ReadField(json, "inner", r.inner);
}

class PersistentDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::DataFolder::SetMain(engine::DataFolder::Open(dir_.path())); }
  // The stream is a temporary, so the file is flushed and closed before Write returns and can be
  // read at once.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

  ScratchDir dir_;
};

TEST(JsonPopulateTest, PresentKeysReplaceWholeValuesAbsentKeysStay) {
  Record record;
  std::string error;
  ASSERT_TRUE(JsonUtils::PopulateFromText(R"({"list":[9],"inner":{}})", record, error)) << error;
  EXPECT_EQ(record.list, std::vector<int>{9});  // replaced, not merged into 1,2,3
  EXPECT_EQ(record.inner.level, 5);             // nested record: its absent keys stay too
  EXPECT_EQ(record.count, 7);
  EXPECT_EQ(record.name, "start");
}

TEST(JsonPopulateTest, AnyFailureLeavesTheRecordUntouched) {
  const char* texts[] = {
      "",                                 // not JSON
      "[1,2]",                            // not an object
      R"({"count":3,"name":5})",          // wrong shape after a good key
      R"({"count":2.5})",                 // would be truncated
      R"({"count":1e20})",                // would overflow
      R"({"count":3,"list":[1,"x"]})",
  };
  for (const char* text : texts) {
    Record record;
    std::string error;
    EXPECT_FALSE(JsonUtils::PopulateFromText(text, record, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(record.count, 7) << text;
    EXPECT_EQ(record.list, (std::vector<int>{1, 2, 3})) << text;
  }
  Record whole;
  std::string error;
  // 4.0 has no fraction to lose, so it is accepted for an int where 2.5 was refused.
  EXPECT_TRUE(JsonUtils::PopulateFromText(R"({"count":4.0})", whole, error));
  EXPECT_EQ(whole.count, 4);
}

TEST(JsonSafetyTest, RefusesDeepNestingButTakesOrdinaryDepth) {
  // Builds `depth` opening brackets followed by as many closing ones. 64 is the deepest level
  // accepted; 100000 shows that the limit acts before nesting can exhaust the stack.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Kova::ParseJsonLimited(nested(64)));
  auto deep = Kova::ParseJsonLimited(nested(100000));
  EXPECT_FALSE(deep);
  EXPECT_NE(deep.error.find("nesting deeper than 64"), std::string::npos);
  // The exponent is far beyond the range of a double, and the outcome has to be an error result
  // rather than infinity or an exception.
  auto huge = Kova::ParseJsonLimited("{\"count\": 7E7777777777777777}");
  EXPECT_FALSE(huge);
  EXPECT_NE(huge.error.find("number overflow"), std::string::npos) << huge.error;
  auto bad = Kova::ParseJsonLimited("{\"a\":\n tru}");
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.error.find("line 2"), std::string::npos) << bad.error;
}

TEST_F(PersistentDataTest, SaveWritesFieldsInDeclarationOrderAndLoadReadsThemBack) {
  engine::LogCapture log;
  Record saved;
  saved.count = 11;
  saved.list = {4};
  ASSERT_TRUE(JsonUtils::SaveToPersistentData(saved, "Record.json"));
  EXPECT_EQ(*engine::DataFolder::Main().ReadFile("Record.json"),
            R"({"count":11,"name":"start","list":[4],"inner":{"level":5}})");
  EXPECT_TRUE(log.Contains("SaveToPersistentData: Save to file \"" + (dir_ / "Record.json").string() + "\""));

  Record loaded;
  EXPECT_TRUE(JsonUtils::LoadFromPersistentData(loaded, "Record.json"));
  EXPECT_EQ(loaded.count, 11);
  EXPECT_EQ(loaded.list, std::vector<int>{4});  // three entries before, one in the file
  EXPECT_TRUE(log.Contains("LoadFromPersistentData: File content: {\"count\":11"));
}

TEST_F(PersistentDataTest, MissingFileIsLoggedAndChangesNothing) {
  engine::LogCapture log;
  Record record;
  EXPECT_FALSE(JsonUtils::LoadFromPersistentData(record, "Missing.json"));
  EXPECT_TRUE(log.Contains("LoadFromPersistentData: File not found"));
  EXPECT_EQ(record.count, 7);
}

TEST_F(PersistentDataTest, UnreadableFileIsKeptAsideAndReported) {
  // The text is valid JSON, but `count` has the wrong type; that is enough for the file to be
  // treated as unreadable.
  Write("Record.json", R"({"count":"many"})");
  engine::LogCapture log;
  Record record;
  EXPECT_FALSE(JsonUtils::LoadFromPersistentData(record, "Record.json"));
  EXPECT_EQ(record.count, 7);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Record.json"));
  // The end of the new name is not known here, so the file is looked up by its prefix. If none
  // matches, the path stays empty, nothing is read and the content check below fails.
  std::filesystem::path asidePath;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    if (entry.path().filename().string().rfind("Record.json.corrupt-", 0) == 0) asidePath = entry.path();
  std::ifstream aside(asidePath);
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, R"({"count":"many"})");
  EXPECT_TRUE(log.Contains("kept aside"));
}

}  // namespace
