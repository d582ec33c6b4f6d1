#include "component/rules/RulesObjects.h"

namespace standin::rules {
namespace {

using namespace Rules;

const std::map<std::string, FormTemplate>& Forms() { return TheSampleRules().formTemplates; }

const FormTemplate& FormWithFormId(const std::string& formId) {
    for (const auto& [id, form] : Forms())
        if (form.Info().FormID == formId) return form;
    throw _com_error(E_INVALIDARG);
}

class FormTemplateObject : public ComObject<IRulesFormTemplate, IRulesFormTemplate2> {
public:
    explicit FormTemplateObject(const FormTemplate& form) : ComObject(form.records) {}

    HRESULT raw_IsValid(VARIANT_BOOL* valid) override {
        return Answer(valid, [&] { return Forms().contains(Fields().FormTemplateID); });
    }
    HRESULT raw_GetSubmitMethod(BSTR id, IFormSubmitMethod** method) override {
        return Answer(method, [&] {
            for (const Record<IFormSubmitMethod>& each : Data().submitMethods)
                if (each.SubmitMethodType == TextOf(id)) return MakeObject(each);
            throw _com_error(E_INVALIDARG);
        });
    }
    HRESULT raw_GetLawIDList(IRulesList** ids) override {
        return Answer(ids, [&] { return Data().laws; });
    }
    HRESULT raw_GetFormTemplateGroup(IFormTemplateGroup** group) override {
        return Answer(group, [&] {
            return MakeFormTemplateGroup(Data().records.Of<IRulesFormTemplate>().RulesFormTemplateGroupID);
        });
    }
    HRESULT raw_GetActiveSubmitMethodIDList(IRulesList** ids) override {
        return Answer(ids, [&] {
            Texts types;
            for (const Record<IFormSubmitMethod>& each : Data().submitMethods)
                types.push_back(each.SubmitMethodType);
            return types;
        });
    }

private:
    const FormTemplate& Data() { return Find(Forms(), Fields().FormTemplateID); }
};

class FormRulesInfo : public ComObject<IFormRulesInfo, IFormRulesInfo2> {
public:
    HRESULT raw_GetActiveFormTemplateIDList(IRulesList** ids) override {
        return Answer(ids, [] { return IdsOf(Forms()); });
    }
    HRESULT raw_GetFormTemplateByFormTemplateID(BSTR id, IRulesFormTemplate** form) override {
        return Answer(form, [&] { return MakeFormTemplate<IRulesFormTemplate>(Find(Forms(), TextOf(id))); });
    }
    HRESULT raw_GetFormTemplateByFormID(BSTR formId, IRulesFormTemplate** form) override {
        return Answer(form,
                      [&] { return MakeFormTemplate<IRulesFormTemplate>(FormWithFormId(TextOf(formId))); });
    }
    HRESULT raw_GetActiveFormTemplateIDListFromLawIDs(IRulesList* lawIds, IRulesList** ids) override {
        return Answer(ids, [&] { return IdsServing(Forms(), TextsOf(lawIds)); });
    }
    HRESULT raw_GetFormTemplateGroup(BSTR id, IFormTemplateGroup** group) override {
        return Answer(group, [&] { return MakeFormTemplateGroup(TextOf(id)); });
    }
    HRESULT raw_GetActiveFormTemplateGroupIDList(IRulesList** ids) override {
        return Answer(ids, [] { return IdsOf(TheSampleRules().formTemplateGroups); });
    }
    HRESULT raw_GetFormTemplate2ByFormTemplateID(BSTR id, IRulesFormTemplate2** form) override {
        return Answer(form, [&] { return MakeFormTemplate<IRulesFormTemplate2>(Find(Forms(), TextOf(id))); });
    }
    HRESULT raw_GetFormTemplate2ByFormID(BSTR formId, IRulesFormTemplate2** form) override {
        return Answer(form,
                      [&] { return MakeFormTemplate<IRulesFormTemplate2>(FormWithFormId(TextOf(formId))); });
    }
};

}  // namespace

template <class Interface>
_com_ptr_t<Interface> MakeFormTemplate(const FormTemplate& form) {
    return Make<FormTemplateObject>(form);
}
template _com_ptr_t<IRulesFormTemplate> MakeFormTemplate(const FormTemplate& form);
template _com_ptr_t<IRulesFormTemplate2> MakeFormTemplate(const FormTemplate& form);

_com_ptr_t<IFormTemplateGroup> MakeFormTemplateGroup(const std::string& id) {
    return MakeObject(Find(TheSampleRules().formTemplateGroups, id));
}

_com_ptr_t<IUnknown> MakeFormRulesInfo() { return Make<FormRulesInfo>()->Unknown(); }

}  // namespace standin::rules
