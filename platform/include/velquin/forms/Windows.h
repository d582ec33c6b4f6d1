#pragma once

#include <velquin/forms/FormEvent.h>

// The application's open windows, as a whole.

/// Lets the windows that are closing finish. The form manager here closes a window at once, so none is ever
/// left closing.
void WaitForWindowsToClose();
/// The newest window that is open, or null.
FormWinTag* WMFrontChildWindow();
/// Closes every open window, each once the event in hand has been answered. False when one refuses.
bool CloseAllWindows();
