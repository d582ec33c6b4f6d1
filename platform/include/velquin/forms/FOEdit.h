#pragma once

// An account field offers the visible bank accounts that pass its filter, and hands the one chosen to its
// FOBinderBase<CAccnt>. The filter that it starts with lets no account in a foreign currency pass.

#include <velquin/company/CAccnt.h>
#include <velquin/forms/FormEvent.h>

#include <memory>

class AccountFilter {
public:
    virtual ~AccountFilter() = default;
    virtual bool Accepts(const CAccnt& account) const = 0;
};

class HomeOrForeignCurrencyAccountFilter final : public AccountFilter {
public:
    bool Accepts(const CAccnt& /*account*/) const override { return true; }
};

void FOEditRemoveFilter(FormObjTag* field);
void FOEditAddFilter(FormObjTag* field, std::unique_ptr<AccountFilter> filter);
