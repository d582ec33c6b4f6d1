#pragma once

#include <velquin/base/TString.h>

#include <initializer_list>

/// What takes the places of %1, %2, ... in a message's text.
using MessageParameters = std::initializer_list<Util::TString>;

/// An inserted text is not searched for further places.
Util::TString FillParameters(const Util::TString& text, MessageParameters parameters);

// Messages from a module's string lists.
void InfoMsgO(Util::SourceContext context, HINSTANCE module, Util::TextId text,
              MessageParameters parameters = {});
void WarnMsgO(Util::SourceContext context, HINSTANCE module, Util::TextId text,
              MessageParameters parameters = {});

// Messages whose text the caller has.
void VelInfoMsgO(Util::SourceContext context, const Util::TString& text);
void VelWarnMsgO(Util::SourceContext context, const Util::TString& text);

/// Shows that the application is busy for as long as it lives.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
};
