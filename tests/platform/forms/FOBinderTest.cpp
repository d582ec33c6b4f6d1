/*
 * Checks that FOBinder forwards its set, get, check, advise and unadvise operations to the
 * callbacks it was built with, and what it does when some are missing. The fixture plays the bound
 * object: its methods work on one date and one list of listeners, so each forwarded call leaves a
 * trace there. LogCapture collects the faults that a badly equipped binder reports.
 */
#include "support/LogCapture.h"
#include "support/Values.h"

#include <velquin/forms/FOBinder.h>

#include <gmock/gmock.h>

namespace {

class FOBinderTest : public testing::Test {
public:
    const DateType32& Get() const { return date; }
    HRESULT Set(const DateType32& value, CBFunctor0 completion) {
        date = value;
        completion();
        return S_OK;
    }
    HRESULT Check(const DateType32& value) { return LegalDate(value) ? S_OK : E_INVALIDARG; }
    // Accepts only the address of the fixture's own date, so a binder that delivered a copy would
    // fail. S_FALSE, unlike S_OK, shows that the receiver's result is passed through.
    HRESULT Receive(const void* value) { return value == &date ? S_FALSE : E_FAIL; }
    void Advise(CBFunctor0 onChange) { listeners.push_back(onChange); }
    // Removal goes by equality: functors bound to the same object and member must compare equal.
    void Unadvise(CBFunctor0 onChange) { std::erase(listeners, onChange); }
    void Complete() { ++completions; }

    LogCapture log;
    DateType32 date = "2024-06-14"_date;
    std::vector<CBFunctor0> listeners;
    int completions = 0;
    const CBFunctor0 complete{this, &FOBinderTest::Complete};
};

TEST_F(FOBinderTest, PassesEachOperationToItsCallback) {
    FOBinder<DateType32> binder({this, &FOBinderTest::Set}, {this, &FOBinderTest::Get},
                                {this, &FOBinderTest::Check}, {this, &FOBinderTest::Advise},
                                {this, &FOBinderTest::Unadvise});

    EXPECT_EQ(binder.SetValue("2024-06-28"_date, complete), S_OK);
    EXPECT_EQ(binder.GetValue(), "2024-06-28"_date);
    EXPECT_EQ(completions, 1);
    // The fixture's Check() refuses a null date, and the binder must hand that refusal on.
    EXPECT_EQ(binder.CheckValue(NullDate()), E_INVALIDARG);
    EXPECT_EQ(binder.DeliverValue({this, &FOBinderTest::Receive}), S_FALSE);
    EXPECT_EQ(binder.GetValueSize(), 4U);

    binder.Advise(complete);
    EXPECT_EQ(listeners.size(), 1U);
    binder.Unadvise(complete);
    EXPECT_TRUE(listeners.empty());
}

TEST_F(FOBinderTest, WithAGetterAloneItIsReadOnly) {
    FOBinder<DateType32> binder({}, {this, &FOBinderTest::Get});

    // Without a setter the call fails and the completion must not run, or a caller would take the
    // value for stored.
    EXPECT_EQ(binder.SetValue(NullDate(), complete), E_FAIL);
    EXPECT_EQ(completions, 0);
    // With no check callback a value passes, even the null date refused in the test above.
    EXPECT_EQ(binder.CheckValue(NullDate()), S_OK);
    binder.Advise(complete);
    binder.Unadvise(complete);
}

TEST_F(FOBinderTest, ABoundCallbackIsItsObjectAndMemberCalledThroughItsInvoker) {
    using Setter = CBFunctor2wRet<const DateType32&, CBFunctor0, HRESULT>;
    const Setter set(this, &FOBinderTest::Set);

    EXPECT_EQ(set("2024-07-01"_date, complete), S_OK);
    // The invoker is a static function of the functor type that takes the functor as its first
    // argument. Both ways of calling must reach Set(), hence two completions.
    const auto invoke = &Setter::InvokeBoundCallback<FOBinderTest, decltype(&FOBinderTest::Set)>;
    EXPECT_EQ(invoke(set, "2024-07-02"_date, complete), S_OK);
    EXPECT_EQ(date, "2024-07-02"_date);
    EXPECT_EQ(completions, 2);
}

TEST_F(FOBinderTest, ReportsMissingCallbacks) {
    // Construction alone reports the faults: the getter is required, and advise and unadvise must
    // come as a pair. The missing setter and check are no fault.
    const FOBinder<DateType32> binder({}, {}, {}, {this, &FOBinderTest::Advise});

    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre("bool (get)", "bool (m_advise) == bool (m_unadvise)"));
    EXPECT_THAT(log.Texts(), testing::Contains("Cannot Continue--check for bool (get) failed."));
}

}  // namespace
