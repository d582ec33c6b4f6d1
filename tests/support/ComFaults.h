#pragma once

#include <velquin/windows/Types.h>

#include <map>
#include <string>
#include <vector>

/// For as long as it lives, records the calls into the stand-in component and makes chosen ones go wrong.
/// Entries go by their names: "get_Name", "put_Name", "raw_GetAgency".
class ComFaults {
public:
    ComFaults();
    ComFaults(const ComFaults&) = delete;
    ComFaults& operator=(const ComFaults&) = delete;
    ~ComFaults();

    /// The entry answers `code` and does nothing. With a success code, it succeeds without a result.
    void Fail(const std::string& entry, HRESULT code = E_FAIL) { m_codes[entry] = code; }
    /// No object offers the interface.
    template <class Interface>
    void Withhold(HRESULT code = E_NOINTERFACE) {
        Fail(Interface::kName, code);
    }

    /// The entries called, and the names of the interfaces asked for, in order.
    const std::vector<std::string>& Calls() const { return m_calls; }
    int CountOf(const std::string& entry) const;

    /// Forgets the faults and the calls.
    void Clear();

private:
    std::map<std::string, HRESULT> m_codes;
    std::vector<std::string> m_calls;
};
