#include "engine/store/InMemoryStore.h"

#include <utility>

namespace engine {

// A key written with one type reads as the default with the other, as on the phone's store.
int InMemoryStore::GetInt(std::string_view key, int defaultValue) {
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return defaultValue;
    if (const int* value = std::get_if<int>(&it->second))
        return *value;
    return defaultValue;
}

std::string InMemoryStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return std::string(defaultValue);
    if (const std::string* value = std::get_if<std::string>(&it->second))
        return *value;
    return std::string(defaultValue);
}

void InMemoryStore::SetInt(std::string_view key, int value) {
    m_Values.insert_or_assign(std::string(key), value);
}

void InMemoryStore::SetString(std::string_view key, std::string_view value) {
    m_Values.insert_or_assign(std::string(key), std::string(value));
}

bool InMemoryStore::HasKey(std::string_view key) {
    return m_Values.find(key) != m_Values.end();
}

void InMemoryStore::DeleteAll() {
    m_Values.clear();
}

// No write here can fail, so every group of writes lands whole.
bool InMemoryStore::RunTransaction(std::string_view, const std::function<void()>& writes) {
    writes();
    return true;
}

void InMemoryStore::Put(std::string key, std::variant<int, std::string> value) {
    m_Values.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace engine
