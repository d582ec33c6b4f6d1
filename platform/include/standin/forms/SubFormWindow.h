#pragma once

#include <standin/forms/FormDriver.h>

#include <memory>

namespace standin {

/// A window of the host with one tab, and on that a sub-form whose behaviour somebody else supplies.
class SubFormWindow {
public:
    SubFormWindow();
    SubFormWindow(const SubFormWindow&) = delete;
    SubFormWindow& operator=(const SubFormWindow&) = delete;
    ~SubFormWindow();

    /// Has the sub-form lay itself out. If that has tabs, shows the one named or else its start tab.
    void Open(SubFormProcPtr procedure, void* refCon, const std::string& tab = {});
    /// After this the procedure hears no more, though the form's handles last as long as this object.
    void Close();

    FormDriver Form() const;

    /// The window's own tab set, and how often it has been told that its tab has news.
    SubTabTag* TabHandle() const;
    int Announcements() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace standin
