#pragma once

/// Whether an update of the file-and-pay component has arrived and waits to be installed.
bool HasNewFilePayUpdate();
/// Installs it.
void DoFilePayUpdate();
