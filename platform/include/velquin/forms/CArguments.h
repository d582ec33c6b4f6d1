#pragma once

#include <velquin/base/TString.h>

#include <vector>

class CAbstractEdListElement;

/// The keyed texts that a command is run with, in the order they were put. Keys ignore case.
class CArguments {
public:
    struct Entry {
        Util::TString key;
        Util::TString value;
    };

    /// Replaces the value of a key that is there already.
    void PutString(const Util::TString& key, const Util::TString& value);
    void PutBool(const Util::TString& key, bool value) { PutString(key, value ? "true" : "false"); }
    /// By its name, which is unique in its list.
    void PutEdListElem(const Util::TString& key, const CAbstractEdListElement& element);

    /// False, with `value` untouched, when the key is missing.
    bool GetString(const Util::TString& key, Util::TString* value) const;

    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

/// A command to run: the name and the arguments of a URL such as "velw:name?key=value&other=two%20words".
class CCommandAndArgs {
public:
    /// `arguments` hold over those of the URL.
    explicit CCommandAndArgs(const Util::TString& url, const CArguments& arguments = {});

    const Util::TString& GetName() const { return m_name; }
    const CArguments& GetArguments() const { return m_arguments; }

private:
    Util::TString m_name;
    CArguments m_arguments;
};
