/*
 * Runs the tool's window and its two tabs: one shows the subscription and the id counters, the
 * other finds damaged transactions and deletes them. Events reach static procedures, which get the
 * form back from the pointer stored with the window or the tab set; page events then go to the
 * page of the active tab. On the damaged tab, Find fills the list and enables the Fix button, and
 * Fix deletes, lists what went and hands the report's path to the form. Fix searches afresh and
 * doesn't use the records of Find, so the two lists can differ.
 */
#include "PayrollDataSyncUI.h"

#include <tamsel/diagnostics/PaycheckAnalyzer.h>

#include <velquin/base/CodePage.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/SubForm.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace PayrollDataSync {
namespace {

constexpr const char* kSource = "PayrollDataSyncUI";
constexpr Util::LogChannel kLog{kSource, Util::LogLevel::Trace, Util::LogEvent::Diagnostic};

constexpr LayoutId kFormLayout = 11477;
constexpr LayoutId kInfoLayout = 11478;
constexpr LayoutId kDamagedLayout = 11479;
constexpr LayoutId kListLayout = 127;

constexpr FormObjId kTabSet = 80;
// OnGetSubFormProc and GetSubFormObject both test for these two ids, so a further tab has to be
// added to both.
constexpr FormObjId kInfoTab = 102;
constexpr FormObjId kDamagedTab = 103;

/// The first of the seventeen fields of the information tab, in the order of the subscription's texts.
constexpr FormObjId kFirstInfoField = 201;
constexpr FormObjId kKrd2Status = 121;
constexpr FormObjId kDirectDepositStatus = 122;
constexpr FormObjId kTaxServiceStatus = 123;
constexpr FormObjId kWorkersCompStatus = 124;

constexpr FormObjId kDamagedList = 126;
constexpr FormObjId kOptionField = PayrollDataSync::PayrollDataSyncForm::kOptionField;
constexpr FormObjId kFindButton = 128;
constexpr FormObjId kFixButton = PayrollDataSync::PayrollDataSyncForm::kFixButton;
constexpr FormObjId kStatus = PayrollDataSync::PayrollDataSyncForm::kStatus;

constexpr Util::TextId kRemoved{11250, 7};
constexpr Util::TextId kSomeFound{11250, 8};
constexpr Util::TextId kNoneFound{11250, 9};
constexpr Util::TextId kNotLookedYet{11250, 10};
constexpr Util::TextId kRemovedWithoutReport{11250, 11};
constexpr Util::TextId kSomeIncomplete{11250, 12};

/// A record whose lookup failed would pass for one whose values are not there.
void WarnOfIncomplete(const std::vector<BadTransactionType>& records) {
    // Counts records, not lookups: a record with three failed lookups adds 1, as does a record
    // with one.
    const auto incomplete = std::ranges::count(records, true, &BadTransactionType::m_isIncomplete);
    if (incomplete > 0)
        WarnMsgO(kSource, GetVelPInstance(), kSomeIncomplete, {std::to_string(incomplete).c_str()});
}

// The values are the list's column numbers, since GetCellString casts the number straight to this
// type. Reordering them reorders the cells, and a column added after State also needs the bound in
// GetCellString moved.
enum class Column { Type, Employee, CheckNumber, Date, Amount, State };

std::string CellText(const BadTransactionType& record, Column column) {
    switch (column) {
        case Column::Type: return record.TypeName();
        case Column::Employee: return record.m_employeeName;
        case Column::CheckNumber: return record.m_checkNumber;
        case Column::Date: return record.m_date;
        case Column::Amount: return record.m_amount;
        // DBDeleteBadTransactionsInFile sets the flag once its commit is through, so the rows that
        // a successful Fix lists read DELETED.
        case Column::State: return record.m_isDeleted ? "DELETED" : "DAMAGED";
    }
    return {};
}

// The window's and the pages' click handlers give two 16-bit values, the answer and the extra,
// while a form procedure returns a single FormParam. Both procedures pack them here.
FormParam PackedClick(std::int16_t answer, std::int16_t extra) {
    return PackClickResult(static_cast<FormClickReturnType>(answer), extra);
}

}  // namespace

// The tool's window ----------------------------------------------------------------------------------

PayrollDataSyncForm::PayrollDataSyncForm()
    : m_infoSubForm(std::make_unique<DSInfoSubForm>(*this)),
      m_damagedSubForm(std::make_unique<DSDamagedTxnSubForm>(*this)) {}

// Deleting the two pages through unique_ptr needs their complete classes, which this file has from
// PayrollDataSyncUI.h.
PayrollDataSyncForm::~PayrollDataSyncForm() = default;

