/*
 * Checks how page items are created, told apart, selected, grouped, resized, fitted, found by
 * position and deleted. The document has two pages on its first spread and one on its second, and
 * positions are compared on the pasteboard. Where a test needs an unusual state, such as a turned
 * group or a missing layer, it edits the document's content directly and then calls the utility.
 * The outputs number, list and ref are shared by the calls of a test and keep their values between
 * them, so the order of calls matters. Two sweeps at the end run the utilities on a richer Scene.
 */
#include "host/layout/ItemCommands.h"
#include "host/layout/Items.h"
#include "support/Layout.h"

#include <cmath>

namespace {

/// Where the second spread lies on the pasteboard.
constexpr PMReal kSecondSpread = 872;

struct PageItemUtils : testing::Test, Layout {
    UIDRef GraphicAt(const PMPoint& point, int32_t spread = 0)
    {
        // Starts from a reference that is not null. A miss must set it to gNull, since one that
        // left it alone would fail the check below.
        UIDRef found = doc;
        const bool hit = itemUtils->FindGraphicFrameAtPoint(doc, spread, point, found);
        EXPECT_EQ(hit, found != UIDRef::gNull);
        return found;
    }
};

TEST_F(PageItemUtils, FramesAreCreatedWhereAskedOnASpreadThatIsMoved)
{
    Edit().preferences.textFrameColumns.count = 3;
    // Sizes are 16.16 fixed point: 98304 / 65536 = 1.5 and 131072 / 65536 = 2. From (5, 6) on the
    // second spread this gives right = 6.5 and bottom = 872 + 8.
    const UIDRef frame = itemUtils->CreateFrameOnSpread(doc, 1, {5, 6}, 98304, 131072);
    const UIDRef box = itemUtils->CreateTextFrameOnSpread(doc, 1, {5, 6}, 98304, 131072);
    for (const UIDRef& item : {frame, box}) {
        EXPECT_EQ(OnPasteboard(item), (PMRect{5, kSecondSpread + 6, 6.5, kSecondSpread + 8}));
        EXPECT_EQ(Content().As<SpreadLayer>(ItemOf(item).parent)->layer, Content().currentLayer);
    }
    // An empty rectangle serves as a point, because the conversion to the pasteboard works on
    // rectangles.
    PMRect place{5, 6, 5, 6};
    TransformInnerRectToPasteboard(Query<IItemGeometry>(SpreadRef(1)).get(), &place);
    EXPECT_EQ(GraphicAt(place.LeftTop(), 1), frame) << "found as the header tells";
    // The text frame takes its three columns from the preferences edited above, whereas the
    // graphic frame reports one.
    EXPECT_EQ(itemUtils->GetFrameColumnCount(box, number), 0);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(itemUtils->GetFrameColumnCount(frame, number), 1);

    // The document has spreads 0 and 1, so both 2 and -1 are out of range and yield gNull.
    EXPECT_EQ(itemUtils->CreateFrameOnSpread(doc, 2, {}, 1, 1), UIDRef::gNull);
    EXPECT_EQ(itemUtils->CreateTextFrameOnSpread(doc, -1, {}, 1, 1), UIDRef::gNull);
    Reopen();
}

TEST_F(PageItemUtils, OnlyATextFrameFallsBackOnTheFirstLayer)
{
    // Without a current layer a graphic frame is not created, but a text frame goes on the first
    // layer of the document.
    Edit().currentLayer = kInvalidUID;
    EXPECT_EQ(Frame(), UIDRef::gNull);
    EXPECT_EQ(Content().As<SpreadLayer>(ItemOf(TextBox("")).parent)->layer, Content().layers[0]);
}

TEST_F(PageItemUtils, ARectangleStaysWhenItsFollowUpIsSkippedOrFails)
{
    // With an error already pending, the follow-up command is skipped. The rectangle exists and is
    // returned, but it does not yet count as a graphic frame.
    commands.globalError = kPendingError;
    const UIDRef skipped = Frame();
    EXPECT_TRUE(Exists(skipped));
    EXPECT_FALSE(itemUtils->IsGraphicFrame(skipped));

    // Cleared so that the follow-up is attempted this time and meets the refusal instead.
    commands.globalError = kSuccess;
    Refuse(Running(kNewFrameFollowUpCmdBoss));
    EXPECT_EQ(Frame(), UIDRef::gNull);
    // One is the skipped rectangle. The other belongs to the refused call, which returned gNull
    // and yet left its rectangle on the spread.
    EXPECT_EQ(TopLevelItems(Content(), Content().spreads[0]).size(), 2U);
}

TEST_F(PageItemUtils, ATextFrameLandsOnAnItemInATransformedGroup)
{
    const UIDRef item = Frame({10, 20, 30, 40}, 1), group = GroupOf(item, Frame({0, 0, 5, 5}, 1));
    EditItem(item).transform = {.dx = 100};
    EditItem(group).transform = {.xx = 2, .yy = 2, .dy = 50};

    // The box starts at the item's corner (10, 20). The item's shift makes that (110, 20), and the
    // group's doubling and shift make it (220, 90). Its size of 7 by 8 is doubled too, so it ends
    // at (234, 106), all below the start of the second spread.
    const UIDRef box = itemUtils->CreateTextFrameAtItem(doc, item, Units(7), Units(8));
    EXPECT_TRUE(itemUtils->IsChildOf(group, box));
    EXPECT_EQ(OnPasteboard(box), (PMRect{220, kSecondSpread + 90, 234, kSecondSpread + 106}));
}

TEST_F(PageItemUtils, TheKindsOfItemAreToldApart)
{
    const UIDRef frame = Frame(), box = TextBox(""), group = GroupOf(Frame(), Frame());
    // The answers come in the order graphic frame, text frame, several children, path shape. A
    // group is not a path shape, and a spread is none of the four.
    const auto kinds = [&](const UIDRef& item) {
        return std::vector<int>{itemUtils->IsGraphicFrame(item), itemUtils->IsTextFrame(item),
                                itemUtils->IsMultiChildItem(item), itemUtils->IsPathShape(item)};
    };
    EXPECT_THAT(kinds(frame), ElementsAre(1, 0, 0, 1));
    EXPECT_THAT(kinds(box), ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(kinds(group), ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(kinds(SpreadRef(0)), ElementsAre(0, 0, 0, 0));
}

TEST_F(PageItemUtils, APageNumberComesOnlyFromTheItemsOwnDocument)
{
    // The second item lies wholly to the left of the first page, so it has no page number and the
    // call returns 1.
    const UIDRef onThird = Frame({0, 0, 9, 9}, 1), offPage = Frame({-50, 0, -10, 9});
    EXPECT_EQ(itemUtils->GetItemPageNumber(offPage, number), 1);

    // While the twin's window is open the lookup must fail and set -1. Matching by UID alone would
    // find a page of the wrong document. Once the twin is closed, the same call gives 3, counted
    // from 1.
    const UIDRef twin = NewDoc(3);  // Its pages have the same UIDs.
    docUtils->OpenLayoutWindow(twin);
    EXPECT_EQ(itemUtils->GetItemPageNumber(onThird, number), 1);
    EXPECT_EQ(number, -1);

    docUtils->CloseDocument(twin, false);
    EXPECT_EQ(itemUtils->GetItemPageNumber(onThird, number), 0);
    EXPECT_EQ(number, 3);
}

TEST_F(PageItemUtils, APictureIsOnItsFramesPageHoweverFarItReaches)
{
    const UIDRef frame = Frame({500, 0, 590, 9});
    // The picture is 600 wide in a frame that starts at 500, so most of it lies beyond x = 600 on
    // the second page. The frame still decides, and the answer is page 1.
    pictureUtils->ReplaceFrameImage(0, frame, PictureFile("wide.png", 600, 9));
    EXPECT_EQ(itemUtils->GetItemPageNumber(doc.WithUID(ItemOf(frame).children.at(0)), number), 0);
    EXPECT_EQ(number, 1);

    // Taken before the item loses its parent, because it is found through the frame's children.
    // Without a parent it has no page.
    const UIDRef unplaced = doc.WithUID(ItemOf(frame).children.at(0));
    Reparent(Edit(), unplaced.GetUID(), kInvalidUID);
    EXPECT_EQ(itemUtils->GetItemPageNumber(unplaced, number), 1);
}

TEST_F(PageItemUtils, ItemsOfTwoDocumentsAreNotConfused)
{
    const UIDRef first = Frame(), second = Frame();
    // Has the same UID as second but another database, so a comparison of UIDs alone would mistake
    // one for the other.
    const UIDRef foreign(NewDoc(1).GetDataBase(), second.GetUID());
    EXPECT_EQ(itemUtils->GroupItems(first, foreign), 1);
    const UIDRef group = GroupOf(first, second);
    EXPECT_TRUE(itemUtils->IsChildOf(group, second));
    EXPECT_FALSE(itemUtils->IsChildOf(group, foreign));
}

// The second option differs by call: 2 for SelectItem with true, 1 for SelectItems, and 0 for
// SelectItem with false. SelectItems adds to what is selected, while the last call replaces it.
TEST_F(PageItemUtils, OnlySelectItemClearsTheSelection)
{
    const UIDRef first = Frame(), second = Frame();
    const Selection& selection = *ApplicationBoss().Find<Selection>();
    itemUtils->SelectItem(first, true);
    EXPECT_THAT(selection.options, ElementsAre(0, 2));
    itemUtils->SelectItems(UIDList(second));
    EXPECT_THAT(selection.items, ElementsAre(first, second));
    EXPECT_THAT(selection.options, ElementsAre(0, 1));
    itemUtils->SelectItem(second, false);
    EXPECT_THAT(selection.items, ElementsAre(second));
    EXPECT_THAT(selection.options, ElementsAre(0, 0));
}

TEST_F(PageItemUtils, DeletingNothingSucceedsUnlessAnErrorIsPending)
{
    // An empty list is answered without a request to the host, but a pending error still turns the
    // result into 1.
    EXPECT_THAT(RequestsOf([&] { EXPECT_EQ(itemUtils->DeleteItems(UIDList()), 0); }), IsEmpty());
    commands.globalError = kPendingError;
    EXPECT_EQ(itemUtils->DeleteItems(UIDList()), 1);
}

TEST_F(PageItemUtils, AGroupIsResizedDissolvedAndDeletedWithItsMembers)
{
    const UIDRef frame = Frame({10, 10, 20, 20}), box = TextBox("abc", {20, 20, 30, 30}), above = Frame();
    const UIDRef group = GroupOf(box, frame);
    // The group spans 20 by 20 from (10, 10), so it grows by 2 across and 4 down while that corner
    // stays. The box moves from (20, 20) to (30, 50) and becomes 20 by 40. The shift by 100 then
    // gives {130, 50, 150, 90}.
    ASSERT_TRUE(itemUtils->ResizeItem(group, Units(40), Units(80)));
    EditItem(group).transform.dx = 100;
    ASSERT_EQ(itemUtils->UngroupItem(group), 0);
    EXPECT_EQ(OnPasteboard(box), (PMRect{130, 50, 150, 90}));
    // The members return in their stacking order, not in the order passed to GroupOf, and remain
    // below the item created after them.
    EXPECT_THAT(TopLevelItems(Content(), Content().spreads[0]),
                ElementsAre(frame.GetUID(), box.GetUID(), above.GetUID()));

    EXPECT_EQ(itemUtils->GroupItems(frame, frame), kBadInput);
    ASSERT_EQ(itemUtils->DeleteItem(GroupOf(frame, box)), 0);
    EXPECT_FALSE(Exists(box));
    // The story of the deleted box, "abc", has gone with it.
    EXPECT_THAT(Content().stories, IsEmpty());
    Reopen();
}

TEST_F(PageItemUtils, AGroupGoesWithItsLastMember)
{
    const PMRect place{700, 0, 800, 50};
    const UIDRef first = Frame(place), second = Frame(place), inner = GroupOf(first, second);
    const UIDRef outer = GroupOf(inner, Frame(place));
    // The list also names the group that disappears with its members, and that must not make the
    // deletion fail. The outer group keeps its other frame and so survives.
    ASSERT_EQ(
        itemUtils->DeleteItems(UIDList(doc.GetDataBase(), {first.GetUID(), second.GetUID(), inner.GetUID()})),
        0);
    EXPECT_EQ(OnPasteboard(outer), place);

    // The remaining child is the last member, so the outer group goes as well.
    ASSERT_EQ(itemUtils->DeleteItem(doc.WithUID(ItemOf(outer).children.at(0))), 0);
    EXPECT_FALSE(Exists(outer));
}

TEST_F(PageItemUtils, GroupsNestOnlyAsDeepAsCanBeSaved)
{
    UIDRef group = TextBox("deepest");
    // Wraps the group in another one until GroupItems refuses. The bound of twice the limit ends
    // the loop even if no refusal comes.
    for (int i = 0; i < 2 * kDeepestNesting && itemUtils->GroupItems(group, Frame()) == 0; ++i)
        group = doc.WithUID(ItemOf(group).parent);
    // Copying the group into itself would nest it deeper still, so this must be refused as well.
    EXPECT_EQ(copyUtils->CopyPageItems(UIDList(group), group, nullptr, {}, nullptr), kBadInput);
    Reopen();
}

TEST_F(PageItemUtils, ChildListsFilterAppendAndJudgeTheWholeList)
{
    const UIDRef frame = Frame(), box = TextBox(""), mixed = GroupOf(frame, box),
                 plain = GroupOf(Frame(), Frame());
    // The result tells whether the list holds something afterwards, not whether this call added to
    // it. That is why the same call on plain is false while the list is empty and true once mixed
    // has filled it.
    EXPECT_FALSE(itemUtils->GetChildItems(box, list)) << "a single child";
    EXPECT_FALSE(itemUtils->GetTextFrameChildren(plain, list));
    EXPECT_TRUE(itemUtils->GetTextFrameChildren(mixed, list));
    EXPECT_TRUE(itemUtils->GetTextFrameChildren(plain, list)) << "the list is no longer empty";
    EXPECT_TRUE(itemUtils->GetGraphicFrameChildren(mixed, list));
    EXPECT_TRUE(itemUtils->GetChildItems(mixed, list));
    // The text frame comes from the first successful call, the graphic frame from the next, and
    // then both children in their stacking order. Duplicates are kept.
    EXPECT_EQ(list, UIDList(doc.GetDataBase(), {box.GetUID(), frame.GetUID(), frame.GetUID(), box.GetUID()}));

    const UIDRef layer = doc.WithUID(ItemOf(mixed).parent);
    EXPECT_TRUE(itemUtils->GetGraphicFrameChildren(layer, list));
    EXPECT_FALSE(itemUtils->GetTextFrameChildren(layer, list)) << "only this list needs frame data";
}

TEST_F(PageItemUtils, SizesAreRoundedTo16Dot16OrRefused)
{
    const UIDRef frame = Frame();
    // Sizes are absolute, so -1.5 gives 1.5 * 65536 = 98304. Half a unit rounds up to 1 and 0.49
    // of one down to 0. For 32768 - 0.5 / 65536 the product is 2147483647.5, which rounds to 2^31,
    // one more than INT32_MAX, and is refused.
    const std::pair<PMReal, std::optional<Fixed16>> cases[] = {
        {1.5, 98304},
        {-1.5, 98304},
        {0.5 / 65536, 1},
        {0.49 / 65536, 0},
        {1e-9, 0},
        {INT32_MAX / 65536.0, INT32_MAX},
        {32768 - 0.5 / 65536, std::nullopt},
        {1e300, std::nullopt},
        {NAN, std::nullopt},
    };
    for (const auto& [right, expected] : cases) {
        EditItem(frame).bounds = {0, 0, right, 2};
        // Starts at -1 to show that a refusal writes 0 to both, even though the height of 2 would
        // have fitted.
        Fixed16 width = -1, height = -1;
        EXPECT_EQ(itemUtils->GetItemSize(frame, width, height), expected.has_value()) << right;
        EXPECT_EQ(width, expected.value_or(0)) << right;
        EXPECT_EQ(height, expected ? Units(2) : 0) << right;
    }
    EXPECT_FALSE(itemUtils->GetItemSize(doc, number, number));
    EXPECT_EQ(number, 0);
}

TEST_F(PageItemUtils, ResizeHandsTheHostItsFixedValues)
{
    const UIDRef frame = Frame();
    // In 16.16 these are 2 by 1. The corner at (10, 10) stays, so the frame ends at (12, 11). A
    // negative width is refused below.
    ASSERT_TRUE(itemUtils->ResizeItem(frame, 131072, 65536));
    EXPECT_EQ(ItemOf(frame).bounds, (PMRect{10, 10, 12, 11}));
    EXPECT_EQ(Last<ResizeData>().size, (ResizeValue{0, 0, 0, 2, 0, 1, 1, 2}));
    EXPECT_EQ(Last<ResizeData>().reference, ReferencePoint(1, {0, 0}));
    EXPECT_THAT(Last<ResizeData>().options, ElementsAre(1, 1, 0));
    EXPECT_FALSE(itemUtils->ResizeItem(frame, -1, 1));
}

TEST_F(PageItemUtils, ContentFittingRunsOnTheContentOrOnNothing)
{
    const UIDRef frame = Frame();
    // The command runs even for an empty frame, with no items in it, and the host's refusal is
    // passed on.
    EXPECT_EQ(itemUtils->ApplyContentFitting(frame), kBadInput);
    EXPECT_TRUE(ran.back()->Items().IsEmpty());

    pictureUtils->ReplaceFrameImage(0, frame, PictureFile("a.png"));
    const UIDRef picture = doc.WithUID(ItemOf(frame).children[0]);
    // The picture itself is accepted here as well as its frame, and is stretched to the frame's
    // rectangle.
    EXPECT_EQ(itemUtils->ApplyContentFitting(picture), 0);
    EXPECT_EQ(OnPasteboard(picture), OnPasteboard(frame));
}

TEST_F(PageItemUtils, TheFirstHitWinsPageByPage)
{
    // Also covers x = 600 and is the oldest of the four, but it belongs to the second page. Frames
    // of the first page are tried before it, and among those the one created first wins.
    const UIDRef onSecondPage = Frame({590, 0, 700, 50});
    const UIDRef earlier = Frame({500, 0, 610, 50});
    Frame({500, 0, 610, 50});
    const UIDRef box = TextBox("", {500, 0, 610, 50});

    EXPECT_EQ(GraphicAt({600, 10}), earlier);
    EXPECT_EQ(GraphicAt({700.4, 10}), onSecondPage) << "the outline counts";
    EXPECT_EQ(GraphicAt({701, 10}), UIDRef::gNull);
    EXPECT_EQ(GraphicAt({600, 10}, /*spread=*/7), UIDRef::gNull);
    // The text frame is found although graphic frames cover the same point, since the search
    // passes over other kinds.
    EXPECT_TRUE(itemUtils->FindTextFrameAtPoint(doc, 0, {600, 10}, ref));
    EXPECT_EQ(ref, box);
}

TEST_F(PageItemUtils, InAGroupTheLastChildWinsAtItsPlaceOnThePasteboard)
{
    const UIDRef lower = Frame({0, 0, 20, 10}, 1), upper = Frame({10, 0, 30, 10}, 1);
    // The turn maps (x, y) to (100 - y, x). The point (95, 15) is therefore (15, 5) within the
    // group, where both frames lie and the last child wins. At (95, 5) it is (5, 5), inside the
    // lower frame alone. The frames' places before the turn no longer count.
    EditItem(GroupOf(lower, upper)).transform = {
        .xx = 0, .yx = 1, .xy = -1, .yy = 0, .dx = 100};  // A quarter turn.

    EXPECT_EQ(GraphicAt({95, kSecondSpread + 15}, 1), upper);
    EXPECT_EQ(GraphicAt({95, kSecondSpread + 5}, 1), lower);
    EXPECT_EQ(GraphicAt({15, 5}, 1), UIDRef::gNull);
}

// Offers something to work on for each utility in the sweeps: a frame with a picture, a text frame
// and a mixed group on the second spread. Members are initialised in this order, so inner and
// innerBox must stay above group.
struct Scene : Layout {
    Scene() { pictureUtils->ReplaceFrameImage(0, frame, PictureFile("a.png")); }

    const Selection& Selected() const { return *ApplicationBoss().Find<Selection>(); }
    // For calls that return a reference instead of a code, not null counts as success and the
    // item's existence as the effect.
    Outcome Made(const UIDRef& item) const { return {item != UIDRef::gNull, Exists(item)}; }

    UIDRef frame = Frame();
    // Only 10 by 2, too small for its text, so that it is overset.
    UIDRef box = TextBox("too much", {200, 10, 210, 12});
    UIDRef inner = Frame({0, 0, 9, 9}, 1);
    UIDRef innerBox = TextBox("", {0, 0, 9, 9}, 1);
    UIDRef group = GroupOf(inner, innerBox);
};

// The effect of each query is the value it hands back. GetItemSize gets number for both sides and
// leaves 50 in it, the height of the default frame of 100 by 50.
TEST(FailureSweep, PageItemQueries)
{
    // clang-format off
    Sweep<Scene>({
        {"GetItemPageNumber", [](Scene& s) { return Outcome{
            s.itemUtils->GetItemPageNumber(s.inner, s.number), s.number == 3}; }},
        {"GetFrameColumnCount", [](Scene& s) { return Outcome{
            s.itemUtils->GetFrameColumnCount(s.box, s.number), s.number == 1}; }},
        {"IsGraphicFrame", [](Scene& s) { return Just(s.itemUtils->IsGraphicFrame(s.frame)); }},
        {"IsTextFrame", [](Scene& s) { return Just(s.itemUtils->IsTextFrame(s.box)); }},
        {"IsMultiChildItem", [](Scene& s) { return Just(s.itemUtils->IsMultiChildItem(s.group)); }},
        {"IsPathShape", [](Scene& s) { return Just(s.itemUtils->IsPathShape(s.frame)); }},
        {"IsTextFrameOverset", [](Scene& s) { return Just(s.itemUtils->IsTextFrameOverset(s.box)); }},
        {"IsChildOf", [](Scene& s) { return Just(s.itemUtils->IsChildOf(s.group, s.innerBox)); }},
        {"GetItemSize", [](Scene& s) { return Outcome{
            s.itemUtils->GetItemSize(s.frame, s.number, s.number), s.number == Units(50)}; }},
        {"GetChildItems", [](Scene& s) { return Outcome{
            s.itemUtils->GetChildItems(s.group, s.list), s.list.Length() == 2}; }},
        // These four do without the tests of the items that they pass over.
        {"GetGraphicFrameChildren", [](Scene& s) { return Outcome{
            s.itemUtils->GetGraphicFrameChildren(s.group, s.list), s.list == UIDList(s.inner)}; },
            {Instantiating<IFrameKind>()}},
        {"GetTextFrameChildren", [](Scene& s) { return Outcome{
            s.itemUtils->GetTextFrameChildren(s.group, s.list), s.list == UIDList(s.innerBox)}; },
            {UsingUtility<ITextFrameTestUtility>()}},
        {"FindGraphicFrameAtPoint", [](Scene& s) { return Outcome{
            s.itemUtils->FindGraphicFrameAtPoint(s.doc, 1, {5, kSecondSpread + 5}, s.ref), s.ref == s.inner}; },
            {Instantiating<IFrameKind>()}},
        {"FindTextFrameAtPoint", [](Scene& s) { return Outcome{
            s.itemUtils->FindTextFrameAtPoint(s.doc, 0, {205, 11}, s.ref), s.ref == s.box}; },
            {Instantiating<IItemHierarchy>(), Querying<IFrameData>(), UsingUtility<ITextFrameTestUtility>()}},
    });
    // clang-format on
}

// The effects are read from the document after each call. The picture is 40 by 20, so fitting the
// frame shrinks it to {10, 10, 50, 30}, while fitting the content stretches the picture to {10,
// 10, 110, 60}.
TEST(FailureSweep, PageItemEdits)
{
    // Named here because both entries that create a text frame list them.
    const Request preferences = Instantiating<ITextFramePreferences>();
    const Request furtherPreferences = Querying<IFurtherTextFramePreferences>();
    // clang-format off
    Sweep<Scene>({
        {"SelectItems", [](Scene& s) { return Outcome{
            s.itemUtils->SelectItems(UIDList(s.frame)), !s.Selected().items.empty()}; }},
        {"SelectItem", [](Scene& s) { return Outcome{
            s.itemUtils->SelectItem(s.frame, false), !s.Selected().items.empty()}; }},
        {"DeleteItems", [](Scene& s) { return Outcome{
            s.itemUtils->DeleteItems(UIDList(s.group)), !s.Exists(s.inner)}; }},
        {"DeleteItem", [](Scene& s) { return Outcome{s.itemUtils->DeleteItem(s.frame), !s.Exists(s.frame)}; }},
        {"CreateFrameOnSpread", [](Scene& s) { return s.Made(s.itemUtils->CreateFrameOnSpread(s.doc, 0, {}, 9, 9)); },
            {}, {Creating(kNewFrameFollowUpCmdBoss), Running(kNewFrameFollowUpCmdBoss)}},
        {"CreateTextFrameOnSpread", [](Scene& s) {
            return s.Made(s.itemUtils->CreateTextFrameOnSpread(s.doc, 0, {}, 9, 9)); },
            {HandingOut<ILayer>(), preferences, furtherPreferences}},
        {"CreateTextFrameAtItem", [](Scene& s) {
            return s.Made(s.itemUtils->CreateTextFrameAtItem(s.doc, s.inner, 9, 9)); },
            {preferences, furtherPreferences}},
        {"ResizeItem", [](Scene& s) { return Outcome{
            s.itemUtils->ResizeItem(s.frame, Units(7), Units(7)), s.ItemOf(s.frame).bounds.Width() == 7}; }},
        {"ApplyFrameFitting", [](Scene& s) { return Outcome{
            s.itemUtils->ApplyFrameFitting(s.frame), s.OnPasteboard(s.frame) == PMRect{10, 10, 50, 30}}; }},
        {"ApplyContentFitting", [](Scene& s) { return Outcome{
            s.itemUtils->ApplyContentFitting(s.frame),
            s.OnPasteboard(s.doc.WithUID(s.ItemOf(s.frame).children[0])) == PMRect{10, 10, 110, 60}}; },
            {Instantiating<IFrameContent>()}},
        {"GroupItems", [](Scene& s) { return Outcome{
            s.itemUtils->GroupItems(s.frame, s.box), s.Content().ItemAt(s.ItemOf(s.box).parent).Is<Group>()}; }},
        {"UngroupItem", [](Scene& s) { return Outcome{s.itemUtils->UngroupItem(s.group), !s.Exists(s.group)}; }},
    });
    // clang-format on
}

}  // namespace
