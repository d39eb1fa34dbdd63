#include "engine/store/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/store/InMemoryStore.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

namespace fs = std::filesystem;

struct SqliteStore::Statements {
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement exists;
    SqliteStatement deleteAll;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
};

namespace {

// The value column has no declared type, so SQLite keeps each value exactly as bound: an integer stays an
// integer and a text that looks like a number stays a text.
constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr std::string_view kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
    "excluded.value";
constexpr std::string_view kExists = "SELECT 1 FROM settings WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM settings";
// IMMEDIATE takes the write lock at once, so that a transaction cannot fail halfway for want of it.
constexpr std::string_view kBegin = "BEGIN IMMEDIATE";
constexpr std::string_view kCommit = "COMMIT";
constexpr std::string_view kRollback = "ROLLBACK";
constexpr std::string_view kSelectAll = "SELECT key, value FROM settings";
constexpr std::string_view kFindTable =
    "SELECT type FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE";
constexpr std::string_view kColumns = "SELECT name, type, pk FROM pragma_table_info('settings')";

// The store is a few kilobytes, but by default the write-ahead log grows to a thousand pages (4 MB) over
// a long play and keeps that size. Here it is folded into the file every few dozen pages and cut back to
// 64 kB; a log left by a killed run is folded in and emptied when the store opens (see Setup).
constexpr std::string_view kJournalSizeLimit = "PRAGMA journal_size_limit = 65536";
constexpr std::string_view kAutoCheckpoint = "PRAGMA wal_autocheckpoint = 32";

// How long a write waits for another process that holds the file (a second copy of the game).
constexpr int kBusyTimeoutMs = 2000;

// Result codes that mean the file itself is bad, as opposed to the disk or the folder being unusable.
bool IsBadFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsReadOnly(int code) {
    return (code & 0xff) == SQLITE_READONLY;
}

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db) {
        const char* message = sqlite3_errmsg(db);
        if (message && text != message)
            text += std::string(": ") + message;
    }
    return text;
}

