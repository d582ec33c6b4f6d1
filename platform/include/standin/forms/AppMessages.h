#pragma once

namespace standin {

/// A turn of the host's message loop: runs the queued messages, and those that they queue.
void ProcessAppMessages();

}  // namespace standin
