#include "payrollcenter/pc_RecentChecks.h"

#include <velquin/base/Clock.h>
#include <velquin/base/Strings.h>
#include <velquin/company/DLPEngine.h>

namespace {

constexpr std::int32_t kHistoryDays = 180;

void SelectNewestFirst(DQEWrapper& query, const CheckTable& checks) {
    query.SetTrans(checks.table);
    for (const DQE::FieldId field : {checks.transactionId, checks.viewType, checks.date, checks.targetId})
        query.SetSelect(field);
    query.SetSorting(checks.date, DQE::SortDir::Descending);
    Util::TString views;
    for (const TViewType view : checks.views)
        if (view != TVIEW_NONE) views += Util::FormatString(views.IsEmpty() ? "(%d" : ", %d", view);
    if (!views.IsEmpty()) query.SetStatement(checks.viewType, DQE::SelectOp::In, views + ")");
}

std::vector<CheckRef> Read(DQEWrapper& query) {
    std::vector<CheckRef> checks;
    if (query.DoQuery().Failed()) return checks;
    for (const DQE::IDBResultSetRow& row : query.Rows())
        if (row.GetTransPtrType(0) != 0)
            checks.push_back(
                {row.GetTransPtrType(0), row.GetTransPtrType(3), row.GetTViewType(1), row.GetDateType(2)});
    return checks;
}

}  // namespace

DateType32 HistoryStart() { return DateSub(GetSystemDate(), kHistoryDays); }

std::vector<CheckRef> ReadRecentChecks(const CheckTable& checks) {
    DQEWrapper query;
    SelectNewestFirst(query, checks);
    query.SetStatement(checks.date, DQE::SelectOp::AtLeast, HistoryStart());
    return Read(query);
}

std::vector<CheckRef> ReadEPaymentChecks() {
    DQEWrapper query;
    SelectNewestFirst(query, kLiabilityChecks);
    query.SetStatement(DQE::Header::kIsEPayment, DQE::SelectOp::Equal, std::int64_t{1});
    return Read(query);
}

bool UserMaySee(const CName& payee) {
    if (!DLPEngine::ISDLPApplicableForType(EdListTypeType::Name)) return true;
    const DLPEngine* engine = DLPEngine::getInstance();
    return !engine || !payee.IsValid() || engine->IsAccessAllowed(EdListTypeType::Name, payee.GetRecNum());
}