std::int32_t PayrollDataSyncForm::DisplayPayDataSync() {
    // The form's address goes in twice: refCon is what FormProc and GetSubFormObject read,
    // subTabData what SubTabProc reads. Both are cast back without a check, so the form must
    // outlive the window and stay at its address.
    return FormWinCreate(
        GetVelPInstance(), kFormLayout, FormProc,
        {.refCon = this, .modal = true, .layout = {.subTabProc = SubTabProc, .subTabData = this}});
}

FormParam PayrollDataSyncForm::FormProc(FormWinTag* window, FormEvent event, FormObjTag* /*object*/,
                                        FormObjId id, FormParam first, FormParam second) {
    auto* form = static_cast<PayrollDataSyncForm*>(FormWinGetRefCon(window));
    if (!form) return 0;
    // Init answers 0 for success, the reverse of OnCreate's bool. OnGetOffsets turns InitSubForm's
    // answer round in the same way.
    if (event == FormEvent::Init) return form->OnCreate(window, first) ? 0 : 1;
    if (event == FormEvent::ObjClick) {
        std::int16_t extra = 0;
        return PackedClick(form->OnObjClick(id, first, second, &extra), extra);
    }
    return 0;
}

bool PayrollDataSyncForm::OnCreate(FormWinTag* window, FormParam /*parameter*/) {
    m_hFormWin = window;
    return true;
}

std::int16_t PayrollDataSyncForm::OnObjClick(FormObjId /*objId*/, FormParam /*first*/, FormParam /*second*/,
                                             std::int16_t* /*extra*/) {
    return 0;
}

FormParam PayrollDataSyncForm::SubTabProc(SubTabTag* tabs, SubTabMsgType message, FormObjId tabId,
                                          FormParam first, FormParam /*second*/) {
    auto* form = static_cast<PayrollDataSyncForm*>(FOSubGetDataHandle(tabs));
    if (!form) return 0;
    // For this message the first parameter carries the address of a procedure pointer, which
    // OnGetSubFormProc fills in.
    if (message == SubTabMsgType::GetSubFormProc)
        return form->OnGetSubFormProc(tabs, tabId, FromFormParam<SubFormProcPtr>(first));
    if (message == SubTabMsgType::GetStartTab) return form->OnGetStartTab(tabs);
    return 0;
}

// Both tabs get the same procedure, and the page is chosen anew at each event by GetSubFormObject.
// For another tab the pointer is set to null, so the caller's variable is written in either case.
bool PayrollDataSyncForm::OnGetSubFormProc(SubTabTag* /*tabs*/, FormObjId tabId, SubFormProcPtr* procedure) {
    const bool isOurs = tabId == kInfoTab || tabId == kDamagedTab;
    *procedure = isOurs ? DSSubForm::SubFormProc : nullptr;
    return isOurs;
}

// Only an m_startTab of 2 gives 1. Any other value, such as 0, 1 or 3, gives 0, so a setting out
// of range never reaches the tab set.
std::int32_t PayrollDataSyncForm::OnGetStartTab(SubTabTag* /*tabs*/) { return m_startTab == 2 ? 1 : 0; }

// Goes from the form manager to its window, from there to the tool, and then asks the tab set
// which tab is active. The page returned is thus the active tab's, whichever form manager was
// passed in. It stays owned by the tool, and is null when the window has no tool or another tab is
// active; SubFormProc then answers 0.
DSSubForm* PayrollDataSyncForm::GetSubFormObject(FormMgrTag* form) {
    FormWinTag* window = FormWinHandleFromWindow(FormMgrGetWindow(form));
    auto* tool = static_cast<PayrollDataSyncForm*>(FormWinGetRefCon(window));
    if (!tool) return nullptr;
    switch (FOSubTabGetActiveTab(FOSubTabGetSubTabSetHandle(FormWinGetFormMgr(window), kTabSet))) {
        case kInfoTab: return tool->m_infoSubForm.get();
        case kDamagedTab: return tool->m_damagedSubForm.get();
        default: return nullptr;
    }
}

// Both tabs ------------------------------------------------------------------------------------------

FormParam DSSubForm::SubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* /*object*/, FormObjId id,
                                 FormParam first, FormParam second) {
    DSSubForm* page = PayrollDataSyncForm::GetSubFormObject(form);
    if (!page) return 0;
    switch (event) {
        case FormEvent::GetOffsets: return page->OnGetOffsets(form, FromFormParam<SubFormTag>(first));
        case FormEvent::DrawItem:
        case FormEvent::GetItemCount: return page->OnListEvent(id, event, first, second);
        case FormEvent::ObjClick: {
            std::int16_t extra = 0;
            return PackedClick(page->OnObjClick(id, first, second, &extra), extra);
        }
        default: return 0;
    }
}

