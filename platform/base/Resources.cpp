/*
 * Parses the embedded string lists into one map when the resource manager is first asked for, and
 * answers lookups from that map afterwards. Tables nest as module, list and index, and the three
 * together form the key, so several files may add to one list as long as no index repeats. An
 * unknown module name or a repeated index throws out of that first request, while a text that is
 * merely absent comes back as a failed status.
 */
#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"
#include "base/ResourceKeys.h"

#include <velquin/base/Strings.h>

#include <toml++/toml.h>

#include <map>
#include <stdexcept>
#include <tuple>

namespace {

using standin::ResourceModuleNamed;
using standin::ResourceNumber;

/// The string lists of resources/strings/: tables named [module.list], with an entry for each index.
class StringLists final : public Util::IResourceManager {
public:
    StringLists() {
        for (const auto& file : standin::EmbeddedFiles()) {
            if (!file.path.starts_with("resources/strings/")) continue;
            const toml::table modules = toml::parse(file.content, file.path);
            for (const auto& [module, lists] : modules)
                for (const auto& [list, texts] : lists.ref<toml::table>())
                    AddList(ResourceModuleNamed(module.str()), ResourceNumber(list.str()),
                            texts.ref<toml::table>());
        }
    }

    Util::Status LoadString(HINSTANCE module, std::int16_t list, std::int16_t index, Util::TString& text,
                            std::int32_t longest) override {
        const auto found = m_texts.find({module, list, index});
        if (found == m_texts.end())
            return Util::Status::Failure(
                Util::FormatString("Missing resource: text %d of list %d", index, list).c_str());
        // The cut counts bytes of the converted text: with `longest` 5, "Payroll" becomes "Payro",
        // and a shorter text stays whole. On failure `text` is left as it was.
        text = Util::TString(found->second.View().substr(0, longest));
        return {};
    }

private:
    void AddList(HINSTANCE module, int list, const toml::table& texts) {
        for (const auto& [index, text] : texts) {
            const Util::TString ansi(Util::Utf8ToAnsi(text.ref<std::string>()));
            // Indexes are compared as numbers, so "7" and "07" clash here although TOML takes them
            // for two keys.
            if (!m_texts.try_emplace({module, list, ResourceNumber(index.str())}, ansi).second)
                throw std::logic_error(
                    Util::FormatString("Text %d of list %d is given twice", ResourceNumber(index.str()), list)
                        .c_str());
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
