#pragma once
// One prepared SQLite statement, finalized when dropped. Values are only ever bound as parameters, never
// pasted into the SQL text.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Compiles `sql` on `db`; returns the SQLite result code (SQLITE_OK on success).
    int Prepare(sqlite3* db, std::string_view sql);
    bool IsPrepared() const { return m_Statement != nullptr; }

    // Binds parameter `index` (from 1). A text is copied by SQLite only if it needs to keep it; callers
    // step and reset before the bound text goes away.
    int BindText(int index, std::string_view text);
    int BindInt64(int index, std::int64_t value);

    // Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Makes the statement ready for the next use and drops its bound values.
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* m_Statement = nullptr;
};

}  // namespace engine
