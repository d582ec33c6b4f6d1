#include "base/ProcessWide.h"

#include <standin/forms/User.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/Messages.h>

namespace {

using standin::MessageKind;

struct WaitCursors {
    int count = 0;
};

void Show(Util::SourceContext context, MessageKind kind, const Util::TString& text) {
    Util::Ops::MessageFunctor(Util::LogLevel::Trace, Util::LogEvent::Diagnostic, context)("Message: %s",
                                                                                          text.c_str());
    standin::TheUser().Tell(kind, text.c_str());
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

CWaitCursor::CWaitCursor() {
    if (standin::ProcessWide<WaitCursors>().count++ == 0) standin::TheUser().ShowBusy(true);
}

CWaitCursor::~CWaitCursor() {
    if (--standin::ProcessWide<WaitCursors>().count == 0) standin::TheUser().ShowBusy(false);
}
