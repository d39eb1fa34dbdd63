#include "engine/FloatParse.h"

#include <gtest/gtest.h>

namespace {

struct FloatCase {
    const char* text;
    bool accepted;
    float value;
};

// Both readers agree on every case: the one the web build uses must not drift from from_chars.
TEST(FloatParseTest, ReadsWholeDecimalsOnlyWithBothReaders) {
    const FloatCase cases[] = {
        {"12", true, 12.0f}, {"-0.5", true, -0.5f}, {"1e3", true, 1000.0f}, {".25", true, 0.25f},
        {"", false, 0},      {" 1", false, 0},      {"1 ", false, 0},       {"+1", false, 0},
        {"1.5px", false, 0}, {"0x10", false, 0},    {"abc", false, 0},      {"1e999", false, 0},
    };
    for (const FloatCase& c : cases) {
        for (auto* parse : {&engine::ParseWholeFloat, &engine::ParseWholeFloatWithStrtof}) {
            float value = -7.0f;
            EXPECT_EQ(parse(c.text, value), c.accepted) << '"' << c.text << '"';
            EXPECT_FLOAT_EQ(value, c.accepted ? c.value : -7.0f) << '"' << c.text << '"';
        }
    }
}

}  // namespace
