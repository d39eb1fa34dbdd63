/*
 * Checks how Event and Connection behave when listeners come and go, both between dispatches and
 * during one. The listeners append to `calls`, so comparing that list shows who ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

using namespace engine;

namespace {

std::string Tagged(const char* tag, int value) {
    std::string s = tag;
    s += std::to_string(value);
    return s;
}

TEST(EventTest, ConnectionsDisconnectWhenDestroyedMovedOrReset) {
    Event<int> changed;
    std::vector<std::string> calls;
    {
        Connection a = changed.Connect([&](int v) { calls.push_back(Tagged("a", v)); });
        Connection b = changed.Connect([&](int v) { calls.push_back(Tagged("b", v)); });
        changed.Invoke(1);
        // The move hands the listener over without disconnecting it, so after `b` is dropped
        // Invoke(2) still records "a2". Leaving the block destroys `moved`, and Invoke(3) reaches
        // nobody.
        Connection moved = std::move(a);
        EXPECT_FALSE(a.connected());
        EXPECT_TRUE(moved.connected());
        b.Disconnect();
        changed.Invoke(2);
    }
    changed.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(changed.listenerCount(), 0u);

    // A connection outliving its event is harmless.
    auto event = std::make_unique<Event<>>();
    Connection late = event->Connect([] {});
    event.reset();
    EXPECT_FALSE(late.connected());
}

TEST(EventTest, DispatchToleratesChangesMadeByListeners) {
    Event<> clicked;
    std::vector<std::string> calls;
    // Declared ahead of the lambdas, which capture them by reference and use them during dispatch.
    Connection first, second, added;
    first = clicked.Connect([&] {
        calls.push_back("first");
        second.Disconnect();  // not called in this dispatch any more
        if (!added.connected())
            added = clicked.Connect([&] { calls.push_back("added"); });  // first called next time
    });
    second = clicked.Connect([&] { calls.push_back("second"); });
    Connection self;
    self = clicked.Connect([&] {
        calls.push_back("self");
        self.Disconnect();
    });
    clicked.Invoke();
    // The first dispatch gives "first" and "self", the second "first" and "added".
    clicked.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first", "added"}));

    // Re-entrant dispatch, and an event destroyed by its own listener.
    auto owned = std::make_unique<Event<int>>();
    int depth = 0;
    Connection c = owned->Connect([&](int n) {
        ++depth;
        if (n > 0)
            owned->Invoke(n - 1);
        else
            owned.reset();
    });
    // The calls nest with n = 2, 1 and 0. The innermost destroys the event while the two outer
    // dispatches are still running, and both must then return without touching it.
    owned->Invoke(2);
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
