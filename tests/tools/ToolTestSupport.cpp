/*
 * Gives the tests a backtracking word search over the 16 letters, which takes only the neighbour
 * masks from the builder, and a temporary folder that lives as long as its object.
 */
#include "ToolTestSupport.h"

#include <unistd.h>

#include <cstdint>

#include "Board.h"

namespace tooltest {

namespace {

// The caller must already have set the bit of cell in used.
bool TraceFrom(const std::string& letters, const std::string& word, int cell, std::size_t at,
               std::uint32_t used) {
    if (letters[static_cast<std::size_t>(cell)] != word[at]) {
        return false;
    }
    if (at + 1 == word.size()) {
        return true;
    }
    // Clears the lowest set bit each round. Since used is passed by value, backtracking has
    // nothing to undo.
    for (std::uint32_t next = datatool::NeighbourMask(cell) & ~used; next; next &= next - 1) {
        const int to = __builtin_ctz(next);
        if (TraceFrom(letters, word, to, at + 1, used | (1u << to))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Traceable(const std::string& letters, const std::string& word) {
    if (letters.size() != 16 || word.empty()) {
        return false;
    }
    for (int cell = 0; cell < 16; ++cell) {
        if (TraceFrom(letters, word, cell, 0, 1u << cell)) {
            return true;
        }
    }
    return false;
}

ScratchFolder::ScratchFolder(const std::string& name)
    : m_Path(std::filesystem::temp_directory_path() /
             ("vorkal-tools-" + name + "-" + std::to_string(static_cast<long>(getpid())))) {
    // A run that ended early may have left a folder under the same process id.
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

ScratchFolder::~ScratchFolder() {
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace tooltest
