/*
 * Makes a folder with a name of its own, reads and writes files in it, and deletes it at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "tamsel-XXXXXX") {
    // mkdtemp replaces the six X in m_path itself, which then holds the real name.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing from a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

bool TempFolder::Has(const std::string& name) const { return fs::exists(Path(name)); }

std::string TempFolder::Read(const std::string& name) const { return ReadFile(Path(name)); }

void TempFolder::Write(const std::string& name, const std::string& content) const {
    fs::create_directories(fs::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << content;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream content;
    // A file that cannot be opened gives an empty text.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}
