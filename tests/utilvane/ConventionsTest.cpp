// The rules that hold across the utilities.

#include "host/ui/UserInterface.h"
#include "support/Layout.h"

namespace {

struct Scene : Layout {
    Scene() { pictureUtils->ReplaceFrameImage(0, frame, PictureFile("a.png")); }

    UIDRef frame = Frame();
    UIDRef box = TextBox("a");
    UIDRef group = GroupOf(Frame(), Frame());
};

struct Conventions : testing::Test, Scene {};

TEST_F(Conventions, TheFixedInterfaceIDsLeadToTheirUtilities)
{
    EXPECT_EQ(UtilitiesBoss().Find(PMIID{0x155402}), textUtils.get());
    EXPECT_EQ(UtilitiesBoss().Find(PMIID{0x15540a}), itemUtils.get());
    EXPECT_EQ(UtilitiesBoss().Find(PMIID{0x15540f}), copyUtils.get());
    EXPECT_TRUE(Query<I_KYT_CurlUtils>(docUtils));
    EXPECT_TRUE(Query<I_KYT_MacFileUtils>(docUtils));
}

TEST_F(Conventions, AnotherPlugInReachesThemThroughTheHost)
{
    plugIns.Load(Built("example.so"));
    commands.globalError = kPendingError;  // An action starts without it.
    ASSERT_TRUE(InvokeAction(*this, ActionID{0xe8a}));
    EXPECT_EQ(TextOf(doc.WithUID(TopLevelItems(Content(), Content().spreads[0]).back())), "Proof");
}

TEST_F(Conventions, ANullArgumentFailsWithoutAskingTheHost)
{
    const UIDRef null = UIDRef::gNull;
    const IDFile file = File("never");
    WideString text;
    PMReal other = -1;
    ref = doc;

    const auto requests = RequestsOf([&] {
        const std::vector<ResultCode> codes{
            docUtils->SaveDocumentAs(null, &file, 0),
            docUtils->SaveDocumentAs(doc, nullptr, 0),
            docUtils->SaveDocumentCopy(null, &file, 0),
            docUtils->SaveDocumentCopy(doc, nullptr, 0),
            docUtils->GetPageSize(null, real, real),
            docUtils->GetFirstPageValue(null, real),
            docUtils->GetDefaultStyleName(null, name, nullptr),
            docUtils->GetPageCount(null, number),
            docUtils->SetDocumentName(null, name),
            docUtils->SetDocumentName(doc, PMString()),
            docUtils->CopyItemsToDocument(UIDList(frame), null, nullptr),
            docUtils->IterateDocumentEntries(doc),
            docUtils->AppendSpreadsFromDocument(null, doc),
            docUtils->AppendSpreadsFromDocument(doc, null),
            docUtils->SetPageSize(null, 1, 1),
            pageUtils->DeletePageRange(null, 0, 0),
            pageUtils->AddPages(null, 1, null, 0),
            spreadUtils->DuplicateSpread(nullptr, SpreadRef(0)),
            itemUtils->GetFrameColumnCount(null, number),
            itemUtils->SelectItem(null, false),
            itemUtils->DeleteItem(null),
            itemUtils->ApplyFrameFitting(null),
            itemUtils->ApplyContentFitting(null),
            itemUtils->GroupItems(null, frame),
            itemUtils->GroupItems(frame, null),
            itemUtils->UngroupItem(null),
            pictureUtils->ImportAndPlaceFile(nullptr, name, 2),
            pictureUtils->GetLinkFullName(nullptr, 0, name),
            styleUtils->GetDefaultStyleRealAttribute(null, other),
            styleUtils->GetParagraphStyleNameAt(null, 0, name),
            styleUtils->GetObjectStyleName(null, name),
            styleUtils->ApplyStyleToRange(null, 0, 1, UID{5}, kParagraphStrandBoss, 0, 0, 0),
            styleUtils->ApplyStyleToRange(box, 0, 1, kInvalidUID, kParagraphStrandBoss, 0, 0, 0),
            styleUtils->CollectParagraphStyles(null, nullptr, nullptr),
            styleUtils->LoadStylesFromDocumentRef(null, null),
            textUtils->DeleteText(nullptr, 0, 1),
            textUtils->ClearFrameText(null),
            textUtils->SetFrameText(null, name),
            textUtils->RecomposeStory(null),
            textUtils->ApplyCharacterAttributeFlag(null, 0, 1),
            textUtils->ApplyFontStyle(null, name, 0, 1),
            textUtils->ApplyFontStyle(box, PMString(), 0, 1),
        };
        EXPECT_THAT(codes, testing::Each(1));

        const std::vector<Bool16> answers{
            docUtils->GetDocumentFileName(null, name),
            docUtils->HasDocumentFile(null),
            itemUtils->IsGraphicFrame(null),
            itemUtils->IsTextFrame(null),
            itemUtils->IsMultiChildItem(null),
            itemUtils->IsPathShape(null),
            itemUtils->IsTextFrameOverset(null),
            itemUtils->GetItemSize(null, number, number),
            itemUtils->ResizeItem(null, 1, 1),
            itemUtils->FindGraphicFrameAtPoint(null, 0, {}, ref),
            itemUtils->GetChildItems(null, list),
            itemUtils->IsChildOf(null, frame),
            textUtils->PlaceTextFileInFrame(null, name, false, true),
        };
        EXPECT_THAT(answers, testing::Each(0));

        EXPECT_EQ(itemUtils->CreateTextFrameAtItem(null, frame, 1, 1), null);
        EXPECT_EQ(textUtils->GetFrameText(null, text), -1);
        textUtils->InsertText(null, name, 0);
        textUtils->ApplyParagraphStyle(nullptr, 0, 1, UID{5});
        textUtils->GetAverageLineMetrics(nullptr, real, real);
    });

    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(name, PMString("untouched"));
    EXPECT_EQ(real, -1);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(ref, doc);
    EXPECT_EQ(other, 0) << "the real attribute is zeroed before any test";
}

TEST(GlobalError, EachEditTreatsItInItsOwnWay)
{
    enum Start { kRefuses, kRuns };
    const struct {
        const char* name;
        Start whilePending;
        ResultCode whenRaisedByItsCommand;
        ResultCode (*run)(Scene&);
    } edits[] = {
        // clang-format off
        {"DeleteItem", kRefuses, kPendingError, [](Scene& s) { return s.itemUtils->DeleteItem(s.frame); }},
        {"GroupItems", kRefuses, kPendingError, [](Scene& s) { return s.itemUtils->GroupItems(s.frame, s.box); }},
        {"UngroupItem", kRefuses, kPendingError, [](Scene& s) { return s.itemUtils->UngroupItem(s.group); }},
        {"ApplyFrameFitting", kRefuses, kPendingError, [](Scene& s) {
            return s.itemUtils->ApplyFrameFitting(s.frame); }},
        {"ApplyContentFitting", kRefuses, kPendingError, [](Scene& s) {
            return s.itemUtils->ApplyContentFitting(s.frame); }},
        {"ResizeItem", kRefuses, 1, [](Scene& s) { return s.itemUtils->ResizeItem(s.frame, 9, 9) ? 0 : 1; }},
        {"ClearFrameText", kRefuses, kPendingError, [](Scene& s) { return s.textUtils->ClearFrameText(s.box); }},
        {"SetFrameText", kRefuses, kPendingError, [](Scene& s) { return s.textUtils->SetFrameText(s.box, s.name); }},
        {"ApplyCharacterAttributeFlag", kRefuses, kPendingError, [](Scene& s) {
            return s.textUtils->ApplyCharacterAttributeFlag(s.box, 0, 1); }},
        {"ApplyFontStyle", kRefuses, kPendingError, [](Scene& s) {
            return s.textUtils->ApplyFontStyle(s.box, s.name, 0, 1); }},
        {"ImportAndPlaceFile", kRefuses, 1, [](Scene& s) {
            return s.pictureUtils->ImportAndPlaceFile(Query<IImportTarget>(s.frame).get(), s.PictureFile("b.png"), 2); }},
        {"ReplaceFrameImage", kRefuses, 1, [](Scene& s) {
            return s.pictureUtils->ReplaceFrameImage(0, s.frame, s.PictureFile("b.png")); }},
        {"PlaceTextFileInFrame, clearing", kRefuses, 1, [](Scene& s) {
            return s.textUtils->PlaceTextFileInFrame(s.box, PMString(s.folder.Write("a", "x")), 0, true) ? 0 : 1; }},
        {"SetOpacity", kRuns, 1, [](Scene& s) { return s.pictureUtils->SetOpacity(UIDList(s.frame), 5); }},
        {"SetPageSize", kRuns, 0, [](Scene& s) { return s.docUtils->SetPageSize(s.doc, 9, 9); }},
        {"AddPages", kRuns, 0, [](Scene& s) { return s.pageUtils->AddPages(s.doc, 1, {}, 0); }},
        {"DeleteText", kRuns, 0, [](Scene& s) {
            return s.textUtils->DeleteText(Query<ITextModel>(s.StoryRef(s.box)).get(), 0, 1); }},
        // clang-format on
    };

    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        {
            Scene scene;
            const auto before = scene.State();
            scene.commands.globalError = kPendingError;
            EXPECT_EQ(edit.run(scene), edit.whilePending == kRefuses ? 1 : edit.whenRaisedByItsCommand);
            EXPECT_EQ(scene.State() == before, edit.whilePending == kRefuses);
        }
        Scene scene;
        scene.RaiseErrorInNextCommand();
        EXPECT_EQ(edit.run(scene), edit.whenRaisedByItsCommand);
    }
}

