/*
 * Checks a key-value store kept in a SQLite file through its public calls, and through raw file
 * bytes or a second SQLite connection where those calls cannot show enough. Changes go into a
 * Prefs object in memory, Save writes them, and a second Prefs opened on the same path shows what
 * really reached the disk. The failure tests damage or block the file first, then check the return
 * value, the pending changes and the log. A LogCapture has to exist before the call whose messages
 * it should see.
 */
#include "platform/storage/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>
#include <variant>

#include "platform/ScratchDir.h"
#include "platform/core/Log.h"

using engine::Prefs;

namespace {

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error, so a caller that depends on the content must check for that itself.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next call opens it; an empty string leaves a file of zero
// length.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// GoogleTest builds a new fixture for each test, so dir_ and the store file in it are not shared
// between tests.
class PrefsTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir_ / "prefs.sqlite"; }
  // Opens a second store on the same file, often while the first is still open. Used as a
  // temporary, as in Reopen()->GetInt(...), it is destroyed at the end of that statement and holds
  // no connection during later saves.
  std::unique_ptr<Prefs> Reopen() const { return Prefs::Open(File()); }

  ScratchDir dir_;
};

using Stored = std::variant<std::string, std::int32_t, float>;
// The type held by the variant picks both the setter and the getter, so a case cannot be written
// as one type and read as another.
struct RoundTripCase {
  std::string key;
  Stored value;
};

// The fallbacks differ from the values in the cases, so a lost value cannot pass as a stored one.
// A failed ASSERT leaves this helper but not the caller's loop, so the remaining keys are still
// checked.
void ExpectHolds(const Prefs& prefs, const RoundTripCase& c) {
  SCOPED_TRACE("key \"" + c.key + "\"");
  ASSERT_TRUE(prefs.HasKey(c.key));
  if (auto* s = std::get_if<std::string>(&c.value)) {
    EXPECT_EQ(prefs.GetString(c.key, "fallback"), *s);
  } else if (auto* i = std::get_if<std::int32_t>(&c.value)) {
    EXPECT_EQ(prefs.GetInt(c.key, 7), *i);
  } else {
    float f = std::get<float>(c.value);
    // Exact comparison is intended: a float widened to SQLite's 8-byte real and narrowed again is
    // unchanged, even for 0.1f or the smallest denormal.
    EXPECT_EQ(prefs.GetFloat(c.key, 7.0f), f);
  }
}

TEST_F(PrefsTest, TypedValuesRoundTripThroughSaveAndReopen) {
  // The cases sit at the edges of each type and of text handling. The "bytes" value is given its
  // length, 5, because a plain literal would stop at the NUL after "a"; the "big save" value is
  // 4194304 + 3 bytes, and its "end" shows up a truncated tail.
  const std::vector<RoundTripCase> cases = {
      {"UserData.dolls", std::string(R"([{"uid":"a"}])")},
      {"empty string", std::string()},
      {"", std::string("the empty key is a key like any other")},
      {"bytes", std::string("a\0b\xff\xfe", 5)},
      {"unicode ключ 🎀", std::string("ドレス")},
      {"'); DROP TABLE prefs; --", std::string("x' OR '1'='1")},
      {"digits as text", std::string("12")},
      {"big save", std::string(4 * 1024 * 1024, 'z') + "end"},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int zero", 0},
      {"float", 0.1f},
      {"float negative", -1234.5678f},
      {"float tiny", std::numeric_limits<float>::denorm_min()},
      {"float infinite", std::numeric_limits<float>::infinity()},
  };
  auto prefs = Prefs::Open(File());
  for (const auto& c : cases) {
    if (auto* s = std::get_if<std::string>(&c.value)) prefs->SetString(c.key, *s);
    else if (auto* i = std::get_if<std::int32_t>(&c.value)) prefs->SetInt(c.key, *i);
    else prefs->SetFloat(c.key, std::get<float>(c.value));
  }
  // Checked before Save, so these reads are answered from the pending changes.
  for (const auto& c : cases) ExpectHolds(*prefs, c);
  ASSERT_TRUE(prefs->Save());
  EXPECT_FALSE(prefs->HasPendingChanges());
  // Closes the first store, so the values below can come from nothing but the file.
  prefs.reset();

  auto reopened = Reopen();
  for (const auto& c : cases) ExpectHolds(*reopened, c);
}

TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefault) {
  auto prefs = Prefs::Open(File());
  prefs->SetString("text", "12");
  prefs->SetInt("int", 12);
  prefs->SetFloat("float", 12.0f);
  ASSERT_TRUE(prefs->Save());
  // Run on the live store and again on a reopened one. A getter that converted would give 12 or
  // "12" here, which differs from the defaults -1 and "d".
  auto check = [](const Prefs& p) {
    EXPECT_EQ(p.GetInt("text", -1), -1);
    EXPECT_EQ(p.GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(p.GetString("int", "d"), "d");
    EXPECT_EQ(p.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(p.GetString("float", "d"), "d");
    EXPECT_EQ(p.GetInt("float", -1), -1);
    EXPECT_EQ(p.GetString("missing", "d"), "d");
    EXPECT_TRUE(p.HasKey("text"));
    EXPECT_FALSE(p.HasKey("missing"));
  };
  check(*prefs);
  // The file must keep "12" as text, not turn it into a number.
  check(*Reopen());
}

TEST_F(PrefsTest, ChangesReachTheFileOnlyOnSave) {
  auto prefs = Prefs::Open(File());
  prefs->SetInt("RateMyGame", 1);
  prefs->SetString("FirstGameSession", "12/22/2026 19:00:00");
  EXPECT_TRUE(prefs->HasPendingChanges());
  // The second store sees the file alone, so the pending change is invisible to it although the
  // first store already holds it.
  EXPECT_FALSE(Reopen()->HasKey("RateMyGame"));

  ASSERT_TRUE(prefs->Save());
  // A separate connection reads the journal mode because WAL mode is recorded in the database
  // file; the answer shows what the store left there, not a setting of its own connection.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* mode = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
  // The text belongs to the statement and is valid until it is finalized, so it is compared first.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
  sqlite3_finalize(mode);
  sqlite3_close(raw);

  auto fresh = Reopen();
  EXPECT_EQ(fresh->GetInt("RateMyGame"), 1);
  EXPECT_EQ(fresh->GetString("FirstGameSession"), "12/22/2026 19:00:00");

  // A later change replaces the value (and its type) only once saved.
  prefs->SetString("RateMyGame", "yes");
  EXPECT_EQ(Reopen()->GetInt("RateMyGame"), 1);
  ASSERT_TRUE(prefs->Save());
  // Getters do not convert, so reading "yes" as a string proves that the saved type changed along
  // with the value.
  EXPECT_EQ(Reopen()->GetString("RateMyGame"), "yes");
  EXPECT_FALSE(Reopen()->HasKey("never set"));
}

TEST_F(PrefsTest, DeletesAreWrittenBySave) {
  auto prefs = Prefs::Open(File());
  prefs->SetInt("a", 1);
  prefs->SetInt("b", 2);
  prefs->SetInt("c", 3);
  ASSERT_TRUE(prefs->Save());

  prefs->DeleteKey("a");
  prefs->SetInt("b", 20);
  // The last change to a key wins within a batch: b goes 2, 20, deleted. The delete must also
  // remove the 2 saved earlier, not just drop the pending 20.
  prefs->DeleteKey("b");
  // Deleting an unknown key is harmless and must not make the Save below fail.
  prefs->DeleteKey("never there");
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_EQ(prefs->GetInt("b", -1), -1);
  EXPECT_TRUE(Reopen()->HasKey("a"));
  ASSERT_TRUE(prefs->Save());
  {
    auto fresh = Reopen();
    EXPECT_FALSE(fresh->HasKey("a"));
    EXPECT_FALSE(fresh->HasKey("b"));
    EXPECT_EQ(fresh->GetInt("c"), 3);
  }

  // DeleteAll followed by sets in the same batch: only the new keys survive.
  prefs->SetInt("d", 4);
  // The order matters: this drops the saved c and the still pending d, while e, set afterwards,
  // stays. Until Save the file still holds c as 3.
  prefs->DeleteAll();
  prefs->SetInt("e", 5);
  EXPECT_FALSE(prefs->HasKey("c"));
  EXPECT_EQ(Reopen()->GetInt("c"), 3);
  ASSERT_TRUE(prefs->Save());
  auto fresh = Reopen();
  EXPECT_FALSE(fresh->HasKey("c"));
  EXPECT_FALSE(fresh->HasKey("d"));
  EXPECT_EQ(fresh->GetInt("e"), 5);
}

TEST_F(PrefsTest, FileThatIsNotADatabaseIsMovedAsideAndTheStoreStartsEmpty) {
  // One repeated byte cannot form the header that SQLite expects, so opening it as a database
  // fails.
  const std::string garbage(8192, '\x5a');
  const std::string staleWal = "a write-ahead log of the lost file";
  WriteBytes(File(), garbage);
  // A log left beside the new database would belong to a different file, so it has to move away
  // together with the file it came from.
  WriteBytes(File().string() + "-wal", staleWal);

  engine::LogCapture log;
  auto prefs = Prefs::Open(File());
  EXPECT_FALSE(prefs->HasKey("anything"));

  std::vector<std::filesystem::path> aside;
  for (auto& entry : std::filesystem::directory_iterator(dir_.path()))
    if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside.push_back(entry.path());
  // Directory order is unspecified. Sorting puts the database first, because its name is a prefix
  // of the name ending in "-wal".
  std::sort(aside.begin(), aside.end());
  // An ASSERT, since the lines below index both entries.
  ASSERT_EQ(aside.size(), 2u) << "the file and its WAL are kept together";
  EXPECT_EQ(ReadBytes(aside[0]), garbage);
  EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
  EXPECT_EQ(ReadBytes(aside[1]), staleWal);

  auto errors = log.Lines();
  ASSERT_EQ(log.Count(aside[0].string()), 1);
  for (auto& line : errors) {
    if (line.text.find(aside[0].string()) != std::string::npos) {
      EXPECT_EQ(line.level, engine::LogLevel::Error);
    }
  }

  // The new file is a working store.
  prefs->SetString("k", "v");
  ASSERT_TRUE(prefs->Save());
  EXPECT_EQ(Reopen()->GetString("k"), "v");
}

TEST_F(PrefsTest, EmptyFileBesideItsWriteAheadLogRecoversTheCommittedSaves) {
  // A store whose saves are all still in its WAL (never copied into the file), and then the
  // file emptied: what a crash on some file systems leaves.
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &writer), SQLITE_OK);
  // With automatic checkpoints off, the table and both rows stay in the log. The value column has
  // no declared type, so SQLite keeps 12 as an integer and the JSON as text, which the typed
  // getters rely on.
  ASSERT_EQ(sqlite3_exec(writer,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
                         "INSERT INTO prefs VALUES ('UserData.dolls', '[{\"uid\":\"a\"}]'), ('hearts', 12);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Must be read before sqlite3_close: closing the last connection copies the log into the
  // database and deletes it.
  const std::string wal = ReadBytes(File().string() + "-wal");
  sqlite3_close(writer);
  ASSERT_FALSE(wal.empty());
  // The shared-memory index must not survive to describe the old state. Closing may have deleted
  // it already, and remove does not treat a missing file as an error.
  std::filesystem::remove(File().string() + "-shm");
  WriteBytes(File(), "");
  WriteBytes(File().string() + "-wal", wal);

  engine::LogCapture log;
  auto prefs = Prefs::Open(File());
  EXPECT_EQ(prefs->GetString("UserData.dolls"), R"([{"uid":"a"}])");
  EXPECT_EQ(prefs->GetInt("hearts"), 12);
  EXPECT_TRUE(log.Contains("recovered 2 values"));
  // No Save was called here, so Open itself must have written the recovered values to the new
  // file.
  EXPECT_EQ(Reopen()->GetInt("hearts"), 12) << "the recovered values are stored again";

  // Both files are kept aside as they were found.
  std::vector<std::filesystem::path> aside;
  for (auto& entry : std::filesystem::directory_iterator(dir_.path()))
    if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside.push_back(entry.path());
  std::sort(aside.begin(), aside.end());
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(ReadBytes(aside[0]), "");
  EXPECT_EQ(ReadBytes(aside[1]), wal);
}

TEST_F(PrefsTest, StoreThatIsNotARegularFileIsRefusedWithoutWaiting) {
  // Opening a pipe for reading waits for a writer, and none exists here, so the file type has to
  // be checked before the content is touched.
  ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
  engine::LogCapture log;
  auto prefs = Prefs::Open(File());  // would block forever reading the pipe
  EXPECT_TRUE(log.Contains("is not a regular file"));
  // A refused store still works in memory; Save is what reports that nothing can be written.
  prefs->SetInt("hearts", 1);
  EXPECT_EQ(prefs->GetInt("hearts"), 1);
  EXPECT_FALSE(prefs->Save());
}

TEST_F(PrefsTest, SaveOnAFullDiskReportsTheDisk) {
  auto prefs = Prefs::Open(File());
  prefs->SetInt("hearts", 10);
  ASSERT_TRUE(prefs->Save());
  // A file size limit stands in for a full disk: the write-ahead log cannot grow.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // The soft limit alone is lowered, so it can be raised again without privileges. The log may
  // grow by 1024 bytes, far less than the 200000-byte value needs.
  small.rlim_cur = std::filesystem::file_size(File().string() + "-wal") + 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  prefs->SetString("UserData.dolls", std::string(200000, 'd'));
  engine::LogCapture log;
  const bool saved = prefs->Save();
  // The limit covers every file the process writes, so it is lifted before any check runs; the
  // result waits in saved.
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(log.Contains("disk")) << testing::PrintToString(log.Texts());
  // "not an error" is SQLite's text for success. It would appear if the message were fetched after
  // a later call had reset the error.
  EXPECT_FALSE(log.Contains("not an error"));
  EXPECT_TRUE(prefs->HasPendingChanges());
  // Nothing is set again: the changes kept from the failed Save are enough for this one.
  ASSERT_TRUE(prefs->Save());
  EXPECT_EQ(Reopen()->GetString("UserData.dolls").size(), 200000u);
}

TEST_F(PrefsTest, FailedSaveKeepsTheChangesPending) {
  auto prefs = Prefs::Open(File());
  prefs->SetInt("hearts", 10);
  ASSERT_TRUE(prefs->Save());

  // Another process holding the write lock (a second game instance) makes Save fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without having to write anything. A plain BEGIN
  // would leave the store free to save.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs->SetInt("hearts", 11);
  // Leaves a delete pending over the saved 10, so the failed Save has to keep deletes as well as
  // new values.
  prefs->DeleteKey("hearts");
  prefs->SetInt("gems", 3);
  {
    engine::LogCapture log;
    EXPECT_FALSE(prefs->Save());
    EXPECT_TRUE(log.Contains("Prefs: Save"));
  }
  EXPECT_TRUE(prefs->HasPendingChanges());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  ASSERT_TRUE(prefs->Save());
  auto fresh = Reopen();
  EXPECT_FALSE(fresh->HasKey("hearts"));
  EXPECT_EQ(fresh->GetInt("gems"), 3);
}

TEST_F(PrefsTest, StoreThatCannotBeOpenedKeepsValuesInMemoryAndFailsToSave) {
  // SQLite can create a database file but not its folder, so this open fails. The last check makes
  // sure that Open does not create the folder either.
  const auto path = dir_ / "missing-folder" / "prefs.sqlite";
  engine::LogCapture log;
  auto prefs = Prefs::Open(path);
  EXPECT_TRUE(log.Contains("Prefs: cannot open"));
  prefs->SetInt("x", 1);
  EXPECT_EQ(prefs->GetInt("x"), 1);
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(prefs->HasPendingChanges());
  EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST(PrefsMainTest, MainIsTheStoreSetByTheAppAndMemoryOnlyBefore) {
  // The main store is shared by the whole process, so it is cleared first to make the result
  // independent of earlier tests.
  Prefs::SetMain(nullptr);
  {
    engine::LogCapture log;
    Prefs::Main().SetInt("k", 1);
    // With no store set, Save succeeds although nothing is written, unlike a store whose file
    // could not be opened.
    EXPECT_TRUE(Prefs::Main().Save());
    EXPECT_EQ(Prefs::Main().GetInt("k"), 1);
    EXPECT_TRUE(Prefs::Main().FilePath().empty());
    EXPECT_EQ(log.Count("no store opened"), 1) << "warned once, not on every call";
  }
  ScratchDir dir;
  Prefs::SetMain(Prefs::Open(dir / std::string(Prefs::kFileName)));
  // Values set before the app provides a store are not carried over into it.
  EXPECT_FALSE(Prefs::Main().HasKey("k"));
  EXPECT_EQ(Prefs::Main().FilePath(), dir / "prefs.sqlite");
  // Clears the main store while its scratch folder still exists, and leaves none behind for later
  // tests.
  Prefs::SetMain(nullptr);
}

}  // namespace