// Runs a statement that may return rows and gives back the first column of the first row as text.
int QueryText(sqlite3* db, std::string_view sql, std::string& firstValue) {
    SqliteStatement statement;
    int code = statement.Prepare(db, sql);
    if (code != SQLITE_OK)
        return code;
    code = statement.Step();
    if (code == SQLITE_ROW) {
        firstValue = statement.ColumnText(0);
        // Drain the rest so that the statement finishes cleanly.
        while ((code = statement.Step()) == SQLITE_ROW) {
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Runs a statement whose rows do not matter.
int Execute(sqlite3* db, std::string_view sql) {
    std::string ignored;
    return QueryText(db, sql, ignored);
}

// Steps a prepared statement that returns no rows and makes it ready again.
int StepOnce(SqliteStatement& statement) {
    const int code = statement.Step();
    statement.Reset();
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// True for a missing or empty file (a new store), for one that begins like a SQLite database, and for one
// that cannot be read here (SQLite then reports why, and the file is left where it is).
bool HasDatabaseHeader(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0)
        return true;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return true;
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == static_cast<std::streamsize>(sizeof header) &&
           std::string_view(header, sizeof header) == kMagic;
}

// The path as the file name of an SQLite URI: every byte but letters, digits, "/", "-", "_", "." and "~"
// percent-encoded.
std::string UriPath(const fs::path& file) {
    std::string uri;
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

}  // namespace

SqliteStore::SqliteStore(fs::path file)
    : m_File(std::move(file)), m_Statements(std::make_unique<Statements>()) {}

SqliteStore::~SqliteStore() {
    // Statements go before the connection, which then closes cleanly and folds the log into the file.
    m_Statements.reset();
    sqlite3_close(m_Db);
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path() && !fs::exists(file.parent_path(), ec)) {
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            LogWarning("Settings store: cannot create the folder " + file.parent_path().string() + ": " +
                       ec.message());
    }

    OpenStatus status = OpenStatus::Ok;
    std::string problem;
    std::unique_ptr<SqliteStore> store = TryOpen(file, status, problem);
    if (store && status == OpenStatus::ReadOnly) {
        LogError("Settings store " + file.string() + " can only be read (" + problem +
                 "); playing on with its values, changes will not be kept after this run");
        return store->CopyToMemory();
    }
    if (store)
        return store;

    if (status == OpenStatus::BadFile) {
        const fs::path aside = MoveAside(file);
        if (aside.empty()) {
            // Never write over a file we could not keep.
            LogError("Settings store " + file.string() + " is unreadable (" + problem +
                     ") and could not be moved aside; settings will not be kept after this run");
            return std::make_unique<InMemoryStore>();
        }
        LogError("Settings store " + file.string() + " is unreadable (" + problem + "); kept as " +
                 aside.string() + ", starting again from the defaults");
        store = TryOpen(file, status, problem);
        if (store)
            return store;
    }

    LogError("Settings store " + file.string() + " cannot be opened (" + problem +
             "); settings will not be kept after this run");
    return std::make_unique<InMemoryStore>();
}

std::unique_ptr<SqliteStore> SqliteStore::TryOpen(const fs::path& file, OpenStatus& status,
                                                  std::string& problem) {
    // SQLite would open the log beside a file that is not a database and delete it on closing; such a file
    // is set aside, log included, before SQLite sees it.
    if (!HasDatabaseHeader(file)) {
        problem = "not a database file";
        status = OpenStatus::BadFile;
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(file));
    const int code =
        sqlite3_open_v2(file.c_str(), &store->m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        problem = Describe(store->m_Db, code);
        status = IsBadFile(code) ? OpenStatus::BadFile : OpenStatus::CannotOpen;
        return nullptr;
    }
    sqlite3_extended_result_codes(store->m_Db, 1);
    sqlite3_busy_timeout(store->m_Db, kBusyTimeoutMs);
    status = store->Setup(problem);
    if (status != OpenStatus::Ok && status != OpenStatus::ReadOnly)
        return nullptr;
    return store;
}

SqliteStore::OpenStatus SqliteStore::Setup(std::string& problem) {
    auto fail = [&](int code) {
        problem = Describe(m_Db, code);
        // A file that cannot be written, in a folder that cannot be written, cannot even be checked.
        if (IsReadOnly(code))
            return OpenStatus::ReadOnly;
        return IsBadFile(code) ? OpenStatus::BadFile : OpenStatus::CannotOpen;
    };

    // A truncated or damaged file can open without complaint. The full check also finds rows out of key
    // order, which the quick one misses and which later writes would turn into duplicate keys; on a file
    // of a few pages it costs well under a millisecond (bench/StoreBench.cpp). It runs before anything is
    // written, so that a bad file is kept exactly as it was found.
    std::string check;
    int code = QueryText(m_Db, "PRAGMA integrity_check", check);
    if (code != SQLITE_OK)
        return fail(code);
    if (check != "ok") {
        problem = "integrity check failed: " + check;
        return OpenStatus::BadFile;
    }
    const OpenStatus shape = CheckShape(problem);
    if (shape != OpenStatus::Ok)
        return shape;

    // A file that SQLite opens read-only (no write permission, or a header that says so) would let every
    // later write fail; it is found here by asking for the write lock.
    code = Execute(m_Db, kBegin);
    if (code == SQLITE_OK)
        code = Execute(m_Db, kRollback);
    if (IsReadOnly(code) || sqlite3_db_readonly(m_Db, "main") == 1) {
        problem = code == SQLITE_OK ? "opened read-only" : Describe(m_Db, code);
        return OpenStatus::ReadOnly;
    }
    if (code != SQLITE_OK)
        return fail(code);

    std::string journalMode;
    code = QueryText(m_Db, "PRAGMA journal_mode = WAL", journalMode);
    if (code != SQLITE_OK)
        return fail(code);
    if (journalMode != "wal")
        LogWarning("Settings store: write-ahead log unavailable, journal mode is " + journalMode);
    for (std::string_view pragma :
         {std::string_view("PRAGMA synchronous = FULL"), kJournalSizeLimit, kAutoCheckpoint}) {
        code = Execute(m_Db, pragma);
        if (code != SQLITE_OK)
            return fail(code);
    }

    code = Execute(m_Db, kCreateTable);
    if (code != SQLITE_OK)
        return fail(code);
    // What a killed run left in the log goes into the file now. Another copy of the game reading the file
    // only delays this to a later checkpoint.
    code = sqlite3_wal_checkpoint_v2(m_Db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK && (code & 0xff) != SQLITE_BUSY)
        LogWarning("Settings store: cannot fold in the write-ahead log: " + Describe(m_Db, code));

    for (auto [statement, sql] :
         {std::pair{&m_Statements->select, kSelect}, std::pair{&m_Statements->upsert, kUpsert},
          std::pair{&m_Statements->exists, kExists}, std::pair{&m_Statements->deleteAll, kDeleteAll},
          std::pair{&m_Statements->begin, kBegin}, std::pair{&m_Statements->commit, kCommit},
          std::pair{&m_Statements->rollback, kRollback}}) {
        code = statement->Prepare(m_Db, sql);
        if (code != SQLITE_OK) {
            problem = "not a settings store: " + Describe(m_Db, code);
            return OpenStatus::BadFile;
        }
    }
    return OpenStatus::Ok;
}

SqliteStore::OpenStatus SqliteStore::CheckShape(std::string& problem) {
    std::string type;
    int code = QueryText(m_Db, kFindTable, type);
    if (code != SQLITE_OK) {
        problem = Describe(m_Db, code);
        return IsBadFile(code) ? OpenStatus::BadFile : OpenStatus::CannotOpen;
    }
    if (type.empty())
        return OpenStatus::Ok;  // a new file: the table is made below
    // Exactly our two columns: a text key that is the primary key, and a value of no declared type (any
    // declared type would change what is kept, and a foreign key type makes every write fail).
    std::vector<std::string> columns;
    SqliteStatement statement;
    code = statement.Prepare(m_Db, kColumns);
    while (code == SQLITE_OK && (code = statement.Step()) == SQLITE_ROW) {
        columns.push_back(statement.ColumnText(0) + " " + statement.ColumnText(1) + " " +
                          statement.ColumnText(2));
        code = SQLITE_OK;
    }
    if (code != SQLITE_DONE && code != SQLITE_OK) {
        problem = Describe(m_Db, code);
        return IsBadFile(code) ? OpenStatus::BadFile : OpenStatus::CannotOpen;
    }
    const std::vector<std::string> ours{"key TEXT 1", "value  0"};
    if (type != "table" || columns != ours) {
        std::string found;
        for (const std::string& column : columns)
            found += (found.empty() ? "" : ", ") + column;
        problem = "not a settings store: its settings " + type + " has the columns (" + found + ")";
        return OpenStatus::BadFile;
    }
    return OpenStatus::Ok;
}

std::unique_ptr<KeyValueStore> SqliteStore::CopyToMemory() {
    auto memory = std::make_unique<InMemoryStore>();
    // Closed after the statement (sqlite3_close_v2 waits for it).
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> immutable(nullptr, sqlite3_close_v2);
    SqliteStatement all;
    int code = all.Prepare(m_Db, kSelectAll);
    if (IsReadOnly(code)) {
        // In write-ahead-log mode SQLite reads through a shared-memory file beside the database; when the
        // folder cannot be written either, the file is read as one that nobody changes.
        sqlite3* db = nullptr;
        const std::string uri = "file:" + UriPath(m_File) + "?immutable=1";
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
            code = all.Prepare(db, kSelectAll);
        immutable.reset(db);
    }
    if (code != SQLITE_OK) {
        // A new file that can only be read has no table: nothing to copy.
        if ((code & 0xff) != SQLITE_ERROR)
            LogFailure("read", "every key", code);
        return memory;
    }
    while ((code = all.Step()) == SQLITE_ROW) {
        // The same rules as GetInt and GetString: values of any other kind read as the default anyway.
        if (all.ColumnType(1) == SQLITE_TEXT) {
            memory->Put(all.ColumnText(0), all.ColumnText(1));
        } else if (all.ColumnType(1) == SQLITE_INTEGER) {
            const std::int64_t value = all.ColumnInt64(1);
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                memory->Put(all.ColumnText(0), static_cast<int>(value));
        }
    }
    if (code != SQLITE_DONE)
        LogFailure("read", "every key", code);
    return memory;
}

fs::path SqliteStore::MoveAside(const fs::path& file) {
    std::error_code ec;
    const fs::path base = WithSuffix(file, ".corrupt-" + TimeStamp());
    fs::path aside = base;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n)
        aside = WithSuffix(base, fmt::format("-{}", n));
    fs::rename(file, aside, ec);
    if (ec)
        return {};
    // The journal files belong to the bad file: left in place, they would be replayed into the new one.
    for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
        const fs::path from = WithSuffix(file, journal);
        if (fs::exists(from, ec)) {
            fs::rename(from, WithSuffix(aside, journal), ec);
            if (ec)
                fs::remove(from, ec);
        }
    }
    return aside;
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) {
    SqliteStatement& select = m_Statements->select;
    int result = defaultValue;
    int code = select.BindText(1, key);
    if (code == SQLITE_OK)
        code = select.Step();
    if (code == SQLITE_ROW) {
        if (select.ColumnType(0) == SQLITE_INTEGER) {
            const std::int64_t value = select.ColumnInt64(0);
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                result = static_cast<int>(value);
        }
    } else if (code != SQLITE_DONE) {
        LogFailure("read", key, code);
    }
    select.Reset();
    return result;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) {
    SqliteStatement& select = m_Statements->select;
    std::string result(defaultValue);
    int code = select.BindText(1, key);
    if (code == SQLITE_OK)
        code = select.Step();
    if (code == SQLITE_ROW) {
        if (select.ColumnType(0) == SQLITE_TEXT)
            result = select.ColumnText(0);
    } else if (code != SQLITE_DONE) {
        LogFailure("read", key, code);
    }
    select.Reset();
    return result;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    SqliteStatement& upsert = m_Statements->upsert;
    int code = upsert.BindText(1, key);
    if (code == SQLITE_OK)
        code = upsert.BindInt64(2, value);
    if (code != SQLITE_OK) {
        WriteFailed("write", key, code);
        upsert.Reset();
        return;
    }
    CommitUpsert(key);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    SqliteStatement& upsert = m_Statements->upsert;
    int code = upsert.BindText(1, key);
    if (code == SQLITE_OK)
        code = upsert.BindText(2, value);
    if (code != SQLITE_OK) {
        WriteFailed("write", key, code);
        upsert.Reset();
        return;
    }
    CommitUpsert(key);
}

