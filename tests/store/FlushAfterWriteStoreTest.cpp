#include "engine/store/FlushAfterWriteStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/InMemoryStore.h"

namespace {

// Every write is flushed once, after the store below holds it (the flush copies what is committed);
// reads never flush.
TEST(FlushAfterWriteStoreTest, FlushesEachWriteAfterItIsStoredAndNothingElse) {
    auto inner = std::make_unique<engine::InMemoryStore>();
    engine::InMemoryStore* below = inner.get();
    std::vector<std::string> seenAtFlush;
    engine::FlushAfterWriteStore store(std::move(inner), [&] {
        seenAtFlush.push_back(std::to_string(below->GetInt("n", -1)) + "/" + below->GetString("s", "-"));
    });

    store.SetInt("n", 3);
    store.SetString("s", "fr");
    EXPECT_EQ(store.GetInt("n", 0), 3);
    EXPECT_EQ(store.GetString("s", ""), "fr");
    EXPECT_TRUE(store.HasKey("n"));
    store.DeleteAll();
    // A transaction's writes: one flush, once they are all in.
    EXPECT_TRUE(store.RunTransaction("a test", [&] {
        store.SetInt("n", 5);
        store.RunTransaction("a nested one", [&] { store.SetString("s", "en"); });
    }));

    EXPECT_EQ(seenAtFlush, (std::vector<std::string>{"3/-", "3/fr", "-1/-", "5/en"}));
}

}  // namespace
