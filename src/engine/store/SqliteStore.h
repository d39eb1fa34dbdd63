#pragma once
// The settings store kept in a SQLite database file. Each write is its own committed transaction on a
// write-ahead log synced to disk (synchronous=FULL), so a value whose write has returned survives the
// process being killed at any moment and a power cut; RunTransaction groups writes that belong together.
// The log is kept small (see SqliteStore.cpp).
//
//   std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(prefFolder / "settings.db");
//
// A key holds either an integer or a text; reading it as the other type gives the default, as on the phone.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Services.h"

struct sqlite3;

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    // A ready store, never null. The folder is made if needed. A file that is not a readable settings
    // database (corrupt, truncated, failing the full integrity check, a foreign "settings" table) is
    // logged, moved aside as "<file>.corrupt-<time>" and replaced by a fresh one, so every key reads its
    // default. A file that can be read but not written gives an in-memory store holding its values, with
    // one error line. When no file can be used at all the error is logged and an empty in-memory store is
    // returned: the game runs, but keeps nothing.
    [[nodiscard]] static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    bool RunTransaction(std::string_view what, const std::function<void()>& writes) override;

    const std::filesystem::path& File() const { return m_File; }

private:
    enum class OpenStatus { Ok, BadFile, ReadOnly, CannotOpen };

    explicit SqliteStore(std::filesystem::path file);

    // Opens the file and checks it; `problem` says what went wrong otherwise.
    static std::unique_ptr<SqliteStore> TryOpen(const std::filesystem::path& file, OpenStatus& status,
                                                std::string& problem);
    OpenStatus Setup(std::string& problem);
    // The table must be ours: a foreign one of the same name would make every write fail.
    OpenStatus CheckShape(std::string& problem);
    // Every value of the file, for a file that can only be read.
    std::unique_ptr<KeyValueStore> CopyToMemory();
    // Moves the file (and its journal files) out of the way; returns the new name, or empty on failure.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

    // Runs the bound upsert: its own transaction, or part of the one in progress.
    void CommitUpsert(std::string_view key);
    // A failed write: logged at once, or kept for the one line of the transaction in progress.
    void WriteFailed(std::string_view what, std::string_view key, int code);
    void LogFailure(std::string_view what, std::string_view key, int code);

    // The prepared statements, kept out of this header so that users never see SQLite.
    struct Statements;

    std::filesystem::path m_File;
    sqlite3* m_Db = nullptr;
    std::unique_ptr<Statements> m_Statements;
    bool m_InTransaction = false;
    // The first write that failed in the transaction in progress; empty while all went well.
    std::string m_TransactionFailure;
};

}  // namespace engine
