#pragma once

#include <functional>
#include <string_view>

namespace standin {

/// Sees each step of the embedded-SQL client before it runs: a statement's text, "COMMIT", or a cursor
/// operation such as "FETCH name". A step that it answers false for fails instead.
using EmbeddedSqlGate = std::function<bool(std::string_view step)>;

/// With an empty gate, every step runs.
void SetEmbeddedSqlGate(EmbeddedSqlGate gate);

}  // namespace standin
