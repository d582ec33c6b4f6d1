#include <standin/component/RulesRecords.h>

namespace standin {

namespace {

class RulesList : public ComObject<Rules::IRulesList> {
public:
    explicit RulesList(TextList texts) : m_texts(std::move(texts)) {}

    const TextList& Texts() const { return m_texts; }

    HRESULT get_Count(std::int32_t* count) override {
        return Answer(count, [&] { return Count(); });
    }

    HRESULT raw_Item(std::int32_t index, VARIANT* item) override {
        return Answer(item, [&] {
            if (index < 0 || index >= Count()) throw _com_error(DISP_E_BADINDEX);
            return _variant_t(_bstr_t(m_texts[index])).Detach();
        });
    }

    HRESULT raw_Add(VARIANT item, std::int32_t* index) override {
        return Answer(index, [&] {
            m_texts.push_back(TextOf(_variant_t(item).ToText().GetBSTR()));
            return Count() - 1;
        });
    }

private:
    std::int32_t Count() const { return static_cast<std::int32_t>(m_texts.size()); }

    TextList m_texts;
};

}  // namespace

_com_ptr_t<Rules::IRulesList> MakeRulesList(TextList texts) { return Make<RulesList>(std::move(texts)); }

TextList TextsOf(Rules::IRulesList* list) {
    const auto* ours = dynamic_cast<RulesList*>(list);
    if (!ours) throw _com_error(list ? E_INVALIDARG : E_POINTER);
    return ours->Texts();
}

}  // namespace standin
