#!/usr/bin/env bash
# Fails when the library's table of exports lacks what a host calls it by, or holds one of its insides.
#   exports.sh LIBRARY
set -euo pipefail
exports=$(nm -D --defined-only "$1" | cut -d' ' -f3-)
demangled=$(c++filt <<<"$exports")
failed=0

# The host finds the command factory by this name alone.
if ! grep -qx GetVelCommandFactory <<<"$exports"; then
    echo "GetVelCommandFactory is not exported undecorated"
    failed=1
fi

# A few of the exports by which a host reaches each subsystem.
while read -r wanted; do
    if ! grep -qF -- "$wanted" <<<"$demangled"; then
        echo "not exported: $wanted"
        failed=1
    fi
done <<'WANTED'
VelPUInitModule()
RegisterStdReports()
DoLiabDatesEngineTest()
BlobStorageTest(int)
LaunchPayrollDataSyncTool()
PayrollDataSync::PayrollDataSyncForm::DisplayPayDataSync()
PaymentScheduleFactory::Create(LiabilityPayment::PaymentScheduleType)
vtable for FilingsAndPaymentsModel
vtable for CDashPayLiabScheduler
CDashPayFormsHistory::EFilingSubFormProc(
CDashPayLiabHistory::EPaymentsSubFormProc(
SchedLiabListCtrl::SchedLiabSubFormProc(
PaySchedulesListCtrl::PayDatesListSubFormProc(
PayrollCenter::PayrollCenterInitMod::OnNotify(
PayFormsListCtrl::ForwardFormsListMessage(
PayHistoryListCtrl::UpdateMenuItems(
IAgencyAdapter::GetIsValid() const
FileAndPayComFacade::m_instance
WANTED

# The insides of each subsystem, and anything of the stand-in.
while read -r unwanted; do
    if leaked=$(grep -E -- "$unwanted" <<<"$demangled"); then
        echo "exported, but the library's own: $(head -1 <<<"$leaked")"
        failed=1
    fi
done <<'UNWANTED'
PSDUICommand
FileAndPay::(AdapterForm|WriteLock|In|Out|Whole|LogFailedCall|CreateObject)\b
FileAndPayComFacade::Adapters
FilingsAndPaymentsModel::LiabilityTxList|^(GetPayrollToday|IsFormFiledElectronically|FollowsPreferredSchedule)\(
\b(Fed|Custom)[A-Za-z]*PaymentSchedule\b|PaymentScheduleConfigData
CSubscriptionStatus::(SystemTimeChanged|CFilePreOpenAndCloseNotifyHandler)|DDStatus(Info|Changed)
DDM::(PayrollReportTemplate|WorkersComp[A-Za-z]*Report|SchedLiabDetailReport|EmployeePayDatesListing)
PayrollDataSync::(DSSubForm|DSInfoSubForm|DSDamagedTxnSubForm|CDamagedTxnList|SqlRun)
standin::|SQLite
UNWANTED
exit "$failed"
