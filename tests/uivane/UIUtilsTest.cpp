/*
 * Tests the `I_KYT_UIUtils` interface on a panel of nested widgets in a running host. Each test
 * calls the interface and then compares its answer with the widget data, read directly from the
 * tree. The operations report in two ways: result codes, where 0 is success and 1 is failure, and
 * booleans, where true is success. The sweep at the end repeats the operations with one host
 * request refused at a time, each run in a new `Scene`.
 */
#include "host/ui/UserInterface.h"
#include "sdk/ui/Actions.h"
#include "support/FailureSweep.h"
#include "uivane/I_KYT_UIUtils.h"

namespace {

using State = IWidgetCheckState::State;

// Panel 1 holds the slider 5 and the panel 2, which holds the check box 6 and the panel 3, which
// holds the label 4 and the list 7. `kAbsent` belongs to no widget.
constexpr WidgetID kPanel{1}, kOuter{2}, kInner{3}, kLabel{4}, kSlider{5}, kBox{6}, kList{7}, kAbsent{99};
// The ID that the dialog_owner plug-in gives in its declarations; the two must stay equal.
constexpr PluginID kDialogOwner{0xd1a};

constexpr WidgetDeclaration kInnermost[] = {{kLabel, kTextWidgetBoss, "old"}, {kList, kListWidgetBoss}};
constexpr WidgetDeclaration kMiddle[] = {{kBox, kCheckBoxWidgetBoss},
                                         {kInner, kPanelWidgetBoss, "", kInnermost}};
constexpr WidgetDeclaration kTop[] = {{kSlider, kValueWidgetBoss}, {kOuter, kPanelWidgetBoss, "", kMiddle}};

/// A panel with nested widgets. Its list holds "a" and "b", and "b" is selected.
struct Scene : TestHost {
    // The body runs after the member initialisers below, so the tree is already built when the
    // list is filled.
    Scene() : TestHost({"uivane", "dialog_owner"})
    {
        At(kList).entries = {PMString("a"), PMString("b")};
        At(kList).selected = 1;
    }

    // The result is not checked, so the ID must be that of a widget below the root.
    Widget& At(WidgetID id) const { return *root.FindDescendant(id); }
    const auto& Dialogs() const { return ApplicationBoss().Find<DialogManager>()->dialogs; }

