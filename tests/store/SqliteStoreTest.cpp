#include "engine/store/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "StoreTestFolder.h"
#include "engine/store/InMemoryStore.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::SqliteStore;

class SqliteStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> Open() { return SqliteStore::Open(file); }

    // Runs SQL on the file directly, as another program (or damage) would.
    void RawExec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    StoreTestFolder folder;
    fs::path file = folder / "settings.db";
    ScopedLog scoped;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningWithTheirType) {
    {
        auto store = Open();
        ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
        store->SetInt("SettingGameLength", 240);
        store->SetInt("SettingGameLength", 300);  // overwrites
        store->SetInt("Lowest", INT_MIN);
        store->SetInt("Highest", INT_MAX);
        store->SetString("Language", "fr");
        store->SetString("TopGame_0", "");
        store->SetString("Number", "42");
        store->SetString("Accents", "Définition à décompresser");
        store->SetString("Nul", std::string("a\0b", 3));
        // Keys and values are data, never SQL.
        store->SetString("'; DROP TABLE settings; --", "x'y\"z");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("SettingGameLength", 180), 300);
    EXPECT_EQ(store->GetInt("Lowest", 0), INT_MIN);
    EXPECT_EQ(store->GetInt("Highest", 0), INT_MAX);
    EXPECT_EQ(store->GetString("Language", "system"), "fr");
    EXPECT_EQ(store->GetString("TopGame_0", "free"), "");
    EXPECT_TRUE(store->HasKey("TopGame_0"));
    EXPECT_EQ(store->GetString("Accents", ""), "Définition à décompresser");
    EXPECT_EQ(store->GetString("Nul", ""), std::string("a\0b", 3));
    EXPECT_EQ(store->GetString("'; DROP TABLE settings; --", ""), "x'y\"z");
    // A key read as the other type gives the default, whatever its value looks like.
    EXPECT_EQ(store->GetString("SettingGameLength", "none"), "none");
    EXPECT_EQ(store->GetInt("Number", -1), -1);
    EXPECT_EQ(store->GetInt("Language", 7), 7);
    EXPECT_EQ(store->GetInt("Absent", 5), 5);
    EXPECT_FALSE(store->HasKey("Absent"));
    // A later write of the other type replaces the value.
    store->SetString("SettingGameLength", "long");
    EXPECT_EQ(store->GetInt("SettingGameLength", 180), 180);
    EXPECT_EQ(store->GetString("SettingGameLength", ""), "long");
    EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SqliteStoreTest, EraseAllLeavesEveryKeyAtItsDefaultAfterReopening) {
    {
        auto store = Open();
        store->SetInt("TotalGamesPlayed", 12);
        store->SetString("TopGame_3", "record");
        store->DeleteAll();
        EXPECT_EQ(store->GetInt("TotalGamesPlayed", 0), 0);
        store->SetInt("SettingSound", 0);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("TotalGamesPlayed"));
    EXPECT_EQ(store->GetString("TopGame_3", ""), "");
    EXPECT_EQ(store->GetInt("SettingSound", 1), 0);
}

TEST_F(SqliteStoreTest, MakesMissingFoldersAndUsesTheWriteAheadLog) {
    file = folder / "a" / "b" / "settings.db";
    {
        auto store = Open();
        ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
        store->SetInt("SettingDictionary", 1);
    }
    ASSERT_TRUE(fs::exists(file));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Values put in the file by something else than this store read as the default of either type.
TEST_F(SqliteStoreTest, ForeignValuesReadAsTheDefault) {
    Open().reset();
    RawExec(
        "INSERT INTO settings VALUES ('Huge', 4294967296), ('Real', 2.5), ('Blob', x'0102'), ('Null', NULL)");
    auto store = Open();
    for (const char* key : {"Huge", "Real", "Blob", "Null"}) {
        EXPECT_EQ(store->GetInt(key, 9), 9) << key;
        EXPECT_EQ(store->GetString(key, "d"), "d") << key;
    }
}

// What a damaged or foreign file holds, made from a good store file.
struct BadFile {
    const char* name;
    std::string (*make)(const std::string& good);
};

const BadFile kBadFiles[] = {
    {"garbage", [](const std::string&) { return std::string(5000, '\x5a'); }},
    {"short garbage", [](const std::string&) { return std::string("not a database"); }},
    {"header then garbage",
     [](const std::string& good) { return good.substr(0, 100) + std::string(8000, '\xff'); }},
    {"cut after the header", [](const std::string& good) { return good.substr(0, 100); }},
    {"cut after the first page", [](const std::string& good) { return good.substr(0, 4096); }},
    {"cut in half", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"page zeroed",
     [](const std::string& good) { return good.substr(0, 4096) + std::string(good.size() - 4096, '\0'); }},
};

class SqliteStoreBadFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqliteStoreBadFileTest, IsKeptAsideAndTheDefaultsComeBack) {
    // A good store of several pages, closed so that everything is in the main file.
    {
        auto store = Open();
        for (int i = 0; i < 300; ++i)
            store->SetString("Key" + std::to_string(i), std::string(40, 'v'));
        store->SetInt("TotalGamesPlayed", 5);
    }
    ASSERT_FALSE(fs::exists(fs::path(file.string() + "-wal")));
    const std::string good = ReadBytes(file);
    ASSERT_GT(good.size(), 3u * 4096u);
    const std::string bad = GetParam().make(good);
    WriteBytes(file, bad);
    // A leftover log beside the bad file must not be replayed into the new one.
    WriteBytes(fs::path(file.string() + "-wal"), std::string(100, 'w'));

