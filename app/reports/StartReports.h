#pragma once

namespace velhost {

/// Introduces the library's reports to the report engine.
void StartReports();

}  // namespace velhost
