#pragma once
// Splitting a large text into lines fast: the word list is one buffer, and its entries are known by the
// position where each starts. Blocks of 64 bytes are tested at once (SSE2 where the target has it, eight
// bytes at a time otherwise), so the cost is a small part of reading the text.

#include <cstdint>
#include <string_view>
#include <vector>

#include "words/UninitializedVector.h"

// Appends to `starts` the position just after every line feed of `text`, in order (positions are 32-bit:
// the caller keeps texts below 4 GB).
void AppendLineStarts(std::string_view text, UninitializedVector<std::uint32_t>& starts);

// The same, with the portable eight-bytes-at-a-time block test (what targets without SSE2 use); kept
// callable so tests can check it on any machine.
void AppendLineStartsPortable(std::string_view text, UninitializedVector<std::uint32_t>& starts);
