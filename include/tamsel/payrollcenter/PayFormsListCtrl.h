#pragma once

#include <tamsel/frame/RowList.h>

#include <velquin/payroll/PayrollForms.h>

#include <bitset>

class CDashPayForms;

/// Whether a user's list shows a form.
enum class PayrollCenterFormsTable : std::int16_t { Hide = 0, Show = 1 };

/// The tax forms that the user files. A form that the user added is shown, one that the user removed is not,
/// and one that the user never chose is shown when the company has a tax of the form's state. The list is
/// built again only when a tax of a new state comes, or when it is asked to.
class TAMSEL_API PayFormsListCtrl final : public RowList<PayrollFormInfo> {
public:
    enum ColumnIndex { kName, kState, kFrequency };
    static constexpr FormObjId kListObject = 11462;

    PayFormsListCtrl();

    /// Also builds the rows, and enables the file button while a form is selected.
    void Initialize(FormMgrTag* form);
    void BuildFormsList();
    /// Builds the rows whether or not the company's taxes have changed.
    void RefreshFormsList();

    bool CanAddForm(const PayrollFormInfo& form) const;
    void UpdateDB(const PayrollFormInfo& form, PayrollCenterFormsTable flag) const;
    /// Shows the form on the user's list from now on.
    void AddForm(const PayrollFormInfo& form);
    /// Takes the selected form off the user's list for good.
    void DeleteFormA();
    /// Null while no row is selected.
    const PayrollFormInfo* GetSelectedForm() const { return SelectedRow(); }

    /// The list's share of the tax-forms pane's procedure, for the events that the pane leaves to it.
    static FormParam ForwardFormsListMessage(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                             FormObjId id, FormParam first, FormParam second);

private:
    const Columns& GetColumns() const override;
    void DeleteFormA(std::size_t position, const PayrollFormInfo& form);

    std::int16_t m_userId;
    /// The states whose taxes the company has, as far as the last build saw.
    std::bitset<kStateCount> m_stateFlags;
};
