#pragma once

#include <velquin/company/CAbstractEdListElement.h>

enum class AccountType { Bank = 0, Asset = 1, Liability = 2, Equity = 3, Income = 4, Expense = 5 };
enum class EFPBankAccountType { None = 0, Checking = 1, Savings = 2 };

inline bool DoAccntTypesMatch(AccountType type, AccountType wanted) { return type == wanted; }

struct AccountFields {
    AccountType type = AccountType::Bank;
    Util::TString bankNumber = {};
    Util::TString routingNumber = {};
    EFPBankAccountType ePaymentType = EFPBankAccountType::None;
    bool isForeignCurrency = false;
};

class CAccnt : public EdListElement<EdListTypeType::Account, AccountFields> {
public:
    using EdListElement::EdListElement;

    AccountType GetType() const { return Data().type; }
    Util::TString GetBankNum() const { return Data().bankNumber; }
    Util::TString GetRoutingNumber() const { return Data().routingNumber; }
    EFPBankAccountType GetPayrollEFPBankAccountType() const { return Data().ePaymentType; }
    bool IsForeignCurrency() const { return Data().isForeignCurrency; }
};
