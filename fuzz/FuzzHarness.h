#pragma once
// The headless services every fuzz target runs on, with resources held in memory so that each input can
// stand in for the files it fuzzes. Made once per process: libFuzzer calls the target many times.

#include <memory>

#include "../tests/words/MapResources.h"
#include "engine/headless/HeadlessServices.h"

struct FuzzHarness {
    engine::HeadlessServices services;
    MapResources* resources = nullptr;
    FuzzHarness() {
        auto owned = std::make_unique<MapResources>();
        resources = owned.get();
        services.UseResources(std::move(owned));
        services.Install();
    }
};

inline FuzzHarness& GetHarness() {
    static FuzzHarness harness;
    return harness;
}
