#pragma once

#include <velquin/base/TString.h>

namespace Util {

/// A new globally unique identifier.
class Guid {
public:
    Guid();

    /// 36 characters: lower-case hexadecimal in groups of 8-4-4-4-12. Empty when the system could make none.
    const TString& ToString() const { return m_text; }

private:
    TString m_text;
};

}  // namespace Util
