#pragma once

#include <string>

/// A new folder, removed with all it holds when the object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }
    std::string Path(const std::string& name) const { return m_path + '/' + name; }

    bool Has(const std::string& name) const;
    std::string Read(const std::string& name) const;
    /// Makes the folders on the way.
    void Write(const std::string& name, const std::string& content) const;

private:
    std::string m_path;
};

std::string ReadFile(const std::string& path);
