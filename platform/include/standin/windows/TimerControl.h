#pragma once

namespace standin {

/// The message loop's share: calls every timer that is due by the application's clock, once.
void FireDueTimers();

}  // namespace standin
