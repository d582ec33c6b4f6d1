/*
 * Joins paths at compile time from folders that the build defines as string literals.
 */
#include "support/ProjectPaths.h"

std::string SourcePath(const std::string& relative) { return TAMSEL_SOURCE_DIR "/" + relative; }

std::string VelhostPath() { return TAMSEL_BINARY_DIR "/velhost"; }

std::string WriteFaultsPath() { return TAMSEL_BINARY_DIR "/libwrite_faults.so"; }
