#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/platform/Services.h"

namespace engine {

// The settings store for unit tests and scripted runs that ask for no file.
class InMemoryStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    bool RunTransaction(std::string_view what, const std::function<void()>& writes) override;

    // Every key and its value, for a store that takes over from another one.
    void Put(std::string key, std::variant<int, std::string> value);

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> m_Values;
};

}  // namespace engine