TEST_F(Conventions, WhatBelongedToAClosedDocumentIsSafeToPass)
{
    const auto story = Query<ITextModel>(StoryRef(box));
    const auto root = Query<IDocumentRoot>(doc);
    const auto target = Query<IImportTarget>(frame);
    const UIDRef open = NewDoc(1);
    ASSERT_EQ(docUtils->CloseDocument(doc, false), 0);

    EXPECT_EQ(docUtils->GetPageCount(doc, number), 1);
    EXPECT_EQ(docUtils->CloseDocument(doc, true), 1);
    EXPECT_NE(docUtils->AppendSpreadsFromDocument(doc, open), 0);
    EXPECT_NE(docUtils->CopyItemsToDocument(UIDList(frame), open, nullptr), 0);
    EXPECT_NE(itemUtils->DeleteItem(frame), 0);
    EXPECT_FALSE(itemUtils->IsTextFrame(box));
    EXPECT_EQ(textUtils->DeleteText(story.get(), 0, 1), 1);
    textUtils->GetAverageLineMetrics(story.get(), real, real);
    EXPECT_EQ(styleUtils->LoadStylesFromDocument(root.get(), root.get()), 1);
    EXPECT_EQ(pictureUtils->ImportAndPlaceFile(target.get(), PictureFile("b.png"), 2), 1);
}

}  // namespace
