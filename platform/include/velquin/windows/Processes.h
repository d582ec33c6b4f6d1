#pragma once

/// Starts a program with this process's environment, less what the host keeps from children, and its current
/// folder, and does not wait for it. False when it could not be started.
///
/// Blanks part the words of the command line, except between double quotes; the first word is the program's
/// path. No shell sees the line, and the program inherits no file but the three standard ones.
bool CreateProcessA(const char* commandLine);
