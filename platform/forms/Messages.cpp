#include "base/ProcessWide.h"

#include <standin/forms/User.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/Messages.h>

namespace {

using standin::MessageKind;

struct WaitCursors {
    int count = 0;
};

std::string Logged(Util::SourceContext context, const Util::TString& text) {
    Util::Ops::MessageFunctor(Util::LogLevel::Trace, Util::LogEvent::Diagnostic, context)("Message: %s",
                                                                                          text.c_str());
    return text.c_str();
}

void Show(Util::SourceContext context, MessageKind kind, const Util::TString& text) {
    standin::TheUser().Tell(kind, Logged(context, text));
}

Util::TString Titled(const Util::TString& title, const Util::TString& text) { return title + "\n" + text; }

Util::TString TextOf(HINSTANCE module, MessageId id) { return Util::LoadText(module, {id, 0}); }

std::vector<std::string> ButtonsOf(HINSTANCE module, MessageId id) {
    std::vector<std::string> buttons;
    Util::TString caption;
    for (std::int16_t index = 1;
         Util::GetResourceManager().LoadString(module, id, index, caption, INT32_MAX).Succeeded(); ++index)
        buttons.emplace_back(caption.View());
    return buttons;
}

}  // namespace

Util::TString FillParameters(const Util::TString& text, MessageParameters parameters) {
    Util::TString filled;
    for (std::string_view rest = text.View(); !rest.empty();) {
        const std::size_t number = rest.size() > 1 && rest[0] == '%' ? rest[1] - '0' : 0;
        const bool isPlace = number >= 1 && number <= parameters.size();
        filled.Append(isPlace ? parameters.begin()[number - 1].View() : rest.substr(0, 1));
        rest.remove_prefix(isPlace ? 2 : 1);
    }
    return filled;
}

void InfoMsgO(Util::SourceContext context, HINSTANCE module, Util::TextId text,
              MessageParameters parameters) {
    VelInfoMsgO(context, FillParameters(Util::LoadText(module, text), parameters));
}

void WarnMsgO(Util::SourceContext context, HINSTANCE module, Util::TextId text,
              MessageParameters parameters) {
    VelWarnMsgO(context, FillParameters(Util::LoadText(module, text), parameters));
}

void VelInfoMsgO(Util::SourceContext context, const Util::TString& text) {
    Show(context, MessageKind::Information, text);
}

void VelWarnMsgO(Util::SourceContext context, const Util::TString& text) {
    Show(context, MessageKind::Warning, text);
}

void VelWarnMsgO(Util::SourceContext context, MessageId id) {
    VelWarnMsgO(context, TextOf(GetVelWinInstance(), id));
}

void VelErrorMsgO(Util::SourceContext context, const Util::TString& text) {
    Show(context, MessageKind::Error, text);
}

bool YesNoMsgO(Util::SourceContext context, HINSTANCE module, Util::TextId question,
               MessageParameters parameters) {
    return standin::TheUser().Confirm(
        Logged(context, FillParameters(Util::LoadText(module, question), parameters)));
}

bool VelConfirmMsgO(Util::SourceContext context, const Util::TString& title, const Util::TString& question) {
    return standin::TheUser().Confirm(Logged(context, Titled(title, question)));
}

std::int32_t VelActionMessageO(Util::SourceContext context, HINSTANCE module, MessageId id,
                               const ActMsgText* text) {
    const Util::TString message = FillParameters(TextOf(module, id), {text ? text->body : ""});
    const std::vector<std::string> buttons = ButtonsOf(module, id);
    if (buttons.size() > 1)
        return standin::TheUser().Choose(Logged(context, message), buttons).value_or(-1) + 1;
    VelWarnMsgO(context, message);
    return 1;
}

std::int32_t MessageContextContainer::VELMSG_MessageO(HINSTANCE module, Util::TextId title,
                                                      const Util::TString& question) const {
    return VelConfirmMsgO(m_context, Util::LoadText(module, title), question) ? kConfirmed : kDismissed;
}

std::int32_t MessageContextContainer::VELMSG_MessageOHTML(HINSTANCE module, MessageId text,
                                                          const Util::TString& title,
                                                          std::initializer_list<MessageId> buttons) const {
    std::vector<std::string> captions;
    for (const MessageId button : buttons) captions.emplace_back(TextOf(module, button).View());
    const std::string question = Logged(m_context, Titled(title, TextOf(module, text)));
    return standin::TheUser().Choose(question, captions).value_or(kDismissed);
}

CWaitCursor::CWaitCursor() {
    if (standin::ProcessWide<WaitCursors>().count++ == 0) standin::TheUser().ShowBusy(true);
}

CWaitCursor::~CWaitCursor() {
    if (--standin::ProcessWide<WaitCursors>().count == 0) standin::TheUser().ShowBusy(false);
}
