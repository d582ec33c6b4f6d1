#pragma once

#include <string>

/// A file of the project, by its path from the top.
std::string SourcePath(const std::string& relative);
/// The velhost of this build.
std::string VelhostPath();
/// The library that makes a program's writes fail when it is preloaded (tests/preload/WriteFaults.cpp).
std::string WriteFaultsPath();
