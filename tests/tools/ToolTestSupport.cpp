#include "ToolTestSupport.h"

#include <unistd.h>

namespace tooltest {

ScratchFolder::ScratchFolder(const std::string& name)
    : m_Path(std::filesystem::temp_directory_path() /
             ("vorkal-tools-" + name + "-" + std::to_string(static_cast<long>(getpid())))) {
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace tooltest
