#pragma once
// The settings store kept in a SQLite database file. Each write is its own committed transaction on a
// write-ahead log synced to disk (synchronous=FULL), so a value whose write has returned survives the
// process being killed at any moment and a power cut.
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
    // database (corrupt, truncated, something else) is logged, moved aside as "<file>.corrupt-<time>"
    // and replaced by a fresh one, so every key reads its default. When no file can be used at all the
    // error is logged and an in-memory store is returned: the game runs, but keeps nothing.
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

    const std::filesystem::path& File() const { return m_File; }

private:
    enum class OpenStatus { Ok, BadFile, CannotOpen };

    explicit SqliteStore(std::filesystem::path file);

    // Opens the file and checks it; `problem` says what went wrong otherwise.
    static std::unique_ptr<SqliteStore> TryOpen(const std::filesystem::path& file, OpenStatus& status,
                                                std::string& problem);
    OpenStatus Setup(std::string& problem);
    // Moves the file (and its journal files) out of the way; returns the new name, or empty on failure.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

    // Runs the bound upsert as one transaction.
    void CommitUpsert(std::string_view key);
    void LogFailure(std::string_view what, std::string_view key, int code);

    // The prepared statements, kept out of this header so that users never see SQLite.
    struct Statements;

    std::filesystem::path m_File;
    sqlite3* m_Db = nullptr;
    std::unique_ptr<Statements> m_Statements;
};

}  // namespace engine
