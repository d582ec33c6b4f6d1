// The smallest host of the payroll library. It asks the liability dates engine when a deposit falls due,
// and lists what a company owes of its scheduled payroll liabilities.
//
//     owed COMPANY_FILE [YYYY-MM-DD]
//
// `velhost new` makes a company file. The day, when given, is the one that the host's clock shows.

#include <tamsel/fileandpay.h>
#include <tamsel/liabilities.h>

#include <standin/base/ClockControl.h>
#include <standin/company/CompanyFile.h>
#include <standin/component/RulesComponent.h>
#include <velquin/base/Clock.h>
#include <velquin/base/CodePage.h>

#include <cstdio>
#include <optional>

namespace {

Util::TString Text(DateType32 date) { return DateToString(date, YearFormat::Long); }
/// The library's text is Windows-1252; the terminal's is UTF-8.
std::string Utf8(const Util::TString& text) { return Util::AnsiToUtf8(text.View()); }

/// The dates engine needs no company: a schedule and a day are enough.
void ShowDepositDue(DateType32 payday) {
    PaymentScheduleFactory factory;
    PaymentSchedule* schedule = factory.Create(LiabilityPayment::PaymentScheduleType::FedSemiWeekly);
    schedule->Calculate(payday, 0, NullDate());
    std::printf("Federal tax withheld on a payday of %s, deposited semi-weekly,\n", Text(payday).c_str());
    std::printf("accrues from %s to %s and is due on %s.\n\n", Text(schedule->GetAccrualStart()).c_str(),
                Text(schedule->GetAccrualEnd()).c_str(), Text(schedule->GetPaymentDue()).c_str());
}

/// The model reads the company's payroll lines, and asks the file-and-pay rules for each one's due date.
bool ListOwed(DateType32 today) {
    FilingsAndPaymentsModel model;
    if (FAILED(model.InitializeUpcomingPayments({}, NullDate(), NullDate()))) return false;

    std::printf("Owed on %s:\n", Text(today).c_str());
    std::printf("%-10s  %-28s  %-23s  %12s\n", "Due", "Payment", "Period", "Amount due");
    BalType total = BalCreate(0);
    for (const UpcomingPayment* payment : model.GetUpcomingPayments()) {
        std::printf("%-10s  %-28s  %-23s  %12s\n", Text(payment->GetShownDueDate()).c_str(),
                    Utf8(payment->GetPaymentName()).c_str(), payment->GetPeriod().c_str(),
                    Money2Str(payment->GetNetAmountDue()).c_str());
        BalAddPtr(&total, payment->GetNetAmountDue());
    }
    std::printf("%-10s  %-28s  %-23s  %12s\n", "", "Total", "", Money2Str(total).c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: owed COMPANY_FILE [YYYY-MM-DD]\n");
        return 2;
    }
    if (argc == 3) {
        const std::optional<DateType32> today = StringToDate(argv[2], DateFormat::Iso);
        if (!today) {
            std::fprintf(stderr, "owed: not a day: %s\n", argv[2]);
            return 2;
        }
        standin::SetClock(*today);
    }
    ShowDepositDue(GetSystemDate());

    // As a host brings the library up: the file-and-pay component, the company, then the library's use of
    // the component. It takes them down in the opposite order.
    standin::InstallRulesComponent();
    if (standin::OpenCompanyFile(argv[1]).Failed()) {
        std::fprintf(stderr, "owed: cannot open the company file %s\n", argv[1]);
        return 1;
    }
    FileAndPayComFacade::GetInstance().InitializeAllComObjects();
    const bool listed = ListOwed(GetSystemDate());
    FileAndPayComFacade::GetInstance().ReleaseAllComObjects();
    standin::CloseCompanyFile();
    if (!listed) std::fprintf(stderr, "owed: cannot read what the company owes\n");
    return listed ? 0 : 1;
}
