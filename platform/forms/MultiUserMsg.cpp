#include <velquin/base/Strings.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/MultiUserMsg.h>

namespace {

constexpr std::int16_t kTexts = 6230;
constexpr Util::TextId kHeldByAnother{kTexts, 1};
constexpr Util::TextId kCannotLock{kTexts, 2};
constexpr int kFirstFeatureName = 100;

}  // namespace

void MU_FeatureLockMsg::Show() const {
    const auto nameIndex = static_cast<std::int16_t>(kFirstFeatureName + static_cast<int>(m_feature));
    const auto& holder = m_refusal.holder;
    WarnMsgO("multiuser", GetVelWinInstance(), holder ? kHeldByAnother : kCannotLock,
             {holder ? holder->MyName() : "", Util::LoadText(GetVelWinInstance(), {kTexts, nameIndex})});
}
