#pragma once
// A settings store that calls `flush` after every write it passes on, once that write is committed (a
// transaction's writes once the transaction is over, with one call): the browser build copies its in-memory
// file system to the page's persistent storage there, so that closing the page never loses a setting or a
// record.

#include <functional>
#include <memory>

#include "engine/platform/Services.h"

namespace engine {

class FlushAfterWriteStore final : public KeyValueStore {
public:
    FlushAfterWriteStore(std::unique_ptr<KeyValueStore> store, std::function<void()> flush);

    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    bool RunTransaction(std::string_view what, const std::function<void()>& writes) override;

private:
    void FlushUnlessInTransaction();

    std::unique_ptr<KeyValueStore> m_Store;
    std::function<void()> m_Flush;
    int m_TransactionDepth = 0;
};

}  // namespace engine
