#pragma once

#include <velquin/company/EdList.h>

/// The elements that a list has at this moment, in list order:
///
///     for (const CAccnt& bank : EdListViewIter<CAccnt>(EdListView::BankAccounts, HideType::SkipHidden))
template <class Element>
class EdListViewIter {
public:
    explicit EdListViewIter(EdListView view = EdListView::All, HideType hide = HideType::IncludeHidden)
        : EdListViewIter(EdListTypeToList(Element::kList), view, hide) {}

    /// A null list has no elements.
    explicit EdListViewIter(EdListTag* list, EdListView view = EdListView::All,
                            HideType hide = HideType::IncludeHidden) {
        if (!list) return;
        for (const RecordNumber recNum : list->Select(view, hide)) m_elements.emplace_back(recNum);
    }

    int GetTotal() const { return static_cast<int>(m_elements.size()); }
    /// Not valid when there is none.
    Element First() const { return m_elements.empty() ? Element() : m_elements.front(); }

    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    std::vector<Element> m_elements;
};
