#pragma once

#include <velquin/base/TString.h>

#include <vector>

namespace Util {

/// The text as plain ASCII that may stand in an XML element or between an attribute's double quotes.
/// A control character that XML forbids becomes a question mark.
TString EscapeXml(const TString& text);

struct XmlField {
    const char* name;
    TString value;
};

/// One row of a data dump: an element that holds an element for each field.
TString XmlRecord(const char* name, const std::vector<XmlField>& fields);

}  // namespace Util
