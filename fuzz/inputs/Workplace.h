#pragma once

#include "app/Host.h"

#include <string>

namespace fuzz {

/// The host that the inputs are fed to: one for the process, started in a folder of its own on a fixed
/// day, and gone with the folder at exit.
class Workplace {
public:
    static Workplace& Get();

    Workplace(const Workplace&) = delete;
    Workplace& operator=(const Workplace&) = delete;
    ~Workplace();

    velhost::Host& Host() { return *m_host; }
    /// The start-up folder.
    const std::string& Home() const { return m_home; }

    /// Closes the company and puts a fresh copy of the small sample company in its place, closed.
    void ResetCompany();
    /// Opens the company, which is the small sample company unless an input has changed it.
    void OpenCompany();

private:
    Workplace();

    std::string m_home;
    std::string m_pristineCompany;
    std::unique_ptr<velhost::Host> m_host;
};

}  // namespace fuzz
