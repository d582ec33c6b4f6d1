#include "base/ProcessWide.h"

#include <standin/forms/AppMessages.h>
#include <velquin/forms/AppMsg.h>

#include <deque>
#include <memory>

namespace {

struct Queues {
    std::deque<AppMsg*> soon;
    std::deque<AppMsg*> inSequence;
    const AppMsg* runningInSequence = nullptr;
};

Queues& TheQueues() { return standin::ProcessWide<Queues>(); }

std::unique_ptr<AppMsg> TakeFirst(std::deque<AppMsg*>& queue) {
    std::unique_ptr<AppMsg> message(queue.front());
    queue.pop_front();
    return message;
}

std::unique_ptr<AppMsg> TakeNext() {
    Queues& queues = TheQueues();
    if (!queues.soon.empty()) return TakeFirst(queues.soon);
    if (queues.inSequence.empty() || queues.runningInSequence) return nullptr;
    queues.runningInSequence = queues.inSequence.front();
    return TakeFirst(queues.inSequence);
}

}  // namespace

AppMsg::AppMsg(Turn turn) : m_turn(turn) {
    (turn == Turn::Soon ? TheQueues().soon : TheQueues().inSequence).push_back(this);
}

AppMsg::~AppMsg() {
    Queues& queues = TheQueues();
    std::erase(queues.soon, this);
    std::erase(queues.inSequence, this);
    if (queues.runningInSequence == this) queues.runningInSequence = nullptr;
}

void standin::ProcessAppMessages() {
    while (const auto message = TakeNext()) message->ProcessMsg();
}
