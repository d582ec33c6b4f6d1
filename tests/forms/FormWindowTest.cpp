#include "support/HostTest.h"

#include <standin/forms/FormScript.h>
#include <standin/forms/LayoutResources.h>
#include <velquin/forms/FormWin.h>

namespace {

using standin::FormDriver;
using standin::FormScript;
using standin::Impossible;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr LayoutId kLayout = 1;
constexpr FormObjId kGreeting = 100;
constexpr FormObjId kItems = 102;
constexpr FormObjId kLeaveButton = 103;

constexpr const char* kLayouts = R"(
[payroll.form.1]
title = "Sample"
objects = [
    { id = 100 },
    { id = 101, kind = "choice", choices = 11170 },
    { id = 102, kind = "listbox", label = "Items" },
    { id = 103, kind = "button", text = "L&eave now" },
    { id = 104, kind = "link", text = "Learn more", opens = "the help" },
    { id = 105, kind = "button", text = "Secret", visible = false },
    { id = 51, kind = "button", text = "OK" },
    { id = 52, kind = "button", text = "Cancel" },
])";

class FormWindowTest : public HostTest {
protected:
    FormWindowTest() { standin::AddLayouts(kLayouts); }

    FormObjId Show(FormScript::Steps steps, LayoutOptions layout = {}, bool modal = true) {
        const FormScript script(std::move(steps));
        return FormWinCreate(GetVelPInstance(), kLayout, Procedure, {this, modal, std::move(layout)});
    }

    std::map<FormEvent, FormParam> answers;
    std::vector<FormEvent> events;
    FormMgrTag* form = nullptr;

private:
    static FormParam Procedure(FormWinTag* window, FormEvent event, FormObjTag* /*object*/, FormObjId /*id*/,
                               FormParam first, FormParam /*second*/) {
        auto& test = *static_cast<FormWindowTest*>(FormWinGetRefCon(window));
        test.form = FormWinGetFormMgr(window);
        test.events.push_back(event);
        if (event == FormEvent::GetItemText) {
            const auto* request = FromFormParam<ListItemRequest>(first);
            Bucket_AppendObject(request->bucket, request->index == 0 ? "first" : "second");
        }
        return test.answers[event];
    }
};

TEST_F(FormWindowTest, TheAnswersOfItsProcedureDecideWhetherAClickClosesIt) {
    using enum FormEvent;
    const struct {
        FormObjId button;
        std::map<FormEvent, FormParam> answers;
        bool closes;
    } cases[] = {
        {kOkButton, {}, true},
        {kOkButton, {{ObjClick, PackClickResult(FormClickReturnType::Handled)}}, false},
        {kOkButton, {{CloseCheck, 1}}, false},
        {kOkButton, {{CloseCheck, 1}, {Save, 1}}, true},
        {kCancelButton, {{CloseCheck, 1}}, true},
        {kCancelButton, {{CloseCheck, 1}, {QueryClose, 1}}, false},
        {kLeaveButton, {}, false},
        {kLeaveButton, {{ObjClick, PackClickResult(FormClickReturnType::CloseWindow, 7)}}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        answers = each.answers;
        const FormObjId result = Show([&](const FormDriver& window) {
            window.Click(each.button);
            EXPECT_EQ(window.IsOpen(), !each.closes);
        });
        EXPECT_EQ(result, each.closes ? each.button : kCancelButton);
    }
}

TEST_F(FormWindowTest, TellsItsProcedureOfItsLifeAndLeavesNoUsableHandle) {
    using enum FormEvent;
    Show([](const FormDriver&) {}, {}, false);
    EXPECT_THAT(events, ElementsAre(Init, Opened, Deactivated, Closed));
    FormMgrHideObj(form, kGreeting);
    EXPECT_THAT(log.TakeFaults(), testing::SizeIs(1));

    answers[Init] = 1;
    EXPECT_EQ(Show([](const FormDriver&) { FAIL() << "A refused window was shown"; }), kCancelButton);
    EXPECT_EQ(FormWinCreate(GetVelPInstance(), 2, nullptr), kCancelButton);
    EXPECT_THAT(log.TakeFaults(), ElementsAre("Missing resource: form 2"));
}

TEST_F(FormWindowTest, BoundDataFollowsTheFields) {
    Util::TString greeting;
    std::int32_t row = 0;
    answers[FormEvent::GetItemCount] = 2;
    Show(
        [&](const FormDriver& window) {
            greeting = "Hello";
            EXPECT_EQ(window.Text(kGreeting), "Hello");
            EXPECT_THAT(window.List().ColumnTexts(0), ElementsAre("first", "second"));
            EXPECT_EQ(row, kNoRow);
            window.SelectRow(1);
            EXPECT_EQ(row, 1);

            answers[FormEvent::GetItemCount] = 1;
            FormMgrRefreshObj(form, kItems);
            EXPECT_THAT(window.List().ColumnTexts(0), ElementsAre("first"));
            EXPECT_EQ(row, kNoRow);
        },
        {.bindings = {{kGreeting, &greeting}, {kItems, &row}}});
}

TEST_F(FormWindowTest, APersonCanDoOnlyWhatIsOnOffer) {
    Show([&](const FormDriver& window) {
        const auto refuses = [](const char* why) { return ThrowsMessage<Impossible>(StrEq(why)); };
        EXPECT_THAT([&] { window.Click("secret"); }, refuses("there is no button 'secret'"));
        EXPECT_THAT([&] { window.Click("lea"); }, refuses("'lea' could be more than one button"));
        EXPECT_THAT([&] { window.SelectRow(0); }, refuses("there is no row 1: the list has 0"));
        FormMgrDisableObj(form, kLeaveButton);
        EXPECT_THAT([&] { window.Click("leave"); }, refuses("'Leave now' is not available now"));
        window.Click("MORE");
    });
    EXPECT_THAT(user.notices, ElementsAre("Velquin would open the help."));
}

}  // namespace
