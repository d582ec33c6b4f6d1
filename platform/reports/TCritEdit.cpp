#include <standin/company/CompanyFile.h>
#include <velquin/reports/TCritEdit.h>

std::int32_t EdListCritHowMany(const EdListTag* list) {
    switch (list ? list->GetType() : EdListTypeType{}) {
        case EdListTypeType::PayItem: return PayItemChoice::kEarnings + 1;
        // One spare, so that the choice of "element 0" is not that of the employees.
        case EdListTypeType::Name: return NameChoice::kEmployees + 2;
        default: return 1;
    }
}

std::unique_ptr<TCritEditTag> TCritEditNew() {
    return standin::IsCompanyFileOpen() ? std::make_unique<TCritEditTag>() : nullptr;
}