// DSInfoSubForm keeps this default and that of OnListEvent, which do nothing; the damaged tab
// overrides both.
std::int16_t DSSubForm::OnObjClick(FormObjId /*objId*/, FormParam /*first*/, FormParam /*second*/,
                                   std::int16_t* /*extra*/) {
    return 0;
}

FormParam DSSubForm::OnGetOffsets(FormMgrTag* form, SubFormTag* subForm) {
    // This has to be stored before InitSubForm runs, because DSInfoSubForm sets its status titles
    // through it.
    m_hFormMgr = form;
    return InitSubForm(subForm) ? 0 : 1;
}

FormParam DSSubForm::OnListEvent(FormObjId /*objId*/, FormEvent /*event*/, FormParam /*first*/,
                                 FormParam /*second*/) {
    return 0;
}

// The information tab --------------------------------------------------------------------------------

DSInfoSubForm::DSInfoSubForm(PayrollDataSyncForm& parent) : DSSubForm(kInfoLayout, parent) {}

bool DSInfoSubForm::InitSubForm(SubFormTag* subForm) {
    m_subForm = subForm;
    LayoutOptions options;
    // Field numbers follow the array: index 0 binds to 201 and index 16 to 217. The bindings hold
    // the addresses of the elements, which stay valid when the array is assigned below, as that
    // replaces the texts and not the elements.
    for (std::size_t field = 0; field < m_fields.size(); ++field)
        options.bindings.push_back({static_cast<FormObjId>(kFirstInfoField + field), &m_fields[field]});
    const bool laidOut = SubFormSetOffsets(subForm, GetVelPInstance(), m_formId, options);

    // The position decides the field: m_syncToken, at index 8, belongs to field 209. An entry
    // inserted or moved shifts the texts after it to other fields, and one left out still
    // compiles, leaving the last field empty.
    m_fields = {m_info.m_localNextPayrollItemId,
                m_info.m_localNextEmployeeId,
                m_info.m_localNextPayrollTxId,
                m_info.m_localNextPaycheckId,
                m_info.m_serverNextPayrollItemId,
                m_info.m_serverNextEmployeeId,
                m_info.m_serverNextPayrollTxId,
                m_info.m_serverNextPaycheckId,
                m_info.m_syncToken,
                m_info.m_employerId,
                m_info.m_taxTableVersion,
                m_info.m_psid,
                m_info.m_subscriptionNumber,
                m_info.m_subscriptionStatus,
                m_info.m_serviceKey,
                m_info.m_serviceType,
                m_info.m_subType};
    // The four statuses are no bound fields but objects whose titles are set directly.
    FormMgrSetObjTitle(m_hFormMgr, kKrd2Status, m_info.m_krd2Status);
    FormMgrSetObjTitle(m_hFormMgr, kDirectDepositStatus, m_info.m_directDepositStatus);
    FormMgrSetObjTitle(m_hFormMgr, kTaxServiceStatus, m_info.m_taxServiceStatus);
    FormMgrSetObjTitle(m_hFormMgr, kWorkersCompStatus, m_info.m_workersCompStatus);
    m_info.dump();
    return laidOut;
}

// The damaged-transaction tab ------------------------------------------------------------------------

DSDamagedTxnSubForm::DSDamagedTxnSubForm(PayrollDataSyncForm& parent) : DSSubForm(kDamagedLayout, parent) {}

bool DSDamagedTxnSubForm::InitSubForm(SubFormTag* subForm) {
    // The window comes first: attaching the list, SetStatus and the button calls all work through
    // this handle.
    m_hParentWin = SubFormGetParentFormWinHandle(subForm);
    const bool laidOut =
        SubFormSetOffsets(subForm, GetVelPInstance(), m_formId, {.bindings = {{kOptionField, &m_option}}});
    m_list->AttachToFormWindow(m_hParentWin);
    SetStatus(kNotLookedYet);
    // There is nothing to fix until Find has listed something, and Find enables the button then.
    FormWinDisableObj(m_hParentWin, kFixButton);
    return laidOut;
}

FormParam DSDamagedTxnSubForm::OnListEvent(FormObjId objId, FormEvent event, FormParam first,
                                           FormParam second) {
    return objId == kDamagedList ? m_list->FormMsgHandler(event, first, second) : 0;
}

