#include "base/ProcessWide.h"
#include "payroll/ServiceRecord.h"

#include <velquin/payroll/WorkersCompManager.h>

WorkersCompManager* WorkersCompManager::GetInstance() { return &standin::ProcessWide<WorkersCompManager>(); }

bool WorkersCompManager::IsAvailable() const {
    return IsFeatureIncluded(FSFeature::WorkersComp) &&
           standin::IsInForce(standin::CurrentSubscription().status);
}
