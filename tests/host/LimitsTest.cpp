// What a document is allowed to hold can be saved and opened again.

#include "support/Layout.h"

namespace {

// A document with a filled picture frame, a text frame and a group of two, and a second document
// to copy from.
struct Scene : Layout {
    Scene()
    {
        pictureUtils->ReplaceFrameImage(0, frame, picture);
        // Gives the second document a style that the first lacks, so that loading styles has
        // something to add.
        EnsureStyle(Database::Of(other.GetDataBase())->Edit(), {.name = "Foreign"});
    }

    PMString picture = PictureFile("a.png");
    UIDRef frame = Frame();
    UIDRef box = TextBox("abc");
    UIDRef member = Frame();
    // Members are initialised in the order of their declaration, so `member` has to stay above.
    UIDRef group = GroupOf(member, Frame());
    UIDRef other = NewDoc(1);
    InterfacePtr<IDocumentRoot> root = Query<IDocumentRoot>(doc);
};

// Plain function pointers take only lambdas without captures, so a row reaches its objects through
// the Scene it is given.
struct Row {
    const char* name;
    void (*prepare)(Scene&);
    // Translates the operation's own sign of success: 0 for SetPageSize, nonzero for ResizeItem, a
    // reference other than gNull for Frame.
    bool (*succeeds)(Scene&);
};

/// Each row brings a document to a limit, and its operation would take it beyond.
void ExpectRefused(std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new scene for each row keeps one row's limit from affecting the next.
        Scene scene;
        row.prepare(scene);
        // Taken after the preparation, so that only what the operation changes would show.
        const Document before = scene.Content();
        EXPECT_FALSE(row.succeeds(scene));
        // A refused operation must not leave half of its work behind.
        EXPECT_TRUE(scene.Content() == before);
        // The document that stands at the limit must itself survive saving and opening.
        scene.Reopen();
    }
}

// For rows whose operation exceeds a limit by its arguments alone.
void AsItIs(Scene& /*scene*/) {}

/// Leaves one UID fewer than the operation needs.
template <int kNeeded>
void Needing(Scene& scene)
{
    // With kNeeded at 4, the last UID is three below the highest, so three are left; with 1, none
    // is.
    scene.Edit().lastUID = UID(kHighestUID - kNeeded + 1);
}

