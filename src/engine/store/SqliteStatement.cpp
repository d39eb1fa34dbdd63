/*
 * Owns one SQLite statement handle and forwards to the C calls on it. The order of use is Prepare,
 * bind, Step while reading the current row's columns, then Reset before the next use.
 */
#include "engine/store/SqliteStatement.h"

#include <limits>
#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_Statement);
}

// The source is left null, so its destructor finalizes nothing and the handle keeps one owner.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_Statement(std::exchange(other.m_Statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_Statement);
        m_Statement = std::exchange(other.m_Statement, nullptr);
    }
    return *this;
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    // Frees any earlier statement, so one object can be prepared again; finalizing null does
    // nothing.
    sqlite3_finalize(m_Statement);
    m_Statement = nullptr;
    return sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_Statement, nullptr);
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // The length is passed as an int, and SQLite takes a negative one to mean text up to its
    // terminator.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return SQLITE_TOOBIG;
    // SQLite binds a null pointer as SQL NULL; an empty text must stay an empty text.
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text(m_Statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

int SqliteStatement::BindInt64(int index, std::int64_t value) {
    return sqlite3_bind_int64(m_Statement, index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(m_Statement);
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_Statement);
    // sqlite3_reset keeps the bindings, which would still point at the caller's text.
    sqlite3_clear_bindings(m_Statement);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(m_Statement, column);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(m_Statement, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // Fetched before the size, because this call may convert the value to UTF-8 and change its
    // byte count.
    const unsigned char* text = sqlite3_column_text(m_Statement, column);
    const int size = sqlite3_column_bytes(m_Statement, column);
    if (!text || size <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

}  // namespace engine
