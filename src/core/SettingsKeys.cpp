/*
 * Reads and writes the settings through the engine's key-value store, looked up afresh on each
 * call. Without a store, reads give their defaults and single writes do nothing. Only integer keys
 * are checked against a range; text, dictionary and top-game values come back as the store gives
 * them.
 */
#include "core/SettingsKeys.h"

#include <fmt/format.h>

#include "engine/platform/Services.h"

namespace settings {

namespace {
engine::KeyValueStore* Store() {
    return engine::GetServices().store;
}
}  // namespace

std::string TopGameKey(int slot) {
    return "TopGame_" + std::to_string(slot);
}

int Read(const IntKey& key) {
    engine::KeyValueStore* store = Store();
    const int value = store ? store->GetInt(key.name, key.defaultValue) : key.defaultValue;
    // Both bounds are inclusive. A stored game length of 30 is below 60, so it is logged and read
    // as 180; the store keeps the 30, so later reads warn again until a valid value is written.
    if (value >= key.minValue && value <= key.maxValue)
        return value;
    engine::LogWarning(fmt::format("Settings store: {} holds {}, outside {} to {}; using {}", key.name, value,
                                   key.minValue, key.maxValue, key.defaultValue));
    return key.defaultValue;
}

void Write(const IntKey& key, int value) {
    if (engine::KeyValueStore* store = Store())
        store->SetInt(key.name, value);
}

std::string Read(const TextKey& key) {
    engine::KeyValueStore* store = Store();
    return store ? store->GetString(key.name, key.defaultValue) : std::string(key.defaultValue);
}

void Write(const TextKey& key, std::string_view value) {
    if (engine::KeyValueStore* store = Store())
        store->SetString(key.name, value);
}

int ReadDictionary(int dictionaryInForce) {
    engine::KeyValueStore* store = Store();
    return store ? store->GetInt(kDictionaryKey, dictionaryInForce) : dictionaryInForce;
}

void WriteDictionary(int dictionary) {
    if (engine::KeyValueStore* store = Store())
        store->SetInt(kDictionaryKey, dictionary);
}

std::string ReadTopGame(int slot) {
    engine::KeyValueStore* store = Store();
    return store ? store->GetString(TopGameKey(slot), kTopGameDefault) : std::string(kTopGameDefault);
}

void WriteTopGame(int slot, std::string_view record) {
    if (engine::KeyValueStore* store = Store())
        store->SetString(TopGameKey(slot), record);
}

void EraseAll() {
    if (engine::KeyValueStore* store = Store())
        store->DeleteAll();
}

bool WriteTogether(std::string_view what, const std::function<void()>& writes) {
    engine::KeyValueStore* store = Store();
    if (!store) {
        // With no store the callback still runs, so anything else it does takes place, while its
        // writes through these helpers are dropped.
        writes();
        return true;
    }
    return store->RunTransaction(what, writes);
}

}  // namespace settings