void SqliteStore::CommitUpsert(std::string_view key) {
    SqliteStatement& upsert = m_Statements->upsert;
    // Once a write of a transaction has failed, the rest of it would be rolled back anyway.
    if (!m_TransactionFailure.empty()) {
        upsert.Reset();
        return;
    }
    // Outside an explicit transaction, one statement is one committed transaction.
    const int code = upsert.Step();
    if (code != SQLITE_DONE)
        WriteFailed("write", key, code);
    upsert.Reset();
}

bool SqliteStore::RunTransaction(std::string_view what, const std::function<void()>& writes) {
    if (m_InTransaction) {
        writes();
        return m_TransactionFailure.empty();
    }
    int code = StepOnce(m_Statements->begin);
    if (code != SQLITE_OK) {
        LogError("Settings store " + m_File.string() + ": cannot write " + std::string(what) + ": " +
                 Describe(m_Db, code));
        return false;
    }
    m_InTransaction = true;
    m_TransactionFailure.clear();
    writes();
    m_InTransaction = false;

    std::string failure = std::move(m_TransactionFailure);
    m_TransactionFailure.clear();
    if (failure.empty()) {
        code = StepOnce(m_Statements->commit);
        if (code != SQLITE_OK)
            failure = "cannot commit: " + Describe(m_Db, code);
    }
    if (failure.empty())
        return true;
    // A failed commit may have ended the transaction already; otherwise nothing of it is kept.
    if (!sqlite3_get_autocommit(m_Db))
        StepOnce(m_Statements->rollback);
    LogError("Settings store " + m_File.string() + ": " + std::string(what) + " was not kept (" + failure +
             "); the store holds what it held before");
    return false;
}

bool SqliteStore::HasKey(std::string_view key) {
    SqliteStatement& exists = m_Statements->exists;
    int code = exists.BindText(1, key);
    if (code == SQLITE_OK)
        code = exists.Step();
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        LogFailure("read", key, code);
    exists.Reset();
    return code == SQLITE_ROW;
}

void SqliteStore::DeleteAll() {
    SqliteStatement& deleteAll = m_Statements->deleteAll;
    const int code = deleteAll.Step();
    if (code != SQLITE_DONE)
        WriteFailed("erase", "every key", code);
    deleteAll.Reset();
}

void SqliteStore::WriteFailed(std::string_view what, std::string_view key, int code) {
    if (m_InTransaction) {
        if (m_TransactionFailure.empty())
            m_TransactionFailure =
                "cannot " + std::string(what) + " " + std::string(key) + ": " + Describe(m_Db, code);
        return;
    }
    LogFailure(what, key, code);
}

void SqliteStore::LogFailure(std::string_view what, std::string_view key, int code) {
    LogError("Settings store " + m_File.string() + ": cannot " + std::string(what) + " " + std::string(key) +
             ": " + Describe(m_Db, code));
}

}  // namespace engine
