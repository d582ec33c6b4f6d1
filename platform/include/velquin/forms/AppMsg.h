#pragma once

/// Work for later. Creating a message with `new` queues it: the host runs it once the current operation
/// has ended, and then deletes it. One that is destroyed before that leaves the queue.
class AppMsg {
public:
    virtual ~AppMsg();
    virtual void ProcessMsg() = 0;

protected:
    enum class Turn { Soon, InSequence };

    explicit AppMsg(Turn turn = Turn::Soon);
    /// A copy is a message of its own.
    AppMsg(const AppMsg& other) : AppMsg(other.m_turn) {}
    AppMsg& operator=(const AppMsg& /*other*/) { return *this; }

private:
    Turn m_turn;
};

/// A message that takes over the application for a while. It waits until no plain message is left, and
/// until the sequenced one before it has finished.
class SequencedAppMsg : public AppMsg {
protected:
    SequencedAppMsg() : AppMsg(Turn::InSequence) {}
};
