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
/// Answers whether the user said yes.
bool YesNoMsgO(Util::SourceContext context, HINSTANCE module, Util::TextId question,
               MessageParameters parameters = {});

// Messages whose text the caller has. It may hold simple HTML: bold, underline, line breaks and lists.
void VelInfoMsgO(Util::SourceContext context, const Util::TString& text);
void VelWarnMsgO(Util::SourceContext context, const Util::TString& text);
void VelErrorMsgO(Util::SourceContext context, const Util::TString& text);
/// Answers whether the user confirmed.
bool VelConfirmMsgO(Util::SourceContext context, const Util::TString& title, const Util::TString& question);

/// A numbered message is a string list of its own: entry 0 is its text, entries 1 and up are its buttons.
using MessageId = std::int16_t;

/// A numbered warning of the application.
void VelWarnMsgO(Util::SourceContext context, MessageId id);

/// What takes the place of %1 in an action message.
struct ActMsgText {
    Util::TString body;
};

/// A numbered message. Answers the number of the button chosen, from 1, or 0 when the user chose none.
std::int32_t VelActionMessageO(Util::SourceContext context, HINSTANCE module, MessageId id,
                               const ActMsgText* text = nullptr);

/// Message boxes that answer the position of the button chosen, from 0.
class MessageContextContainer {
public:
    static constexpr std::int32_t kConfirmed = 0;
    static constexpr std::int32_t kDismissed = -1;

    explicit MessageContextContainer(Util::SourceContext context) : m_context(context) {}

    void InfoMsgO(HINSTANCE module, Util::TextId text) const { ::InfoMsgO(m_context, module, text); }
    /// A question to confirm.
    std::int32_t VELMSG_MessageO(HINSTANCE module, Util::TextId title, const Util::TString& question) const;
    /// The text and the captions of the buttons are those of numbered messages.
    std::int32_t VELMSG_MessageOHTML(HINSTANCE module, MessageId text, const Util::TString& title,
                                     std::initializer_list<MessageId> buttons) const;

private:
    Util::SourceContext m_context;
};

/// Shows that the application is busy for as long as it lives.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
};