    auto store = Open();
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_EQ(store->GetInt("TotalGamesPlayed", 0), 0);
    EXPECT_FALSE(store->HasKey("Key0"));
    EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(scoped.log.Contains("is unreadable"));
    // The bad file is kept as it was; the new file did not take over the old log.
    const std::vector<std::string> aside =
        StoreTestFolder::FilesStartingWith(folder.path(), "settings.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadBytes(folder / aside[0]), bad);
    for (std::size_t i = 1; i < aside.size(); ++i)
        EXPECT_TRUE(aside[i] == aside[0] + "-wal" || aside[i] == aside[0] + "-shm") << aside[i];
    EXPECT_TRUE(scoped.log.Contains(aside[0]));

    // The fresh file works and keeps what is written to it.
    store->SetInt("TotalGamesPlayed", 1);
    store.reset();
    EXPECT_EQ(Open()->GetInt("TotalGamesPlayed", 0), 1);
    EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, SqliteStoreBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(SqliteStoreTest, ADatabaseOfAnotherShapeIsKeptAside) {
    RawExec("CREATE TABLE settings (name TEXT, amount INTEGER); INSERT INTO settings VALUES ('x', 1)");
    auto store = Open();
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    store->SetInt("SettingSound", 0);
    EXPECT_EQ(store->GetInt("SettingSound", 1), 0);
    EXPECT_EQ(StoreTestFolder::FilesStartingWith(folder.path(), "settings.db.corrupt-").size(), 1u);
}

TEST_F(SqliteStoreTest, TwoBadFilesInOneSecondAreBothKept) {
    WriteBytes(file, "first bad file");
    Open().reset();
    WriteBytes(file, "second bad file");
    Open().reset();
    const std::vector<std::string> aside =
        StoreTestFolder::FilesStartingWith(folder.path(), "settings.db.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(folder / aside[0]), ReadBytes(folder / aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedGivesAStoreInMemory) {
    // A folder where the file should be: nothing can be opened, and nothing is moved or removed.
    fs::create_directories(file / "inside");
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_NE(dynamic_cast<engine::InMemoryStore*>(store.get()), nullptr);
    EXPECT_TRUE(scoped.log.Contains("cannot be opened"));
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    store->SetInt("SettingGameLength", 60);
    EXPECT_EQ(store->GetInt("SettingGameLength", 180), 60);
}

}  // namespace

namespace {

// A store of this game's own in which one byte of the key "TotalGamesPlayed" was changed in place to
// "AotalGamesPlayed" (tests/fixtures/store/damaged-key.db): every page is sound, so the quick check passes,
// but the rows are out of key order, and writing to it would make duplicate keys.
TEST_F(SqliteStoreTest, AKeyChangedInPlaceFailsTheCheckAndIsKeptAside) {
    const std::string damaged = ReadBytes(fs::path(VORKAL_TEST_FIXTURES) / "store" / "damaged-key.db");
    ASSERT_EQ(damaged.size(), 8192u);
    WriteBytes(file, damaged);
    auto store = Open();
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_TRUE(scoped.log.Contains("integrity check failed"));
    EXPECT_EQ(store->GetInt("TotalGamesPlayed", 0), 0);
    EXPECT_FALSE(store->HasKey("TopGame_0"));
    const std::vector<std::string> aside =
        StoreTestFolder::FilesStartingWith(folder.path(), "settings.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(folder / aside[0]), damaged);
}

// A file SQLite can only read: its values are played with in memory, one error line says so, and the file
// is left exactly as it was.
struct ReadOnlyCase {
    const char* name;
    // Makes the closed store at `file` read-only; false when this cannot be shown here.
    bool (*make)(const fs::path& file);
    // Opens it as an ordinary user, for whom permissions count, when the tests run as the superuser.
    bool asOrdinaryUser = false;
};

const ReadOnlyCase kReadOnlyCases[] = {
    {"header_write_version",
     [](const fs::path& file) {
         // Byte 18 is the file format needed to write; a version from the future can only be read.
         std::string bytes = ReadBytes(file);
         bytes[18] = 3;
         WriteBytes(file, bytes);
         return true;
     }},
    {"no_write_permission",
     [](const fs::path& file) {
         // The superuser writes whatever the permissions say: it opens the file as "nobody" (see below).
         fs::permissions(file.parent_path(), fs::perms::owner_all | fs::perms::group_read |
                                                 fs::perms::group_exec | fs::perms::others_read |
                                                 fs::perms::others_exec);
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return true;
     },
     true},
    {"no_write_permission_in_an_open_folder",
     [](const fs::path& file) {
         fs::permissions(file.parent_path(), fs::perms::all);
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return true;
     },
     true},
};

// Runs `open` as the user "nobody" when this process is the superuser, so that permissions count.
template <typename F>
auto AsOrdinaryUser(F open) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root && seteuid(kNobody) != 0)
        ADD_FAILURE() << "cannot act as nobody";
    auto result = open();
    if (root && seteuid(0) != 0)
        ADD_FAILURE() << "cannot become the superuser again";
    return result;
}

class SqliteStoreReadOnlyTest : public SqliteStoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(SqliteStoreReadOnlyTest, PlaysOnWithTheValuesReadKeptInMemory) {
    {
        auto store = Open();
        store->SetInt("TotalGamesPlayed", 5);
        store->SetString("TopGame_0", "record");
    }
    if (!GetParam().make(file))
        GTEST_SKIP() << "cannot make a read-only file here";
    const std::string before = ReadBytes(file);
    scoped.log.lines.clear();

    auto store = GetParam().asOrdinaryUser ? AsOrdinaryUser([&] { return Open(); }) : Open();
    ASSERT_NE(dynamic_cast<engine::InMemoryStore*>(store.get()), nullptr);
    EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 1u) << scoped.log.lines.front().text;
    EXPECT_TRUE(scoped.log.Contains("can only be read")) << scoped.log.lines.front().text;
    EXPECT_EQ(store->GetInt("TotalGamesPlayed", 0), 5);
    EXPECT_EQ(store->GetString("TopGame_0", ""), "record");
    // The game plays on: the totals move, without another error line.
    EXPECT_TRUE(store->RunTransaction("the game's result", [&] { store->SetInt("TotalGamesPlayed", 6); }));
    EXPECT_EQ(store->GetInt("TotalGamesPlayed", 0), 6);
    EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 1u);
    store.reset();
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(StoreTestFolder::FilesStartingWith(folder.path(), "settings.db.corrupt").empty());
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreReadOnlyTest, ::testing::ValuesIn(kReadOnlyCases),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

// Another program's "settings" that would take our statements but fail (or change) every write.
class SqliteStoreForeignTableTest : public SqliteStoreTest,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(SqliteStoreForeignTableTest, IsKeptAsideAndAFreshStoreKeepsWrites) {
    RawExec(GetParam());
    const std::string foreign = ReadBytes(file);
    auto store = Open();
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_TRUE(scoped.log.Contains("not a settings store"));
    const std::vector<std::string> aside =
        StoreTestFolder::FilesStartingWith(folder.path(), "settings.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(folder / aside[0]), foreign);
    store->SetInt("TotalGamesPlayed", 1);
    store->SetString("TopGame_0", "12");
    store.reset();
    auto again = Open();
    EXPECT_EQ(again->GetInt("TotalGamesPlayed", 0), 1);
    EXPECT_EQ(again->GetString("TopGame_0", ""), "12");
    EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, SqliteStoreForeignTableTest,
    ::testing::Values(
        "CREATE TABLE settings (key INTEGER PRIMARY KEY, value TEXT)",
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER) WITHOUT ROWID",
        "CREATE TABLE settings (key TEXT, value)",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value, extra NOT NULL)",
        "CREATE TABLE t (key TEXT PRIMARY KEY, value); CREATE VIEW settings AS SELECT * FROM t"));

