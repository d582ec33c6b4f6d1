#include "support/ProjectPaths.h"

std::string SourcePath(const std::string& relative) { return TAMSEL_SOURCE_DIR "/" + relative; }

std::string VelhostPath() { return TAMSEL_BINARY_DIR "/velhost"; }
