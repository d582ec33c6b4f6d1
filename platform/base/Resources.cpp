#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"

#include <velquin/base/Strings.h>

#include <toml++/toml.h>

#include <map>
#include <stdexcept>
#include <tuple>

namespace {

int Number(const toml::key& key) { return std::stoi(std::string(key.str())); }

HINSTANCE ModuleOf(const toml::key& key) {
    if (key == "payroll") return GetVelPInstance();
    if (key == "application") return GetVelWinInstance();
    throw std::logic_error("Unknown resource module " + std::string(key.str()));
}

/// The string lists of resources/strings/: tables named [module.list], with an entry for each index.
class StringLists final : public Util::IResourceManager {
public:
    StringLists() {
        for (const auto& file : standin::EmbeddedFiles()) {
            if (!file.path.starts_with("resources/strings/")) continue;
            const toml::table modules = toml::parse(file.content, file.path);
            for (const auto& [module, lists] : modules)
                for (const auto& [list, texts] : lists.ref<toml::table>())
                    AddList(ModuleOf(module), Number(list), texts.ref<toml::table>());
        }
    }

    Util::Status LoadString(HINSTANCE module, std::int16_t list, std::int16_t index, Util::TString& text,
                            std::int32_t longest) override {
        const auto found = m_texts.find({module, list, index});
        if (found == m_texts.end())
            return Util::Status::Failure(
                Util::FormatString("Missing resource: text %d of list %d", index, list).c_str());
        text = Util::TString(found->second.View().substr(0, longest));
        return {};
    }

private:
    void AddList(HINSTANCE module, int list, const toml::table& texts) {
        for (const auto& [index, text] : texts) {
            const Util::TString ansi(Util::Utf8ToAnsi(text.ref<std::string>()));
            if (!m_texts.try_emplace({module, list, Number(index)}, ansi).second)
                throw std::logic_error(
                    Util::FormatString("Text %d of list %d is given twice", Number(index), list).c_str());
        }
    }

    std::map<std::tuple<HINSTANCE, int, int>, Util::TString> m_texts;
};

}  // namespace

std::string_view standin::EmbeddedFileContent(std::string_view path) {
    for (const EmbeddedFile& file : EmbeddedFiles())
        if (file.path == path) return file.content;
    throw std::out_of_range("Missing resource: " + std::string(path));
}

Util::IResourceManager& Util::GetResourceManager() { return standin::ProcessWide<StringLists>(); }

char* GetIndStringC(char* buffer, HINSTANCE module, Util::TextId id, std::int32_t size) {
    if (size <= 0) return buffer;
    Util::TString text;
    Util::LocalOps("resources")
        .ReportStatus(Util::GetResourceManager().LoadString(module, id.list, id.index, text, size - 1));
    std::memcpy(buffer, text.c_str(), text.Length() + 1);
    return buffer;
}
