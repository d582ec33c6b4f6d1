#pragma once

#include <string>

/// A file of the project, by its path from the top.
std::string SourcePath(const std::string& relative);
/// The velhost of this build.
std::string VelhostPath();
