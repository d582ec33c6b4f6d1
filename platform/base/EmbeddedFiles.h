#pragma once

#include <span>
#include <string_view>

namespace standin {

/// A file that the build compiled in, named by its path below platform/.
struct EmbeddedFile {
    std::string_view path;
    std::string_view content;
};

std::span<const EmbeddedFile> EmbeddedFiles();

/// Throws std::out_of_range for a file that the build did not embed.
std::string_view EmbeddedFileContent(std::string_view path);

}  // namespace standin
