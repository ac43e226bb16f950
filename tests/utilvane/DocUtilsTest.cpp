#include "host/document/Lifecycle.h"
#include "host/layout/Pages.h"
#include "host/layout/Spreads.h"
#include "support/Layout.h"

#include <nlohmann/json.hpp>

namespace {

struct DocUtils : testing::Test, Layout {
    UIDRef Create(const int32_t* columns, const PMReal* gutter, const int32_t* extra = nullptr)
    {
        const PMReal sides = 10, ends = 20;
        return docUtils->CreateNewDocument(5, 612, 792, 1, 1, &sides, &ends, columns, gutter, true, extra,
                                           true);
    }

    UIDRef Front() { return OpenDocuments::Of(*this).Front()->GetRef(); }
};

TEST_F(DocUtils, ADocumentSurvivesItsEditsAndSavingAndOpening)
{
    const UIDRef frame = Frame();
    ASSERT_EQ(pageUtils->AddPages(doc, 3, UIDRef::gNull, 0), 0);
    ASSERT_EQ(pageUtils->DeletePageRange(doc, 2, 3), 0);
    ASSERT_EQ(spreadUtils->InsertSpread(doc, {0, 0, 100, 100}, 3, 1), 0);
    ASSERT_EQ(spreadUtils->DuplicateSpread(Query<IDocumentRoot>(doc).get(), SpreadRef(0)), 0);
    ASSERT_EQ(docUtils->AppendSpreadsFromDocument(doc, NewDoc(1, 50, 60)), 0);
    ASSERT_EQ(docUtils->SetDocumentName(doc, PMString("Résumé")), 0);
    Reopen();

    std::vector<PMReal> widths;
    for (const UID page : AllPages(Content()))
        widths.push_back(Content().ItemAt(page).bounds.Width());
    EXPECT_THAT(widths, ElementsAre(600, 600, 100, 100, 100, 600, 600, 600, 600, 50));
    EXPECT_THAT(TopLevelItems(Content(), Content().spreads[0]), ElementsAre(frame.GetUID()));
    EXPECT_THAT(TopLevelItems(Content(), Content().spreads[3]), ElementsAre(testing::Ne(frame.GetUID())));
    EXPECT_EQ(Content().name, "Résumé");
}

TEST_F(DocUtils, ANewDocumentGetsItsOrientationAndDefaultMargins)
{
    const std::tuple<PMReal, PMReal, int> cases[] = {
        {792, 612, 1}, {500, 500, 1}, {500, 500 + 1e-9, 1}, {612, 792, 0}};
    for (const auto& [width, height, orientation] : cases) {
        doc = NewDoc(1, width, height);
        EXPECT_EQ(Last<NewDocumentData>().orientation, orientation) << height;
    }
    EXPECT_EQ(Content().preferences.page.margins, (Margins{30.6, 39.6, 30.6, 39.6}));
    EXPECT_EQ(Last<NewDocumentData>().columnFlag, std::nullopt);
    EXPECT_EQ(Last<NewDocumentData>().extraValue, std::nullopt);
}

TEST_F(DocUtils, ANewDocumentGetsTheOptionalValuesThatAreGiven)
{
    const int32_t three = 3;
    const PMReal nine = 9;
    EXPECT_EQ(ContentOf(Create(&three, nullptr)).preferences.page, (Page{{10, 20, 10, 20}, {3, 0}}));
    EXPECT_EQ(ContentOf(Create(nullptr, &nine, &three)).preferences.page.columns, (Columns{1, 9}));
    EXPECT_EQ(Last<NewDocumentData>().columnFlag, 1);
    EXPECT_EQ(Last<NewDocumentData>().extraValue, 3);
    EXPECT_THAT(Last<NewDocumentData>().options, ElementsAre(5, 0, 0, 0));
}

TEST_F(DocUtils, AWindowIsOpenedOnlyForADocumentThatWasMade)
{
    const auto create = [&](int32_t pages) {
        ran.clear();
        return docUtils->CreateNewDocument(0, 9, 9, pages, 1, nullptr, nullptr, nullptr, nullptr, false,
                                           nullptr, false);
    };
    NewDoc(1);
    EXPECT_EQ(Front(), doc);
    const UIDRef windowed = create(1);
    EXPECT_EQ(Front(), windowed);

    EXPECT_EQ(create(0), UIDRef::gNull);
    EXPECT_EQ(ran.size(), 1U);
    Replace(kNewDocumentCmdBoss, [](Command& command) {
        command.SetItems(UIDList());
        return kSuccess;
    });
    EXPECT_EQ(create(1), UIDRef::gNull);
    EXPECT_EQ(ran.size(), 1U);
}

TEST_F(DocUtils, OnlySavingAsGivesADocumentItsFile)
{
    const IDFile copy = File("copy.json"), own = File("öwn.json");
    IDFile file;
    ASSERT_EQ(docUtils->SaveDocumentCopy(doc, &copy, 0), 0);
    EXPECT_FALSE(docUtils->HasDocumentFile(doc));
    EXPECT_FALSE(docUtils->GetDocumentFile(doc, &name, &file));
    EXPECT_EQ(name, PMString("untouched"));

    ASSERT_EQ(docUtils->SaveDocumentAs(doc, &own, 0), 0);
    EXPECT_TRUE(docUtils->HasDocumentFile(doc));
    EXPECT_TRUE(docUtils->GetDocumentFile(doc, &name, nullptr));
    EXPECT_EQ(name.Utf8(), folder.Path("öwn.json"));
    EXPECT_TRUE(docUtils->GetDocumentFile(doc, nullptr, &file));
    EXPECT_EQ(file, own);
    EXPECT_TRUE(docUtils->GetDocumentFileName(doc, name));
    EXPECT_EQ(name.Utf8(), "öwn.json");
    EXPECT_EQ(folder.Read("copy.json"), folder.Read("öwn.json"));
}

TEST_F(DocUtils, AFailedSaveKeepsTheEarlierFileAndTheDocumentOpen)
{
    const IDFile file = File("a.json"), nowhere = File("absent/a.json");
    EXPECT_EQ(docUtils->SaveDocumentAs(doc, &nowhere, 0), kFileError);
    EXPECT_FALSE(docUtils->HasDocumentFile(doc));
    EXPECT_EQ(docUtils->SaveDocumentAs(doc, &file, 0), kFileError) << "the pending error is the result";
    ClearGlobalError();
    EXPECT_EQ(docUtils->SaveDocumentAs(doc, &file, 0), 0);

    const std::string earlier = folder.Read("a.json");
    Frame();
    Refuse({Request::Kind::kWrite});
    EXPECT_EQ(docUtils->CloseDocument(doc, true), kFileError);
    EXPECT_TRUE(docUtils->IsDocumentOpen(doc));
    EXPECT_EQ(folder.Read("a.json"), earlier);
}

TEST_F(DocUtils, ClosingSavesOnRequestAndNeverClaimsWhatItDidNotDo)
{
    EXPECT_NE(docUtils->CloseDocument(doc, true), 0) << "it has no file to be saved to";
    ClearGlobalError();

    const IDFile file = File("a.json");
    ASSERT_EQ(docUtils->SaveDocumentAs(doc, &file, 0), 0);
    Edit().name = "saved";

    CommandSequence* const sequence = commands.BeginSequence();  // The host now neither closes nor copies.
    EXPECT_EQ(docUtils->CloseDocument(doc, true), 1);
    EXPECT_EQ(docUtils->SaveDocumentCopy(doc, &file, 0), 1);
    commands.EndSequence(sequence);
    EXPECT_TRUE(docUtils->IsDocumentOpen(doc));

    Edit().name = "dropped";
    EXPECT_EQ(docUtils->CloseDocument(doc, false), 0);
    EXPECT_FALSE(docUtils->IsDocumentOpen(doc));
    EXPECT_EQ(ContentOf(docUtils->OpenDocument(file, 0)).name, "saved");
}

TEST_F(DocUtils, ADamagedFileDoesNotOpen)
{
    using nlohmann::json;
    const UID inner = GroupOf(Frame(), TextBox("abc")).GetUID();
    const UID outer = GroupOf(doc.WithUID(inner), Frame()).GetUID();
    const UID layer = Content().ItemAt(outer).parent;
    const IDFile file = File("a.json");
    ASSERT_EQ(docUtils->SaveDocumentCopy(doc, &file, 0), 0);
    const std::string good = folder.Read("a.json");

    const auto item = [](json& saved, UID uid) -> json& {
        return *std::find_if(saved["items"].begin(), saved["items"].end(),
                             [&](json& e) { return e["uid"] == uid.Number(); });
    };
    const std::function<void(json&)> damages[] = {
        [](json& j) { j["format"] = "other"; },
        [](json& j) { j.erase("styles"); },
        [](json& j) { j["spreads"].push_back(9999); },
        [](json& j) { j["spreads"].push_back(j["spreads"][0]); },
        [](json& j) { j["lastUID"] = 5; },
        [](json& j) { j["preferences"]["pagesPerSpread"] = 1e300; },
        [](json& j) { j["stories"] = json::array(); },
        [](json& j) { j["stories"][0]["text"] = "longer than its strands\n"; },
        [](json& j) { j["stories"][0]["paragraphStyles"]["runs"][0]["value"] = 9999; },
        [](json& j) { j["lastUID"] = kHighestUID + 1; },
        [](json& j) { j["preferences"]["page"]["margins"]["top"] = 1e300; },
        [&](json& j) { item(j, PageRef(0).GetUID())["transform"]["dx"] = -1.7e308; },
        [&](json& j) { item(j, PageRef(0).GetUID())["bounds"]["right"] = 8388608; },
        [&](json& j) { item(j, inner)["transform"]["xx"] = 1e200; },
        [&](json& j) { item(j, inner)["children"].push_back(9999); },
        [&](json& j) { item(j, inner)["children"].push_back(outer.Number()); },
        [&](json& j) {  // A cycle in which parents and children agree, apart from the rest.
            item(j, inner)["children"].push_back(outer.Number());
            item(j, outer)["parent"] = inner.Number();
            item(j, layer)["children"] = json::array();
        },
    };
    std::vector<std::string> files{"", "[]", "\x89PNG", good.substr(0, good.size() / 2),
                                   std::string(100'000, '[')};
    for (const auto& damage : damages) {
        json saved = json::parse(good);
        damage(saved);
        files.push_back(saved.dump());
    }

    for (size_t i = 0; i < files.size(); ++i) {
        folder.Write("a.json", files[i]);
        EXPECT_EQ(docUtils->OpenDocument(file, 0), UIDRef::gNull) << i;
    }
    EXPECT_EQ(docUtils->OpenDocument(File("absent.json"), 0), UIDRef::gNull);
    EXPECT_EQ(OpenCount(), 1);
    folder.Write("a.json", json::parse(good).dump());
    EXPECT_NE(docUtils->OpenDocument(file, 0), UIDRef::gNull);
}

TEST_F(DocUtils, OpenDocumentsAreFoundByIndexAndByReference)
{
    const UIDRef second = NewDoc(1);
    EXPECT_TRUE(docUtils->GetOpenDocument(1, &ref));
    EXPECT_TRUE(docUtils->GetOpenDocument(0, nullptr));
    EXPECT_FALSE(docUtils->GetOpenDocument(2, &ref));
    EXPECT_FALSE(docUtils->GetOpenDocument(-1, &ref));
    EXPECT_EQ(ref, second);

    EXPECT_TRUE(docUtils->IsDocumentOpen(second));
    EXPECT_FALSE(docUtils->IsDocumentOpen(SpreadRef(0)));
    EXPECT_FALSE(docUtils->IsDocumentOpen(UIDRef::gNull));
}

TEST_F(DocUtils, SetPageSizeChangesOnlyTheDimensionsThatAreGiven)
{
    for (const auto& [width, height] : {std::pair{0.0, 0.0}, {1e-9, -1e-9}, {600, 800}})
        EXPECT_EQ(docUtils->SetPageSize(doc, width, height), 0);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_EQ(docUtils->SetPageSize(doc, -200, 0), kBadInput) << "the sign is for the host to judge";

    const UIDRef onSecondPage = Frame({610, 0, 620, 10});
    PMReal height = 0;
    EXPECT_EQ(docUtils->SetPageSize(doc, 0, 500), 0);
    EXPECT_EQ(docUtils->SetPageSize(doc, 400, 1e-9), 0);
    EXPECT_EQ(docUtils->GetPageSize(doc, real, height), 0);
    EXPECT_EQ(std::pair(real, height), std::pair(400.0, 500.0));
    EXPECT_EQ(OnPasteboard(PageRef(1)), (PMRect{400, 0, 800, 500}));
    EXPECT_EQ(OnPasteboard(onSecondPage).left, 410);
}

TEST_F(DocUtils, SetPageSizeAsksThePreferencesWithOneForATallPage)
{
    struct EchoingPreferences : Facet<IPageSetupPreferences> {
        using Facet::Facet;
        PMRect GetPageRect() const override { return {36, 36, 37, 37}; }
        Bool16 GetFlag() const override { return 0; }
        int32_t GetKey(Bool16 flag, int32_t, int32_t) const override { return flag + 10; }
        int32_t GetNumber(int32_t key) const override { return key + 100; }
    };
    objects.catalogue.classes[kWorkspaceBoss] = Facets<Facet<IDocumentWorkspace>, EchoingPreferences>();

    for (const auto& [width, height, flag] : {std::tuple{400, 600, 1}, {600, 400, 0}, {500, 500, 0}}) {
        ASSERT_EQ(docUtils->SetPageSize(doc, width, height), 0);
        EXPECT_EQ(Last<PageSetupData>().number, 110 + flag);
        EXPECT_EQ(Last<PageSetupData>().page, (PMRect{36, 36, 36.0 + width, 36.0 + height}));
    }
}

TEST_F(DocUtils, TheDefaultStylesOwnAttributeHoldsOverTheWorkspaces)
{
    UID style;
    EXPECT_EQ(docUtils->GetDefaultStyleName(doc, name, &style), 0);
    EXPECT_EQ(Content().styles.at(style).name, name.Utf8());
    EXPECT_EQ(docUtils->GetDefaultStyleRealAttribute(doc, real), 0);
    EXPECT_EQ(real, 12);
    Edit().styles.at(style).fontSize = 9;
    EXPECT_EQ(docUtils->GetDefaultStyleRealAttribute(doc, real), 0);
    EXPECT_EQ(real, 9);
}

TEST_F(DocUtils, CopiedItemsArriveWholeOnTheSecondLayerOfTheFirstSpread)
{
    const UIDRef box = TextBox("abc", {0, 0, 90, 90}, /*spread=*/1), frame = Frame();
    pictureUtils->ReplaceFrameImage(0, frame, PictureFile("a.png"));
    styleUtils->ApplyStyleToRange(box, 0, 1, AddStyle({.name = "Own"}), kParagraphStrandBoss, 0, 0, 0);
    const UIDList originals(doc.GetDataBase(), {box.GetUID(), frame.GetUID()});
    doc = NewDoc(3);

    list = UIDList(frame);
    EXPECT_EQ(docUtils->CopyItemsToDocument(UIDList(), doc, &list), 0);
    EXPECT_EQ(list, UIDList(frame));

    ASSERT_EQ(docUtils->CopyItemsToDocument(originals, doc, &list), 0);
    const UID parent = ChildrenOfKind<SpreadLayer>(Content(), Content().spreads[0])[1];
    ASSERT_EQ(list, UIDList(doc.GetDataBase(), Content().ItemAt(parent).children));
    EXPECT_EQ(TextOf(list.GetRef(0)), "abc");
    EXPECT_EQ(styleUtils->GetParagraphStyleNameAt(list.GetRef(0), 0, name), 0);
    EXPECT_EQ(name.Utf8(), "Own");
    EXPECT_EQ(PictureOf(list.GetRef(1)), "a.png");
    Reopen();
}

TEST_F(DocUtils, CopyPageItemsAppendsAndIgnoresTheOffset)
{
    const UIDRef frame = Frame(), group = GroupOf(frame, Frame());
    list = UIDList(frame);
    ASSERT_EQ(copyUtils->CopyPageItems(UIDList(group), group, nullptr, {50, 50}, &list), 0) << "into itself";
    ASSERT_EQ(list.Length(), 2);
    EXPECT_EQ(list.GetRef(0), frame);
    EXPECT_EQ(OnPasteboard(list.GetRef(1)), OnPasteboard(frame));

    EXPECT_EQ(copyUtils->CopyPageItems(UIDList(frame), UIDRef::gNull, nullptr, {}, &list), kBadInput);
    EXPECT_EQ(list.Length(), 2);
    Reopen();
}

TEST_F(DocUtils, AppendingSpreadsEndsWithTheRangeOfAllOfThem)
{
    const UIDRef source = NewDoc(3);
    ASSERT_EQ(docUtils->AppendSpreadsFromDocument(doc, source), 0);
    EXPECT_EQ(Last<SpreadRangeData>().first, SpreadRef(0));
    EXPECT_EQ(Last<SpreadRangeData>().last, SpreadRef(3));
    EXPECT_THAT(Last<SpreadRangeData>().options, ElementsAre(-1));

    ran.clear();
    Database::Of(source.GetDataBase())->Edit().spreads.clear();
    EXPECT_EQ(docUtils->AppendSpreadsFromDocument(doc, source), 1);
    EXPECT_THAT(ran, IsEmpty());
}

struct Scene : Layout {
    Scene() { docUtils->SaveDocumentAs(other, &saved, 0); }

    UIDRef frame = Frame();
    UIDRef other = NewDoc(1);
    IDFile saved = File("saved.json");
    IDFile fresh = File("fresh.json");
};

TEST(FailureSweep, DocUtils)
{
    const std::vector<Request> window{Creating(kOpenLayoutWindowCmdBoss), Running(kOpenLayoutWindowCmdBoss),
                                      Querying<ILayoutWindowData>(), HandingOut<ILayoutWindow>(),
                                      Querying<ILayoutWindow>()};
    // clang-format off
    Sweep<Scene>({
        {"CreateNewDocument", [](Scene& s) {
            s.ref = s.docUtils->CreateNewDocument(0, 9, 9, 1, 1, {}, {}, {}, {}, false, {}, false);
            return Outcome{s.ref != UIDRef::gNull, s.OpenCount() == 3}; }, window},
        {"OpenLayoutWindow", [](Scene& s) { return Outcome{
            s.docUtils->OpenLayoutWindow(s.other), OpenDocuments::Of(s).Front()->GetRef() == s.other}; },
            {}, {window.begin() + 2, window.end()}},
        {"OpenDocument", [](Scene& s) { return Outcome{
            s.docUtils->OpenDocument(s.saved, 0) != UIDRef::gNull, s.OpenCount() == 3}; },
            {}, {Instantiating<IDocumentRoot>()}},
        {"SaveDocumentAs", [](Scene& s) { return Outcome{
            s.docUtils->SaveDocumentAs(s.doc, &s.fresh, 0), s.folder.Has("fresh.json")}; }},
        {"SaveDocumentCopy", [](Scene& s) { return Outcome{
            s.docUtils->SaveDocumentCopy(s.doc, &s.fresh, 0), s.folder.Has("fresh.json")}; }},
        {"CloseDocument", [](Scene& s) { return Outcome{
            s.docUtils->CloseDocument(s.other, true), s.OpenCount() == 1}; }},
        {"GetPageSize", [](Scene& s) { return Outcome{
            s.docUtils->GetPageSize(s.doc, s.real, s.real), s.real == 800}; }},
        {"GetFirstPageValue", [](Scene& s) { return Outcome{
            s.docUtils->GetFirstPageValue(s.other, s.real), s.real == 12}; }},
        {"GetDefaultStyleName", [](Scene& s) { return Outcome{
            s.docUtils->GetDefaultStyleName(s.doc, s.name, nullptr), s.name.Utf8() == "Default Paragraph"}; }},
        {"GetDefaultStyleRealAttribute", [](Scene& s) { return Outcome{
            s.docUtils->GetDefaultStyleRealAttribute(s.doc, s.real), s.real != 0}; }},
        {"GetPageCount", [](Scene& s) { return Outcome{
            s.docUtils->GetPageCount(s.doc, s.number), s.number == 3}; }},
        {"SetDocumentName", [](Scene& s) { return Outcome{
            s.docUtils->SetDocumentName(s.doc, PMString("New")), s.Content().name == "New"}; }},
        {"CopyItemsToDocument", [](Scene& s) { return Outcome{
            s.docUtils->CopyItemsToDocument(UIDList(s.frame), s.doc, nullptr),
            TopLevelItems(s.Content(), s.Content().spreads[0]).size() == 2}; }},
        {"GetOpenDocument", [](Scene& s) { return Outcome{
            s.docUtils->GetOpenDocument(1, &s.ref), s.ref == s.other}; }},
        {"IsDocumentOpen", [](Scene& s) { return Just(s.docUtils->IsDocumentOpen(s.doc)); }},
        {"AppendSpreadsFromDocument", [](Scene& s) { return Outcome{
            s.docUtils->AppendSpreadsFromDocument(s.doc, s.other), s.PageCount() == 4}; },
            {}, {Creating(kSpreadRangeCmdBoss), Querying<ISpreadRangeData>(), Instantiating<IDocumentSpreads>(),
                 Running(kSpreadRangeCmdBoss)}},
        {"SetPageSize", [](Scene& s) { return Outcome{
            s.docUtils->SetPageSize(s.doc, 9, 9), s.ItemOf(s.PageRef(2)).bounds.Width() == 9}; }},
        {"CopyPageItems", [](Scene& s) { return Outcome{
            s.copyUtils->CopyPageItems(UIDList(s.frame), s.doc.WithUID(s.ItemOf(s.frame).parent), nullptr, {}, &s.list),
            s.list.Length() == 1}; }},
    });
    // clang-format on
}

}  // namespace
