#pragma once

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>
#include <tamsel/diagnostics/PayrollDataSyncForm.h>
#include <tamsel/diagnostics/PayrollSubscriptionInfo.h>

#include <velquin/forms/SubTab.h>
#include <velquin/forms/TabList.h>

#include <array>
#include <memory>

// The pages of the two tabs of the payroll data sync tool's window.

namespace PayrollDataSync {

/// The page of one tab.
class DSSubForm {
public:
    DSSubForm(LayoutId formId, PayrollDataSyncForm& parent) : m_formId(formId), m_parent(&parent) {}
    DSSubForm(const DSSubForm&) = delete;
    DSSubForm& operator=(const DSSubForm&) = delete;
    virtual ~DSSubForm() = default;

    /// Serves the pages of both tabs.
    static FormParam SubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                 FormParam first, FormParam second);

    virtual std::int16_t OnObjClick(FormObjId objId, FormParam first, FormParam second, std::int16_t* extra);
    /// Lays the page out. Answers 0 when it could.
    FormParam OnGetOffsets(FormMgrTag* form, SubFormTag* subForm);
    virtual bool InitSubForm(SubFormTag* subForm) = 0;
    virtual FormParam OnListEvent(FormObjId objId, FormEvent event, FormParam first, FormParam second);

protected:
    LayoutId m_formId;
    PayrollDataSyncForm* m_parent;
    FormMgrTag* m_hFormMgr = nullptr;
};

/// The subscription and the id counters, read once when the tool opens.
class DSInfoSubForm final : public DSSubForm {
public:
    explicit DSInfoSubForm(PayrollDataSyncForm& parent);

    bool InitSubForm(SubFormTag* subForm) override;

private:
    PayrollSubscriptionInfo m_info;
    /// The texts of the bound fields.
    std::array<Util::TString, 17> m_fields;
    SubFormTag* m_subForm = nullptr;
};

/// One row for each damaged or removed transaction.
class CDamagedTxnList final : public CTabList {
public:
    char* GetCellString(std::int32_t row, std::int32_t column) override;
    void AttachToFormWindow(FormWinTag* window);

    /// Shows these in place of the rows it had.
    void Show(std::vector<BadTransactionType> records);

private:
    std::vector<BadTransactionType> m_records;
};

class DSDamagedTxnSubForm final : public DSSubForm {
public:
    explicit DSDamagedTxnSubForm(PayrollDataSyncForm& parent);

    std::int16_t OnObjClick(FormObjId objId, FormParam first, FormParam second, std::int16_t* extra) override;
    bool InitSubForm(SubFormTag* subForm) override;
    FormParam OnListEvent(FormObjId objId, FormEvent event, FormParam first, FormParam second) override;

private:
    void Find();
    void Fix();
    void SetStatus(Util::TextId text);

    /// The tab's option, which the layout keeps hidden: the tool looks for both kinds of transaction.
    std::int32_t m_option = 0;
    std::unique_ptr<CDamagedTxnList> m_list = std::make_unique<CDamagedTxnList>();
    FormWinTag* m_hParentWin = nullptr;
};

}  // namespace PayrollDataSync
