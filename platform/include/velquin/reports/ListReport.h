#pragma once

#include <velquin/company/EdList.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

// A list report has a row for each element of a list.

struct ReportDefTag;

/// Whose field is meant.
enum class ComponentType { Element = 1 };

/// The fields of a workers' compensation code.
enum class ElementField {
    IsHidden = 1,
    Name = 2,
    CurrentRate = 4,
    CurrentRateDate = 5,
    NextRate = 6,
    NextRateDate = 9,
    Description = 10,
};

/// Names a field within one list report.
using RunTimeFieldId = std::int32_t;
/// The captions of the rows.
inline constexpr RunTimeFieldId kLabelFieldId = 0;

/// The fields that a list report can show.
class CElDictionary {
public:
    RunTimeFieldId GetRunTimeFieldId(ComponentType component, ElementField field) const;
    ElementField GetField(RunTimeFieldId id) const;

    std::vector<RunTimeFieldId> shownFields;
    std::map<RunTimeFieldId, double> widthFactors;
};

/// Passes the elements whose field has this value.
struct CLongMemorizableFilter {
    ComponentType component;
    ElementField field;
    std::int32_t value;
};

class CMemorizableFilterBag {
public:
    void Add(const CLongMemorizableFilter& filter) { m_filters.push_back(filter); }
    const std::vector<CLongMemorizableFilter>& Filters() const { return m_filters; }

private:
    std::vector<CLongMemorizableFilter> m_filters;
};

/// Gives the definition its filter bag and its element dictionary. False for a list without a report.
bool CreateListReport(ReportDefTag* definition, EdListTypeType list);
// These fail until the definition has an element dictionary, and for a field that it lacks.
bool DefineListReportTransDict(ReportDefTag* definition);
bool ModColWidthListRptTransDict(ReportDefTag* definition, RunTimeFieldId field, double factor);
bool SetMemEdListDict(ReportDefTag* definition, std::span<const RunTimeFieldId> fields);
