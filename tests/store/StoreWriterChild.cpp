// Writes settings as fast as it can until it is killed, reporting each write on stdout once the store has
// returned from it. The kill test runs this, kills it at a random moment and checks that every reported
// write is in the file.
//
//   vorkal_store_writer FILE COUNT
//
// For i from 0: writes "Item_<i>" = "value-<i>", then "Counter" = i, then prints "<i>\n".

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Services.h"
#include "engine/store/SqliteStore.h"

namespace {

class StderrLog final : public engine::Log {
public:
    void Write(engine::LogLevel, std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

// One write call per line, so that a line on the pipe is either whole or absent.
bool Report(const std::string& line) {
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = write(STDOUT_FILENO, data, left);
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE COUNT\n", argv[0]);
        return 64;
    }
    StderrLog log;
    engine::Services services;
    services.log = &log;
    engine::SetServices(services);

    std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(argv[1]);
    if (!dynamic_cast<engine::SqliteStore*>(store.get())) {
        std::fprintf(stderr, "the store fell back to memory\n");
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        store->SetString("Item_" + n, "value-" + n);
        store->SetInt("Counter", static_cast<int>(i));
        if (!Report(n + "\n"))
            return 3;
    }
    return 0;
}
