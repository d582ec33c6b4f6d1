#include "forms/AccountField.h"

#include <velquin/company/EdListViewIter.h>
#include <velquin/forms/FOBinder.h>
#include <velquin/forms/FOEdit.h>

#include <algorithm>

void FOEditRemoveFilter(FormObjTag* field) {
    if (field) field->filters.clear();
}

void FOEditAddFilter(FormObjTag* field, std::unique_ptr<AccountFilter> filter) {
    if (field && filter) field->filters.push_back(std::move(filter));
}

namespace standin {
namespace {

class HomeCurrencyAccountFilter final : public AccountFilter {
public:
    bool Accepts(const CAccnt& account) const override { return !account.IsForeignCurrency(); }
};

void SetAccount(FormObjTag& field, FOBinderBase<CAccnt>& binder, const CAccnt& account) {
    if (FAILED(binder.CheckValue(account)) || FAILED(binder.SetValue(account, {})))
        throw Impossible("the field does not take this account");
    field.Send(FormEvent::ValueChanged);
}

}  // namespace

std::shared_ptr<const AccountFilter> HomeCurrencyFilter() {
    return std::make_shared<HomeCurrencyAccountFilter>();
}

std::vector<FieldChoice> AccountChoices(FormObjTag& field) {
    std::vector<FieldChoice> choices;
    auto* binder = dynamic_cast<FOBinderBase<CAccnt>*>(field.BoundTo<FOBinderVoidStar>());
    if (!binder) return choices;
    for (const CAccnt& account : EdListViewIter<CAccnt>(EdListView::BankAccounts, HideType::SkipHidden))
        if (std::ranges::all_of(field.filters, [&](const auto& filter) { return filter->Accepts(account); }))
            choices.push_back({account.GetName().c_str(), account == binder->GetValue(),
                               [&field, binder, account] { SetAccount(field, *binder, account); }});
    return choices;
}

}  // namespace standin
