#pragma once

#include <velquin/company/CCheck.h>

class CPaycheck final : public CCheck {
public:
    static HRESULT Create(TransPtrType id, std::unique_ptr<CPaycheck>* paycheck) {
        return Open(id, TVIEW_PAYCHECK, paycheck);
    }
};
