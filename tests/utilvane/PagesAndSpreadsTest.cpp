/*
 * Checks the page and spread utilities on a document with two pages on the first spread and one on
 * the second. The tests look both at the data of the last command and at the document that
 * results. They also separate two kinds of refusal: some arguments give 1 before any command has
 * run, while others reach the host, which answers kBadInput. Scene serves both fixtures and the
 * sweep, and its lengths start at known values so that a test can see which of them a call has
 * written.
 */
#include "host/layout/Pages.h"
#include "host/layout/Spreads.h"
#include "support/Layout.h"

namespace {

// Doubling tells a converted length from a raw one: a width of 600 becomes 1200, while a column
// count of 2 has to stay 2.
struct Doubler : CPMUnknown<IMeasureConverter> {
    Doubler() : CPMUnknown(nullptr) {}
    PMReal Convert(const PMReal& length) const override { return 2 * length; }
};

struct Scene : Layout {
    // Fills the members of Scene. The column count goes to number, apart from the lengths, because
    // it is not converted.
    ResultCode Measure(UID page, const IMeasureConverter* converter)
    {
        return pageUtils->GetPageMetrics(root.get(), page, converter, lengths[0], lengths[1], number,
                                         lengths[2], lengths[3]);
    }

    InterfacePtr<IDocumentRoot> root = Query<IDocumentRoot>(doc);
    Doubler doubler;
    std::array<PMReal, 4> lengths{1, 2, 3, 4};  ///< Width, height, gutter and column width.
};

struct PageUtils : testing::Test, Scene {};
struct SpreadUtils : testing::Test, Scene {};

TEST_F(PageUtils, ARangeThatNamesNoPagesIsRefusedBeforeAnyCommand)
{
    // Valid indexes are 0 to 2, and -1 as the end stands for the last page. A start of 3 or -1 and
    // an end of 3 or -2 are refused, and so are the extremes of the integer type.
    for (const auto& [first, last] : {std::pair{3, -1}, {0, 3}, {-1, 1}, {0, -2}, {INT32_MIN, INT32_MAX}})
        EXPECT_EQ(pageUtils->DeletePageRange(doc, first, last), 1) << first << ' ' << last;
    EXPECT_THAT(ran, IsEmpty());

    // Both ends are valid but in reverse order, so the range is empty and the command still runs,
    // with no items.
    EXPECT_EQ(pageUtils->DeletePageRange(doc, 2, 1), kBadInput);
    EXPECT_TRUE(ran.back()->Items().IsEmpty());
    EXPECT_EQ(pageUtils->DeletePageRange(doc, 0, -1), kBadInput) << "the host keeps a page";
    EXPECT_EQ(ran.back()->Items().UIDs(), AllPages(Content()));
    EXPECT_EQ(Last<FlagData>().flag, 1);
}

TEST_F(PageUtils, ADeletedPageTakesItsItemsAndTheOthersCloseUp)
{
    // Taken now, because index 1 will mean another page once pages are gone.
    const UIDRef onFirst = TextBox("gone"), onSecond = Frame({610, 0, 620, 10}), second = PageRef(1);
    // The last page is deleted first, which leaves index 0 valid for the second call. The frame at
    // x = 610 lies 10 into its page, and its left edge is 10 once that page has moved to the
    // front.
    ASSERT_EQ(pageUtils->DeletePageRange(doc, 2, -1), 0);
    ASSERT_EQ(pageUtils->DeletePageRange(doc, 0, 0), 0);
    EXPECT_THAT(AllPages(Content()), ElementsAre(second.GetUID()));
    EXPECT_FALSE(Exists(onFirst));
    EXPECT_EQ(OnPasteboard(onSecond).left, 10);
    Reopen();
}

TEST_F(PageUtils, AddPagesPassesTheSumUnlessItOverflows)
{
    // Added to the three existing pages this makes INT32_MAX + 1, which does not fit, so no
    // command is run.
    EXPECT_EQ(pageUtils->AddPages(doc, INT32_MAX - 2, UIDRef::gNull, 0), 1);
    EXPECT_THAT(ran, IsEmpty());

    ASSERT_EQ(pageUtils->AddPages(doc, 2, PageRef(1), 7), 0);
    EXPECT_EQ(PageCount(), 5U);
    EXPECT_EQ(Content().spreads.size(), 3U);
    EXPECT_EQ(Last<AddPagesData>().reference, PageRef(1));
    EXPECT_EQ(Last<AddPagesData>().number, 7);
    EXPECT_EQ(Last<IntegerData>().value, 2);
}

TEST_F(PageUtils, ColumnValuesReachTheHostAsGiven)
{
    // The -2 is passed on without a check, and a document that is nil gives 1.
    ASSERT_EQ(pageUtils->SetColumnPreferences(root.get(), 1.5, -2, 3, true), 0);
    EXPECT_EQ(Last<ColumnPreferencesData>().value, 1.5);
    EXPECT_THAT(Last<ColumnPreferencesData>().options, ElementsAre(-2, 3, 0, 0));
    EXPECT_EQ(Last<FlagData>().flag, 1);
    EXPECT_EQ(pageUtils->SetColumnPreferences(nullptr, 1.5, -2, 3, true), 1);

    ASSERT_EQ(pageUtils->SetPageColumns(PageRef(0), 20, 2, true), 0);
    EXPECT_THAT(Last<PageColumnsData>().options, ElementsAre(1, -1));
    EXPECT_EQ(Last<FlagData>().flag, 1);
}

TEST_F(PageUtils, MetricsAreConvertedButTheCountIsNot)
{
    const UID page = PageRef(1).GetUID();
    ASSERT_EQ(pageUtils->SetPageColumns(PageRef(1), 20, 2, false), 0);
    // Without a converter or a valid page the call ends before it writes a length.
    EXPECT_EQ(Measure(page, nullptr), 1);
    EXPECT_EQ(Measure(kInvalidUID, &doubler), 1);
    EXPECT_THAT(lengths, ElementsAre(1, 2, 3, 4));

    // The failure comes after the page size was stored but before the conversion, so width and
    // height are the raw 600 and 800.
    Refuse(Querying<IDocumentPages>());
    EXPECT_EQ(Measure(page, &doubler), 1);
    EXPECT_THAT(lengths, ElementsAre(600, 800, 3, 4));
    // Takes the place of the refusal above. Missing columns are not an error: the 3 and 4 left in
    // lengths are doubled along with the size, which is fetched anew.
    Refuse(HandingOut<IPageColumns>());
    EXPECT_EQ(Measure(page, &doubler), 0);
    EXPECT_THAT(lengths, ElementsAre(1200, 1600, 6, 8)) << "the caller's own values, converted";

    monitor.watcher = nullptr;
    EXPECT_EQ(Measure(page, &doubler), 0);
    // The gutter of 20 and the column width of 260 are doubled. Two such columns and one gutter
    // take up 540 of the page's 600.
    EXPECT_THAT(lengths, ElementsAre(1200, 1600, 40, 520));
    EXPECT_EQ(number, 2);
}

TEST_F(PageUtils, TheWidthIsReadOnlyFromAnObjectWithPreferences)
{
    // The width is the difference of the edges, 648 - 36 = 612, not the right edge.
    Edit().preferences.pageRect = {36, 0, 648, 9};
    EXPECT_EQ(pageUtils->GetPageWidth(doc, 0, real), 1);
    EXPECT_EQ(pageUtils->GetPageWidth(root->GetWorkspace(), 0, real), 0);
    EXPECT_EQ(real, 612);
}

TEST_F(SpreadUtils, InsertSpreadHandsOverOneRectangleForEachPage)
{
    const PMRect page{5, 5, 105, 55};
    // Refused before the command is built, which would need one rectangle for each page.
    for (const int32_t count : {100'001, INT32_MAX})
        EXPECT_EQ(spreadUtils->InsertSpread(doc, page, count, 0), 1);
    EXPECT_THAT(ran, IsEmpty());
    // A count of zero or less is not refused here. It yields an empty list of rectangles, which
    // the host rejects.
    for (const int32_t count : {0, -3}) {
        EXPECT_EQ(spreadUtils->InsertSpread(doc, page, count, 0), kBadInput);
        EXPECT_THAT(Last<InsertSpreadData>().pages, IsEmpty());
    }
    ASSERT_EQ(spreadUtils->InsertSpread(doc, page, 3, 0), 0);
    EXPECT_THAT(Last<InsertSpreadData>().options, ElementsAre(-1, 0, 0));
    EXPECT_THAT(Last<InsertSpreadOption>().options, ElementsAre(-1));
    // Only the size of 100 by 50 is kept from the rectangle, not its corner at (5, 5). The pages
    // lie side by side, so the third runs from 200 to 300.
    EXPECT_EQ(OnPasteboard(PageRef(2)), (PMRect{200, 0, 300, 50}));
    // The old first page now has index 3 and has moved down to make room for the new spread.
    EXPECT_GT(OnPasteboard(PageRef(3)).top, 50);
}

TEST_F(SpreadUtils, AnEmptyListIsLeftToTheHost)
{
    // The result is the host's kBadInput, not 1, so an empty list does reach it.
    EXPECT_EQ(spreadUtils->SetSpreadFlag(UIDList(), true), kBadInput);
    EXPECT_EQ(spreadUtils->MoveSpreads(UIDList(), 0), kBadInput);
}

// Most effects are page counts: from three pages, deleting from index 1 to the end leaves one, and
// inserting a spread of two makes five.
TEST(FailureSweep, PageAndSpreadUtils)
{
    // clang-format off
    Sweep<Scene>({
        {"SetColumnPreferences", [](Scene& s) { return Outcome{
            s.pageUtils->SetColumnPreferences(s.root.get(), 1, 2, 3, true), !s.ran.empty()}; }},
        {"DeletePageRange", [](Scene& s) { return Outcome{
            s.pageUtils->DeletePageRange(s.doc, 1, -1), s.PageCount() == 1}; }},
        {"DeletePages", [](Scene& s) { return Outcome{
            s.pageUtils->DeletePages(UIDList(s.PageRef(0))), s.PageCount() == 2}; }},
        {"AddPages", [](Scene& s) { return Outcome{s.pageUtils->AddPages(s.doc, 1, {}, 0), s.PageCount() == 4}; }},
        {"GetPageWidth", [](Scene& s) { return Outcome{
            s.pageUtils->GetPageWidth(s.root->GetWorkspace(), 0, s.real), s.real == 600}; }},
        {"SetPageColumns", [](Scene& s) { return Outcome{
            s.pageUtils->SetPageColumns(s.PageRef(0), 5, 4, false),
            std::get<Page>(s.ItemOf(s.PageRef(0)).kind).columns == Columns{4, 5}}; }},
        {"GetPageMetrics", [](Scene& s) { return Outcome{
            s.Measure(s.PageRef(0).GetUID(), &s.doubler), s.lengths[0] == 1200}; },
            {HandingOut<IPageColumns>(), HandingOut<IPageArea>()}},
        {"QuerySpreadOfItem", [](Scene& s) {
            // The third page is the one on the second spread. Both parts of the outcome are
            // evaluated even if the query gives null.
            const InterfacePtr spread(s.pageUtils->QuerySpreadOfItem(s.doc.GetDataBase(), s.PageRef(2).GetUID()));
            return Outcome{bool(spread), GetUIDRef(spread.get()) == s.SpreadRef(1)}; }},
        {"InsertSpread", [](Scene& s) { return Outcome{
            s.spreadUtils->InsertSpread(s.doc, {0, 0, 9, 9}, 2, 2), s.PageCount() == 5}; }},
        {"ApplySpreadSetting", [](Scene& s) { return Outcome{
            s.spreadUtils->ApplySpreadSetting(4, 5),
            !s.ran.empty() && s.Last<SpreadSettingData>().options == Options{4, 5}}; }},
        {"DuplicateSpread", [](Scene& s) { return Outcome{
            s.spreadUtils->DuplicateSpread(s.root.get(), s.SpreadRef(0)), s.PageCount() == 5}; }},
        {"SetSpreadFlag", [](Scene& s) { return Outcome{
            s.spreadUtils->SetSpreadFlag(UIDList(s.SpreadRef(1)), true),
            std::get<Spread>(s.ItemOf(s.SpreadRef(1)).kind).flag}; }},
        {"MoveSpreads", [](Scene& s) {
            // Remembers the spread before the move, since index 0 names a different one
            // afterwards.
            s.ref = s.SpreadRef(0);
            return Outcome{s.spreadUtils->MoveSpreads(UIDList(s.ref), 1), s.SpreadRef(1) == s.ref}; }},
    });
    // clang-format on
}

}  // namespace
