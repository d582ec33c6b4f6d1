#pragma once

#include <velquin/forms/Messages.h>

/// Whether this installation has shown the message before.
bool OneTimeMessageAsked(MessageId id);
/// Shows a numbered message of the application, and remembers that.
void OneTimeMessage(MessageId id);
