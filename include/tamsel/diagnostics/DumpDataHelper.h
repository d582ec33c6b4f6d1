#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

#include <map>
#include <memory>

class EdListTag;

// Dumps of payroll data for support staff: an XML file in the start-up folder, with the stylesheet that
// shows it as a table, opened in the browser.

/// One dump, which may be written again and again.
class TAMSEL_API DumpDataHelper {
public:
    explicit DumpDataHelper(Util::TString title);
    DumpDataHelper(const DumpDataHelper&) = delete;
    DumpDataHelper& operator=(const DumpDataHelper&) = delete;
    virtual ~DumpDataHelper() = default;

    /// Writes the stylesheet and the dump afresh, and shows the dump.
    virtual void DumpData();

    const Util::TString& GetTitle() const { return m_title; }
    /// Empty when there is nothing to dump.
    const Util::TString& GetFilePath() const { return m_filePath; }

protected:
    virtual void WriteElements(Util::TString filePath) = 0;
    /// The file's name comes from the title: a colon becomes "-", a blank "_", a path separator "-".
    virtual void SetTitle(Util::TString title);
    virtual void WriteStylesheet();
    virtual void ShowInBrowser(Util::TString title, Util::TString fileName);

private:
    Util::TString m_title;
    Util::TString m_fileName;
    Util::TString m_filePath;
};

/// The elements of one of the company's lists.
class TAMSEL_API EdlistDumpDataHelper final : public DumpDataHelper {
public:
    explicit EdlistDumpDataHelper(EdListTag* list);

protected:
    void WriteElements(Util::TString filePath) override;

private:
    EdListTag* m_pEdList;
};

/// The payroll tax forms that were filed.
class TAMSEL_API PayrollTaxFormDumpDataHelper final : public DumpDataHelper {
public:
    using DumpDataHelper::DumpDataHelper;

protected:
    void WriteElements(Util::TString filePath) override;
};

class TAMSEL_API PayrollTaxFormTemplateDumpDataHelper final : public DumpDataHelper {
public:
    using DumpDataHelper::DumpDataHelper;

protected:
    void WriteElements(Util::TString filePath) override;
};

/// Makes each dump once, and keeps it for as long as the process lives.
class TAMSEL_API DumpDataHelperFactory {
public:
    DumpDataHelperFactory(const DumpDataHelperFactory&) {}
    DumpDataHelperFactory& operator=(const DumpDataHelperFactory&) { return *this; }

    /// One dump for each list. What was answered for another list stays valid.
    static EdlistDumpDataHelper& GetEdlistDumpDataHelper(EdListTag* list);
    static PayrollTaxFormDumpDataHelper& GetPayrollTaxFormDumpDataHelper();
    static PayrollTaxFormTemplateDumpDataHelper& GetPayrollTaxFormTemplateDumpDataHelper();

protected:
    DumpDataHelperFactory() = default;
    virtual ~DumpDataHelperFactory() = default;

private:
    static std::map<EdListTag*, std::unique_ptr<EdlistDumpDataHelper>> m_edlistDumpDataHelper;
    static std::unique_ptr<PayrollTaxFormDumpDataHelper> m_payrollTaxFormDumpDataHelper;
    static std::unique_ptr<PayrollTaxFormTemplateDumpDataHelper> m_payrollTaxFormTemplateDumpDataHelper;
};