    // Members are initialised in the order of declaration, and these build on one another: `root`
    // needs `panels`, and `panel` needs `root`.
    InterfacePtr<I_KYT_UIUtils> ui = QueryUtility<I_KYT_UIUtils>();
    PanelManager& panels = *ApplicationBoss().Find<PanelManager>();
    Widget& root = panels.AddPanel({kPanel, kPanelWidgetBoss, "", kTop});
    IWidgetContainer* panel = FindOn<IWidgetContainer>(&root);
    // Recognisable starting values, which show whether an operation wrote to its output.
    PMString text{"given"};
    int32_t index = 77;
};

// `Scene` is kept apart from the test class so that the sweep can construct one for each run.
struct UIUtils : testing::Test, Scene {};

TEST_F(UIUtils, LookupsFindNestedWidgetsAndHandOutNoReference)
{
    // A text widget as a top-level panel: it can be found by its ID, but has no container to give.
    panels.AddPanel({WidgetID{50}, kTextWidgetBoss});
    // Counted after the panel is added, so that only the lookups can make a difference. They
    // return plain pointers, which the caller has no reference to release for.
    const int64_t references = objects.CountReferences();
    EXPECT_EQ(ui->FindPanelContainer(kPanel), panel);
    EXPECT_EQ(ui->FindWidgetView(panel, kLabel), FindOn<IWidgetView>(&At(kLabel)));
    EXPECT_EQ(objects.CountReferences(), references);

    EXPECT_EQ(ui->FindPanelContainer(kAbsent), nullptr);
    EXPECT_EQ(ui->FindPanelContainer(WidgetID{50}), nullptr) << "a panel without a container";
    EXPECT_EQ(ui->FindWidgetView(panel, kAbsent), nullptr);
    // The search goes down from the container it is given. The slider is in the same panel, but
    // above `kInner`.
    EXPECT_EQ(ui->FindWidgetView(FindOn<IWidgetContainer>(&At(kInner)), kSlider), nullptr);
}

TEST_F(UIUtils, EnableAndShowChangeOnlyWhatDiffers)
{
    const Widget& label = At(kLabel);
    // The counter runs on through the rounds. The label starts enabled and visible, so the first
    // round changes nothing; switching both off makes 2, repeating that adds none, and switching
    // both on again makes 4.
    for (const auto& [state, changes] : {std::pair{true, 0}, {false, 2}, {false, 2}, {true, 4}}) {
        EXPECT_EQ(ui->EnableWidget(panel, kLabel, state), 0);
        EXPECT_EQ(label.enabled, state);
        EXPECT_EQ(ui->ShowWidget(panel, kLabel, state), 0);
        EXPECT_EQ(label.visible, state);
        EXPECT_EQ(label.changes, changes);
    }
}

TEST_F(UIUtils, OnlyTheFlagOneChecksABox)
{
    const State third{1};
    // Each case is the state before, the flag and the state after. The flag is not read as a
    // boolean: 2 and -1 clear the box just as 0 does.
    const std::tuple<State, Bool16, State> cases[] = {
        {State::kOff, 1, State::kOn},  {State::kOn, 1, State::kOn},   {third, 1, State::kOn},
        {State::kOff, 0, State::kOff}, {State::kOn, 0, State::kOff},  {third, 0, State::kOff},
        {State::kOn, 2, State::kOff},  {State::kOn, -1, State::kOff},
    };
    Widget& box = At(kBox);
    for (const auto& [before, flag, after] : cases) {
        box.checkState = before;
        // Set back for each case, so that the check below sees 0 when the box already had the
        // wanted state and 1 otherwise.
        box.changes = 0;
        EXPECT_EQ(ui->SetCheckState(panel, kBox, flag), 0);
        EXPECT_EQ(box.checkState, after) << flag;
        EXPECT_EQ(box.changes, before == after ? 0 : 1) << flag;
    }
}

TEST_F(UIUtils, TextGoesInUntranslatable)
{
    // This call takes the caller's string itself and marks it, so a caller who needs it
    // translatable later must pass a copy.
    EXPECT_TRUE(ui->SetWidgetText(panel, kLabel, text));
    EXPECT_FALSE(text.IsTranslatable()) << "the mark is made on the caller's own string";
    EXPECT_FALSE(At(kLabel).text.IsTranslatable());

    const K2Vector<PMString> strings{PMString("c"), PMString("d")};
    EXPECT_EQ(ui->AddListItems(panel, kList, strings), 0);
    // An empty list of strings is a success that adds nothing.
    EXPECT_EQ(ui->AddListItems(panel, kList, {}), 0);
    // The entries equal the given strings although only the entries are marked untranslatable, so
    // comparing strings does not look at the mark. The caller's vector keeps its strings as they
    // were.
    EXPECT_THAT(At(kList).entries, ElementsAre(PMString("a"), PMString("b"), strings[0], strings[1]));
    EXPECT_FALSE(At(kList).entries[3].IsTranslatable());
    EXPECT_TRUE(strings[1].IsTranslatable());
}

TEST_F(UIUtils, SelectingNoEntrySucceedsButHasNoText)
{
    // A text that no entry has clears the selection, which was "b", and the call still succeeds.
    // The index is then -1.
    EXPECT_EQ(ui->SelectListItemByText(panel, kList, PMString("absent")), 0);
    EXPECT_EQ(ui->GetSelectedListIndex(panel, kList, &index), 0);
    EXPECT_EQ(index, -1);
    // The list has two entries, so index 2 is just past the end. That too is accepted, and leaves
    // no text to get.
    EXPECT_EQ(ui->SelectListItem(panel, kList, 2), 0);
    EXPECT_EQ(ui->GetSelectedListText(panel, kList, text), 1);
    EXPECT_EQ(text, PMString("given"));
    EXPECT_EQ(ui->GetSelectedListIndex(panel, kList, nullptr), 1);

    // Guards against taking index 0 for "nothing selected".
    EXPECT_EQ(ui->SelectListItem(panel, kList, 0), 0);
    EXPECT_EQ(ui->GetSelectedListText(panel, kList, text), 0) << "index 0 is an entry";
    EXPECT_EQ(text, PMString("a"));
}

TEST_F(UIUtils, NoContainerOrTheWrongWidgetFailsAndTouchesNothing)
{
    // Expects failure from the operations that need a particular kind of widget. Enabling and
    // showing are not among them, as they apply to a plain panel as well.
    const auto allFail = [&](IWidgetContainer* container, WidgetID widget) {
        EXPECT_EQ(ui->SetWidgetValue(container, widget, 1), 1);
        EXPECT_FALSE(ui->SetWidgetText(container, widget, text));
        EXPECT_FALSE(ui->GetWidgetText(container, widget, text));
        EXPECT_EQ(ui->AddListItem(container, widget, text), 1);
        EXPECT_EQ(ui->ClearList(container, widget), 1);
        EXPECT_EQ(ui->SelectListItemByText(container, widget, text), 1);
        EXPECT_EQ(ui->SelectListItem(container, widget, 0), 1);
        EXPECT_EQ(ui->GetSelectedListIndex(container, widget, &index), 1);
        EXPECT_EQ(ui->GetSelectedListText(container, widget, text), 1);
        EXPECT_EQ(ui->SetCheckState(container, widget, 1), 1);
    };
    // The widget exists, but a panel has no value, text, list or check box.
    allFail(panel, kInner);
    // A null container has to be turned down before the host is asked for anything, so the list of
    // requests must be empty.
    EXPECT_THAT(RequestsOf([&] {
                    allFail(nullptr, kList);
                    EXPECT_EQ(ui->EnableWidget(nullptr, kList, false), 1);
                    EXPECT_EQ(ui->ShowWidget(nullptr, kList, false), 1);
                }),
                IsEmpty());
    // The failed calls left the outputs alone, and `SetWidgetText` did not even mark the string as
    // it does when it succeeds.
    EXPECT_EQ(text, PMString("given"));
    EXPECT_TRUE(text.IsTranslatable());
    EXPECT_EQ(index, 77);
}

TEST_F(UIUtils, OpensTheDialogThatAPlugInDeclares)
{
    // The first call has the right plug-in but a view it does not declare; the second has the
    // right number under another plug-in. Neither may leave a dialog behind.
    EXPECT_EQ(ui->OpenDialogFromResource(kDialogOwner, 101, 0), 1);
    EXPECT_EQ(ui->OpenDialogFromResource(kKTWUIPluginID, 100, 0), 1);
    EXPECT_THAT(Dialogs(), IsEmpty());

    // Asserted, because the next line needs the dialog to be there.
    ASSERT_EQ(ui->OpenDialogFromResource(kDialogOwner, 100, 42), 0);
    const Dialog& dialog = *Dialogs().at(0);
    EXPECT_TRUE(dialog.isOpen);
    EXPECT_EQ(dialog.option, 42);
    EXPECT_EQ(dialog.resource.type, 0x56494557U);
    EXPECT_EQ(dialog.resource.flag, 1);
    // Widget 2 and its text come from the plug-in's declaration, so finding them shows that the
    // dialog's tree was built from it.
    EXPECT_TRUE(ui->GetWidgetText(dialog.root->Find<IWidgetContainer>(), WidgetID{2}, text));
    EXPECT_EQ(text, PMString("Your name"));
}

TEST_F(UIUtils, OnlyTheAboutActionShowsTheAboutBox)
{
    // Handed straight to the component, the wrong ID is ignored; sent through the host, it is not
    // accepted at all. Neither way may raise an alert.
    objects.Make<IActionComponent>(kKTWUIActionComponentBoss)->HandleAction(nullptr, ActionID{0xe1041});
    EXPECT_FALSE(InvokeAction(*this, ActionID{0xe1041}));
    EXPECT_THAT(alerts, IsEmpty());

    EXPECT_TRUE(InvokeAction(*this, ActionID{0xe1040}));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_THAT(alerts[0].message, testing::StartsWith("Uivane 1.0"));
    EXPECT_THAT(alerts[0].buttons, ElementsAre("OK"));
}

// Each row gives what the operation reported and then whether its effect is there. The values
// stand in braces, which evaluate from left to right, so the operation has run before its effect
// is read. No row names a dispensable or halfway request, so refusing any one request must bring
// both a reported failure and no effect. The arguments ask for something the scene does not have
// yet: entry 1 is selected at first, so the rows that select ask for entry 0. A new row must do
// the same, or a failed run would seem to have worked.
TEST(FailureSweep, UIUtils)
{
    // clang-format off
    Sweep<Scene>({
        {"SetWidgetValue", [](Scene& s) { return Outcome{
            s.ui->SetWidgetValue(&s.root, kSlider, 9), s.At(kSlider).value == 9}; }},
        {"EnableWidget", [](Scene& s) { return Outcome{
            s.ui->EnableWidget(s.panel, kBox, false), !s.At(kBox).enabled}; }},
        {"ShowWidget", [](Scene& s) { return Outcome{
            s.ui->ShowWidget(s.panel, kBox, false), !s.At(kBox).visible}; }},
        {"FindPanelContainer", [](Scene& s) { return Just(s.ui->FindPanelContainer(kPanel) == s.panel); }},
        {"SetWidgetText", [](Scene& s) { return Outcome{
            s.ui->SetWidgetText(s.panel, kLabel, s.text), s.At(kLabel).text == PMString("given")}; }},
        {"GetWidgetText", [](Scene& s) { return Outcome{
            s.ui->GetWidgetText(s.panel, kLabel, s.text), s.text == PMString("old")}; }},
        {"AddListItem", [](Scene& s) { return Outcome{
            s.ui->AddListItem(s.panel, kList, s.text), s.At(kList).entries.back() == s.text}; }},
        {"AddListItems", [](Scene& s) { return Outcome{
            s.ui->AddListItems(s.panel, kList, {s.text, s.text}), s.At(kList).entries.size() == 4}; }},
        {"ClearList", [](Scene& s) { return Outcome{
            s.ui->ClearList(s.panel, kList), s.At(kList).entries.empty()}; }},
        {"SelectListItemByText", [](Scene& s) { return Outcome{
            s.ui->SelectListItemByText(s.panel, kList, PMString("a")), s.At(kList).selected == 0}; }},
        {"SelectListItem", [](Scene& s) { return Outcome{
            s.ui->SelectListItem(s.panel, kList, 0), s.At(kList).selected == 0}; }},
        {"GetSelectedListIndex", [](Scene& s) { return Outcome{
            s.ui->GetSelectedListIndex(s.panel, kList, &s.index), s.index == 1}; }},
        {"GetSelectedListText", [](Scene& s) { return Outcome{
            s.ui->GetSelectedListText(s.panel, kList, s.text), s.text == PMString("b")}; }},
        {"FindWidgetView", [](Scene& s) { return Just(s.ui->FindWidgetView(s.panel, kList) != nullptr); }},
        {"OpenDialogFromResource", [](Scene& s) { return Outcome{
            s.ui->OpenDialogFromResource(kDialogOwner, 100, 0), !s.Dialogs().empty()}; }},
        {"SetCheckState", [](Scene& s) { return Outcome{
            s.ui->SetCheckState(s.panel, kBox, 1), s.At(kBox).checkState == State::kOn}; }},
    });
    // clang-format on
}

}  // namespace