std::int16_t DSDamagedTxnSubForm::OnObjClick(FormObjId objId, FormParam /*first*/, FormParam /*second*/,
                                             std::int16_t* /*extra*/) {
    if (objId == kFindButton) Find();
    if (objId == kFixButton) Fix();
    return 0;
}

void DSDamagedTxnSubForm::Find() {
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> found;
    const bool result = analyzer.FindCorruptTransactions(found);
    // The analyzer has logged the failure by now. The list, the status and the button stay as they
    // were.
    if (!result) return;
    Util::Log(kLog)("FindCorruptTransactions, check completed for bad transactions, result=%d", result);
    // Noted before the records are moved into the list, after which the vector can't be relied on
    // to tell. WarnOfIncomplete reads the records before the move for the same reason.
    const bool anyFound = !found.empty();
    WarnOfIncomplete(found);
    m_list->Show(std::move(found));
    SetStatus(anyFound ? kSomeFound : kNoneFound);
    if (anyFound) FormWinEnableObj(m_hParentWin, kFixButton);
}

void DSDamagedTxnSubForm::Fix() {
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> removed;
    const bool result = analyzer.FixCorruptTransactions(removed);
    // True means that the deletion is committed, not that the report exists:
    // FixCorruptTransactions logs a failed report and still answers true. Only m_reportWritten
    // tells the two apart.
    if (result) {
        Util::Log(kLog)("FixCorruptTransactions, fix completed for bad transactions, result=%d", result);
        const bool anyRemoved = !removed.empty();
        WarnOfIncomplete(removed);
        m_list->Show(std::move(removed));
        // When nothing was removed, m_reportWritten is false and neither branch runs: the list is
        // emptied and the status text stays.
        if (analyzer.m_reportWritten) {
            SetStatus(kRemoved);
            // LaunchPayrollDataSyncTool passes this path to showReport after DisplayPayDataSync
            // returns.
            m_parent->setReportPath(Util::TString(std::string_view(analyzer.m_reportPath)));
            InfoMsgO(kSource, GetVelPInstance(), kRemoved);
        } else if (anyRemoved) {
            // The file left by an earlier Fix describes other transactions: show none rather than that one.
            m_parent->setReportPath(Util::TString());
            SetStatus(kRemovedWithoutReport);
            WarnMsgO(kSource, GetVelPInstance(), kRemovedWithoutReport,
                     {Util::PathText(analyzer.m_reportPath).c_str()});
        }
    }
    // Done after a failure as well, so another Fix first needs a Find that lists something.
    FormWinDisableObj(m_hParentWin, kFixButton);
}

void DSDamagedTxnSubForm::SetStatus(Util::TextId text) {
    FormMgrSetObjTitle(FormWinGetFormMgr(m_hParentWin), kStatus, Util::LoadText(GetVelPInstance(), text));
}

// The list -------------------------------------------------------------------------------------------

void CDamagedTxnList::AttachToFormWindow(FormWinTag* window) {
    FormObjTag* object = FormWinGetObjHandle(window, kDamagedList);
    SetFormObj(object, GetVelPInstance(), kListLayout);
    // The count comes from the records held, so it is 0 before the first Show and matches the rows
    // last shown if the page is laid out again.
    SetRowCount(static_cast<std::int32_t>(m_records.size()));
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    FormObjSetColor(object, nullptr, &white);
}

void CDamagedTxnList::Show(std::vector<BadTransactionType> records) {
    // The records are replaced before the count changes and the redraw is requested, so a cell
    // asked for in either step is read from the new rows.
    m_records = std::move(records);
    SetRowCount(static_cast<std::int32_t>(m_records.size()));
    Invalidate();
}

char* CDamagedTxnList::GetCellString(std::int32_t row, std::int32_t column) {
    // The comparison is between a signed row and an unsigned size, which cmp_greater_equal makes
    // without converting either. With 3 records, rows 0 to 2 pass and row 3 gives null.
    if (row < 0 || std::cmp_greater_equal(row, m_records.size())) return nullptr;
    if (column < 0 || column > static_cast<std::int32_t>(Column::State)) return nullptr;
    const std::string text = CellText(m_records[static_cast<std::size_t>(row)], static_cast<Column>(column));
    // An empty value, such as one whose lookup failed, gives null and not an allocated empty
    // string.
    if (text.empty()) return nullptr;
    // The text is a local and ends with this call, so the caller gets a copy made with new[], to
    // which the list keeps no pointer. The extra byte is for the terminating null: "DELETED" takes
    // 8.
    char* cell = new char[text.size() + 1];
    std::memcpy(cell, text.c_str(), text.size() + 1);
    return cell;
}

}  // namespace PayrollDataSync