// Where a row prepares something, it puts it right at the edge first: a frame ending at 1e9 is
// allowed, but widening it from 9 to 10 is not. Ungrouping would multiply two scales that are each
// the largest allowed, and stretching a group 0.001 wide to 30,000 asks for a factor of 30
// million.
TEST(Limits, NoCommandTakesACoordinateAScaleOrAPageBeyondThem)
{
    // clang-format off
    ExpectRefused({
        {"a wide page", AsItIs, [](Scene& s) { return s.docUtils->SetPageSize(s.doc, 8388608, 200) == 0; }},
        {"a thin page", AsItIs, [](Scene& s) { return s.docUtils->SetPageSize(s.doc, 1e-7, 200) == 0; }},
        {"a wide new document", AsItIs, [](Scene& s) { return s.NewDoc(1, 1e9, 9) != UIDRef::gNull; }},
        {"a page off its origin",
            [](Scene& s) { ASSERT_EQ(s.spreadUtils->InsertSpread(s.doc, {1e9 - 100, 5, 1e9, 100}, 1, 0), 0); },
            [](Scene& s) { return s.docUtils->SetPageSize(s.doc, 900, 800) == 0; }},
        {"an item that moves with its page",
            [](Scene& s) { s.EditItem(s.frame).bounds = {700 - 1e9, 0, 800 - 1e9, 9};
                           // The shift cancels the far-off bounds, so the item sits at 700 to 800,
                           // but its transform has no room left to follow the page.
                           s.EditItem(s.frame).transform.dx = 1e9; },
            [](Scene& s) { return s.docUtils->SetPageSize(s.doc, 900, 800) == 0; }},
        {"ungrouping",
            [](Scene& s) { s.EditItem(s.group).transform.xx = s.EditItem(s.member).transform.xx = kLargestScale; },
            [](Scene& s) { return s.itemUtils->UngroupItem(s.group) == 0; }},
        {"resizing a group",
            [](Scene& s) { s.group = s.GroupOf(s.Frame({0, 0, 0.001, 9}), s.Frame({0, 0, 0.001, 9})); },
            [](Scene& s) { return s.itemUtils->ResizeItem(s.group, Units(30'000), Units(9)) != 0; }},
        {"resizing a frame", [](Scene& s) { s.frame = s.Frame({1e9 - 9, 0, 1e9, 9}); },
            [](Scene& s) { return s.itemUtils->ResizeItem(s.frame, Units(10), Units(9)) != 0; }},
        {"fitting a frame",
            [](Scene& s) { s.pictureUtils->ReplaceFrameImage(0, s.frame = s.Frame({1e9 - 9, 0, 1e9, 9}), s.picture); },
            [](Scene& s) { return s.itemUtils->ApplyFrameFitting(s.frame) == 0; }},
    });
    // clang-format on
}

// The number given to Needing is how many new UIDs the operation takes: one for a frame, four for
// a text frame.
TEST(Limits, NoCommandAddsMoreThanThereIsRoomFor)
{
    const auto withMostPages = [](Scene& s) {
        // This insertion must still be accepted; it is the next added page that goes too far.
        ASSERT_EQ(s.spreadUtils->InsertSpread(s.doc, {0, 0, 9, 9}, kMostPages - 3, 2), 0);
    };
    // clang-format off
    ExpectRefused({
        {"pages", withMostPages, [](Scene& s) {
            // The chain stops at the first success, so the row passes only if all three ways of
            // adding pages are refused.
            return s.spreadUtils->DuplicateSpread(s.root.get(), s.SpreadRef(1)) == 0
                   || s.spreadUtils->InsertSpread(s.doc, {0, 0, 9, 9}, 1, 0) == 0
                   || s.docUtils->AppendSpreadsFromDocument(s.doc, s.other) == 0; }},
        {"a frame", Needing<1>, [](Scene& s) { return s.Frame() != UIDRef::gNull; }},
        {"a text frame", Needing<4>, [](Scene& s) {
            return s.itemUtils->CreateTextFrameOnSpread(s.doc, 0, {}, 9, 9) != UIDRef::gNull; }},
        {"a group", Needing<1>, [](Scene& s) { return s.itemUtils->GroupItems(s.frame, s.box) == 0; }},
        {"copies", Needing<7>, [](Scene& s) {
            // Seven matches the other rows: one UID for the frame, two for its picture and four
            // for the text frame.
            const UIDList both(s.doc.GetDataBase(), {s.frame.GetUID(), s.box.GetUID()});
            return s.docUtils->CopyItemsToDocument(both, s.doc, nullptr) == 0; }},
        {"a picture", Needing<2>, [](Scene& s) { return s.pictureUtils->ReplaceFrameImage(0, s.frame, s.picture) == 0; }},
        {"a source", Needing<1>, [](Scene& s) {
            return s.pictureUtils->ImportAndPlaceFile(Query<IImportTarget>(s.frame).get(), s.picture, 2) == 0; }},
        {"a text file", Needing<4>, [](Scene& s) {
            return s.textUtils->PlaceTextFileInFrame(s.box, PMString(s.folder.Write("a", "x")), 0, true) != 0; }},
        {"a page", Needing<1>, [](Scene& s) { return s.pageUtils->AddPages(s.doc, 1, {}, 0) == 0; }},
        {"a style", Needing<1>, [](Scene& s) { return s.styleUtils->LoadStylesFromDocumentRef(s.doc, s.other) == 0; }},
        {"text", AsItIs, [](Scene& s) {
            // One character over the limit, so the text alone is too much and no preparation is
            // needed.
            const PMString tooLong(WideString(std::u16string(kLongestStory + 1, u'a')));
            return s.textUtils->SetFrameText(s.box, tooLong) == 0; }},
    });
    // clang-format on
}

}  // namespace
