/*
 * Forwards each call to the wrapped store and runs the flush callback after writes made outside a
 * transaction. RunTransaction raises a depth counter while the writes run, so setters called from
 * inside them hold back their flush, and the outermost transaction flushes once if it was kept.
 */
#include "engine/store/FlushAfterWriteStore.h"

#include <utility>

namespace engine {

FlushAfterWriteStore::FlushAfterWriteStore(std::unique_ptr<KeyValueStore> store, std::function<void()> flush)
    : m_Store(std::move(store)), m_Flush(std::move(flush)) {}

int FlushAfterWriteStore::GetInt(std::string_view key, int defaultValue) {
    return m_Store->GetInt(key, defaultValue);
}

std::string FlushAfterWriteStore::GetString(std::string_view key, std::string_view defaultValue) {
    return m_Store->GetString(key, defaultValue);
}

void FlushAfterWriteStore::SetInt(std::string_view key, int value) {
    m_Store->SetInt(key, value);
    FlushUnlessInTransaction();
}

void FlushAfterWriteStore::SetString(std::string_view key, std::string_view value) {
    m_Store->SetString(key, value);
    FlushUnlessInTransaction();
}

bool FlushAfterWriteStore::HasKey(std::string_view key) {
    return m_Store->HasKey(key);
}

void FlushAfterWriteStore::DeleteAll() {
    m_Store->DeleteAll();
    FlushUnlessInTransaction();
}

bool FlushAfterWriteStore::RunTransaction(std::string_view what, const std::function<void()>& writes) {
    // A depth rather than a flag lets transactions nest: an inner one ends with the depth back at
    // 1, so the flush waits for the outer one.
    ++m_TransactionDepth;
    const bool kept = m_Store->RunTransaction(what, writes);
    --m_TransactionDepth;
    if (kept)
        FlushUnlessInTransaction();
    return kept;
}

void FlushAfterWriteStore::FlushUnlessInTransaction() {
    // Inside a transaction nothing is committed yet; the transaction's end flushes it all at once.
    if (m_TransactionDepth == 0)
        m_Flush();
}

}  // namespace engine