TEST_F(SqliteStoreTest, ATransactionKeepsAllItsWritesAndJoinsAnOuterOne) {
    auto store = Open();
    const bool kept = store->RunTransaction("the game's result", [&] {
        store->SetInt("TotalGamesPlayed", 1);
        EXPECT_EQ(store->GetInt("TotalGamesPlayed", 0), 1);
        EXPECT_TRUE(store->RunTransaction("inner", [&] { store->SetString("TopGame_0", "record"); }));
    });
    EXPECT_TRUE(kept);
    store.reset();
    auto again = Open();
    EXPECT_EQ(again->GetInt("TotalGamesPlayed", 0), 1);
    EXPECT_EQ(again->GetString("TopGame_0", ""), "record");
    EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 0u);
}

// The log is folded into the file every few dozen pages and cut back, instead of growing to megabytes.
TEST_F(SqliteStoreTest, TheWriteAheadLogStaysSmallOverALongPlay) {
    auto store = Open();
    const fs::path wal = file.string() + "-wal";
    std::uintmax_t largest = 0;
    for (int i = 0; i < 1200; ++i) {
        store->SetInt("TotalGamesPlayed", i);
        store->SetString("TopGame_" + std::to_string(i % 10), std::string(60, 'r'));
        if (i % 100 == 0)
            largest = std::max(largest, fs::file_size(wal));
    }
    EXPECT_LT(largest, 256u * 1024u);
}

}  // namespace
