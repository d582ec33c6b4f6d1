/*
 * Reads a liability payment's filing status and reference from its e-file history, each looked up
 * separately, so that an event lacking one value does not hide an earlier event's, and the two may
 * come from different events.
 */
#include <standin/company/EFileHistory.h>
#include <velquin/company/CLiabilityCheck.h>

namespace {

/// The value of the latest event that has one.
Util::TString Latest(TransPtrType check, Util::TString standin::EFileEvent::* value) {
    Util::TString latest;
    for (const standin::EFileEvent& event : standin::EFileHistoryOf(check))
        if (!(event.*value).IsEmpty()) latest = event.*value;
    return latest;
}

}  // namespace

Util::TString CLiabilityCheck::GetEFPStatusKey() const {
    return Latest(Master().id, &standin::EFileEvent::status);
}

Util::TString CLiabilityCheck::GetReferenceText() const {
    return Latest(Master().id, &standin::EFileEvent::reference);
}
