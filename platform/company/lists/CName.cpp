#include <velquin/company/CName.h>

Util::TString CName::GetQualifiedName() const {
    Util::TString name = GetName();
    // The bound is for a damaged file, in which the parents may form a ring.
    constexpr int kDeepestNesting = 5;
    CName parent(Data().parent);
    for (int depth = 1; depth < kDeepestNesting && parent.IsValid(); ++depth) {
        name = parent.GetName() + ":" + name;
        parent = CName(parent.Data().parent);
    }
    return name;
}
