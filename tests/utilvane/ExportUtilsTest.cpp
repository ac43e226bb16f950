/*
 * Drives the export utilities against the test host and judges what lands on disk: PDF text, JPEG
 * size and pixel colours, result codes, and the data of the commands that were run. Scene builds a
 * document of three pages with a word on each and a target file that already holds "earlier", so a
 * failed export can be shown to leave it untouched. The fixture adds googletest to Scene, while
 * the closing sweep builds Scene by itself. Commands are recorded in ran, which Scene empties once
 * the set-up is done.
 */
#include "akshiv/AkshivIDs.h"
#include "host/core/Streams.h"
#include "host/graphics/Export.h"
#include "host/graphics/Snapshot.h"
#include "support/Exports.h"
#include "support/Layout.h"

#include <cmath>

namespace {

constexpr SnapshotUtils::SSJPEGQuality kBest{3};

/// Each page has a word on it. The first is composed through Akshiv.
struct Scene : Layout {
    // The members below are initialised before this body runs, so the frame and the file "out"
    // exist before the text boxes are added. Pages are 600 wide, which puts x = 700 on the second
    // page of the first spread.
    Scene()
    {
        const UID style = AddStyle({.name = "Routed", .composer = kAKVParagraphComposerBoss});
        styleUtils->ApplyStyleToRange(TextBox("first"), 0, 0, style, kParagraphStrandBoss, 0, 0, 0);
        TextBox("second", {700, 10, 900, 90});
        TextBox("third", {10, 10, 200, 90}, /*spread=*/1);
        // Drops the commands of the set-up, so that ran[0] in a test is the first command of that
        // test.
        ran.clear();
    }

    ResultCode ItemAsJPEG(const UIDRef& item, PMReal scale = 1, PMReal resolution = 72) const
    {
        return exportUtils->ExportItemAsJPEGFile(item, file, scale, resolution, 0, 0, 0, kBest);
    }

    std::string State() const { return folder.Read("out"); }
    // Tells the formats apart by their first bytes: a PDF starts with "%PDF" and a JPEG with FF
    // D8.
    bool Wrote(std::string_view start) const { return State().starts_with(start); }

    InterfacePtr<I_KYT_ExportUtils> exportUtils =
        AdoptAs<I_KYT_ExportUtils>(UtilsBoss::QueryUtils(PMIID{0x155401}));
    InterfacePtr<IDocumentRoot> root = Query<IDocumentRoot>(doc);
    UIDRef frame = Frame({10, 10, 110, 60});
    // Must come before an export, as several tests compare the file with this text to show that a
    // failure wrote nothing.
    std::string path = folder.Write("out", "earlier");
    IDFile file = File("out");
};

struct ExportUtils : testing::Test, Scene {
    std::vector<int> ColourAt(int x, int y) const { return ColourIn(path, x, y); }
};

TEST_F(ExportUtils, ADocumentIsExportedByItsFirstPageAlone)
{
    // The list names all three pages, yet the command receives page 0 alone and the text holds a
    // single form feed, which ends a page.
    UIDList all(doc.GetDataBase(), AllPages(Content()));
    docUtils->SetDocumentName(doc, PMString("Named"));
    ASSERT_EQ(exportUtils->ExportDocumentRef(doc, &file, 0, &all, 9), 0);
    EXPECT_THAT(PDFText(path), testing::MatchesRegex("\\s*first\n\f"));
    EXPECT_EQ(Last<ExportContentData>().pages, UIDList(PageRef(0)));
    EXPECT_EQ(Last<ExportContentData>().name, "Named");
    EXPECT_THAT(Last<ExportOptionsData>().options, ElementsAre(2));

    // The failing command still records its data. An option of 0 left the list at {2} above,
    // whereas 5 is added behind the 2.
    RaiseErrorInNextCommand();
    EXPECT_EQ(exportUtils->ExportDocument(root.get(), &file, 5, nullptr, 0), kPendingError);
    EXPECT_THAT(Last<ExportOptionsData>().options, ElementsAre(2, 5));
}

TEST_F(ExportUtils, TheSecondOutputCommandWritesEveryPageIfTheFirstSucceeds)
{
    commands.globalError = kPendingError;  // It is not consulted.
    ASSERT_EQ(exportUtils->RunOutputCommands(root.get(), &file), 0);
    EXPECT_THAT(PDFText(path), testing::MatchesRegex("\\s*first\n\f\\s*second\n\f\\s*third\n\f"));
    EXPECT_THAT(ran[0]->Data<FirstOutputData>().options, ElementsAre(17, 29));
    EXPECT_THAT(Last<SecondOutputData>().options, ElementsAre(1, 0));

    // When the first command is refused, its code is returned unchanged.
    Refuse(Running(kFirstOutputCmdBoss));
    EXPECT_EQ(exportUtils->RunOutputCommands(root.get(), &file), kRefusedByWatcher);
}

TEST_F(ExportUtils, APageShowsItsPicturesClippedAndWithTheirOpacity)
{
    // The second page starts at x = 600, so a frame from 610 to 710 covers 10 to 110 in the
    // exported page.
    const UIDRef solid = Frame({610, 200, 710, 300}), faded = Frame({610, 400, 710, 500});
    // Left and right, and top and bottom, are swapped here. The picture must still fill the same
    // area, which is checked at its centre (60, 650).
    const UIDRef backwards = Frame({710, 700, 610, 600});
    pictureUtils->ReplaceFrameImage(0, backwards, PictureFile("c.png", 300, 300, 0x00ff00));
    pictureUtils->ReplaceFrameImage(0, solid, PictureFile("a.png", 300, 300, 0xff8000));
    pictureUtils->ReplaceFrameImage(0, faded, PictureFile("b.jpg", 300, 300, 0x0000ff));
    pictureUtils->SetOpacity(UIDList(faded), 25);

    ASSERT_EQ(exportUtils->ExportPageAsJPEG(doc, file, 1, 0, 3), 0);
    EXPECT_EQ(PictureSize(path), std::pair(600, 800));
    EXPECT_THAT(ColourAt(60, 250), IsAbout(255, 128, 0));
    // Page x = 160 is 50 to the right of the frame's edge at 110. A picture 300 wide would cover
    // it if it were not clipped, so white is expected.
    EXPECT_THAT(ColourAt(160, 250), IsAbout(255, 255, 255));
    // Blue at 25 percent over white leaves 0.75 * 255 = 191 in red and green, and 255 in blue.
    EXPECT_THAT(ColourAt(60, 450), IsAbout(191, 191, 255));
    EXPECT_THAT(ColourAt(60, 650), IsAbout(0, 255, 0));

    // The picture is read again from its file at export, so cutting the file in half after the
    // import must surface as an error.
    const std::string whole = folder.Read("a.png");
    folder.Write("a.png", whole.substr(0, whole.size() / 2));
    EXPECT_EQ(exportUtils->RunOutputCommands(root.get(), &file), kFileError) << "cut off since its import";
    std::filesystem::remove(folder.Path("a.png"));
    EXPECT_EQ(exportUtils->ExportPageAsJPEG(doc, file, 1, 0, 3), kFileError)
        << "rather than a page with a hole";
    // The missing picture is on the second page, so the first can still be exported.
    EXPECT_EQ(exportUtils->ExportPageAsJPEG(doc, file, 0, 0, 3), 0);
}

TEST_F(ExportUtils, APictureIsEmbeddedOnceHoweverOftenItIsPlaced)
{
    const PMString picture = PictureFile("a.png");
    for (int i = 0; i < 6; ++i) {
        // Position, width and spread differ each time: i = 0 is 20 wide on the first spread, i = 5
        // is 73 wide on the second.
        const UIDRef placed = Frame({i * 50.3, 500.7, i * 60.9 + 20, 600}, /*spread=*/i % 2);
        pictureUtils->ReplaceFrameImage(0, placed, picture);
        itemUtils->ApplyContentFitting(placed);
    }
    ASSERT_EQ(exportUtils->RunOutputCommands(root.get(), &file), 0);
    const std::string pdf = State();
    // Needed because find and rfind would also agree, both on npos, if the PDF held no image.
    // Together the two checks mean exactly one.
    EXPECT_THAT(pdf, HasSubstr("/Subtype /Image"));
    EXPECT_EQ(pdf.find("/Subtype /Image"), pdf.rfind("/Subtype /Image"));
}

TEST_F(ExportUtils, ADrawingBeyondTheLimitsFailsAndHarmsNoOther)
{
    // Braces evaluate from left to right, so the PDF is written last and is what the file holds
    // when its text is read at the end.
    const auto exportBoth = [&](const UIDRef& document) {
        return std::pair{exportUtils->ExportPageAsJPEG(document, file, 0, 0, 0),
                         exportUtils->ExportDocumentRef(document, &file, 0, nullptr, 0)};
    };
    const UIDRef stretched = GroupOf(TextBox("ii", {0, 0, 4, 20}), TextBox("", {0, 0, 4, 20}));
    // The group is 4 wide, so its content is stretched by a factor of 7500.
    ASSERT_TRUE(itemUtils->ResizeItem(stretched, Units(30'000), Units(20)));
    EditItem(stretched).transform.dx = -8000;  // So that the letter is on the page.
    EXPECT_EQ(exportBoth(doc), std::pair(kBadInput, kBadInput));
    itemUtils->DeleteItem(stretched);

    EditItem(frame).bounds.right = 1e8;
    EXPECT_EQ(exportBoth(doc), std::pair(kBadInput, kBadInput));
    EXPECT_EQ(State(), "earlier");

    doc = NewDoc(1);
    GroupOf(TextBox("plain"), Frame({1e8, 0, 1e8 + 9, 9}));  // What does not show may lie anywhere.
    EXPECT_EQ(exportBoth(doc), std::pair(0, 0));
    EXPECT_THAT(PDFText(path), HasSubstr("plain"));
}

TEST_F(ExportUtils, ANoncharacterIsShownAsTheReplacementCharacter)
{
    TextBox("a\uffffb\ufdd0c\U0010fffed", {10, 500, 300, 600});
    docUtils->SetDocumentName(doc, PMString("x\uffffy"));
    ASSERT_EQ(exportUtils->ExportDocumentRef(doc, &file, 0, nullptr, 0), 0);
    EXPECT_THAT(PDFText(path), HasSubstr("a\ufffdb\ufffdc\ufffdd"));
    EXPECT_THAT(RunProgram({"pdfinfo", "-enc", "UTF-8", path}).out, HasSubstr("x\ufffdy"));
}

TEST_F(ExportUtils, ThePixelsAreSizeTimesScaleTimesResolution)
{
    // The frame is 100 by 50 points, and 100 * 1.5 * 144 / 72 = 300 pixels, with 150 for the
    // height.
    ASSERT_EQ(ItemAsJPEG(frame, 1.5, 144), 0);
    EXPECT_EQ(PictureSize(path), std::pair(300, 150));
}

TEST_F(ExportUtils, TheSnapshotAndTheFileGetTheirFixedValues)
{
    std::vector<BossPtr> made;
    // Keeps a share in each object made during the export, so that they can be inspected after the
    // call. The indexes below depend on the order of creation.
    monitor.objectWatcher = [&](Boss& boss) { made.push_back(Share(&boss)); };
    ASSERT_EQ(exportUtils->ExportDocPageAsJPEG(root.get(), file, 2, 11, 1), 0);

    const Snapshot& snapshot = *made.at(1)->Find<Snapshot>();
    EXPECT_EQ(snapshot.settings, (SnapshotUtils::Settings{PageRef(2), 1, 1, 72, 72, 0, 11, 0, 0, 0,
                                                          SnapshotUtils::Transparencies{3}, 7, 1, 0}));
    EXPECT_THAT(snapshot.options, ElementsAre(0, 1));
    EXPECT_THAT(made.at(2)->Find<FileStream>()->options, ElementsAre(10, 0x4a504547, 0x6f676c65));
}

TEST_F(ExportUtils, AFailedSnapshotNeitherSpoilsNorCreatesAFile)
{
    // For the frame of 100 by 50, the scale 1e4 would mean 1,000,000 by 500,000 pixels. NAN fails
    // every ordinary comparison, so a plain range test could let it through.
    for (const PMReal scale : {0.0, -1.0, 1e4, 1e300, PMReal{NAN}})
        EXPECT_EQ(ItemAsJPEG(frame, scale), kBadInput) << scale;
    EXPECT_EQ(ItemAsJPEG(UIDRef::gNull), kBadInput);
    // Pages count from 0, so 3 is one past the last.
    EXPECT_EQ(exportUtils->ExportPageAsJPEG(doc, file, 3, 0, 0), 1);
    EXPECT_EQ(State(), "earlier");

    file = File("fresh");
    EXPECT_EQ(ItemAsJPEG(doc), kBadInput);
    EXPECT_FALSE(folder.Has("fresh"));
}

TEST_F(ExportUtils, AFileThatCannotBeWrittenIsReported)
{
    // On Linux, /dev/full can be opened but refuses writes for lack of space, so this case fails
    // only once data is written.
    for (const IDFile& bad : {File("absent/out"), File(""), IDFile(), IDFile(PMString("/dev/full"))}) {
        EXPECT_EQ(exportUtils->ExportPageAsJPEG(doc, bad, 0, 0, 0), 1);
        EXPECT_EQ(exportUtils->ExportDocument(root.get(), &bad, 0, nullptr, 0), kFileError);
    }
}

TEST_F(ExportUtils, ALinkAndItsFilesPermissionsOutlastAnExport)
{
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms{0660});
    // Both targets are relative and resolve in the test folder. Exporting through "link" must
    // write into "out" itself: putting a new file in its place could lose the mode 0660.
    fs::create_symlink("out", folder.Path("link"));
    fs::create_symlink("absent", folder.Path("dangling"));

    EXPECT_EQ(exportUtils->ExportPageAsJPEG(doc, File("link"), 0, 0, 0), 0);
    EXPECT_TRUE(Wrote("\xff\xd8"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms{0660});
    EXPECT_EQ(exportUtils->ExportPageAsJPEG(doc, File("dangling"), 0, 0, 0), 1);
    EXPECT_TRUE(fs::is_symlink(folder.Path("dangling")));
}

TEST_F(ExportUtils, TheCallersStreamStaysOpen)
{
    const auto stream = OpenFileStream(*this, file);
    ASSERT_EQ(exportUtils->ExportItemAsJPEGStream(frame, stream.get(), 1, 72, 0, 0, 0, kBest), 0);
    EXPECT_TRUE(stream->isOpen);
    // Closing is left to the caller, who does it before the file is read back.
    stream->Close();
    EXPECT_EQ(PictureSize(path), std::pair(100, 50));
}

TEST_F(ExportUtils, NilArgumentsFailWithoutAskingTheHost)
{
    const auto requests = RequestsOf([&] {
        // The extra parentheses keep the macro from splitting its argument at the commas of the
        // list.
        EXPECT_THAT((std::vector{
                        exportUtils->ExportDocumentRef(UIDRef::gNull, &file, 0, nullptr, 0),
                        exportUtils->ExportDocumentRef(doc.WithUID(UID{9999}), &file, 0, nullptr, 0),
                        exportUtils->ExportDocument(nullptr, &file, 0, nullptr, 0),
                        exportUtils->ExportDocument(root.get(), nullptr, 0, nullptr, 0),
                        exportUtils->ExportItemAsJPEGStream(frame, nullptr, 1, 72, 0, 0, 0, kBest),
                        exportUtils->ExportDocPageAsJPEG(nullptr, file, 0, 0, 0),
                        exportUtils->RunOutputCommands(nullptr, &file),
                        exportUtils->RunOutputCommands(root.get(), nullptr),
                    }),
                    testing::Each(1));
    });
    EXPECT_THAT(requests, IsEmpty());
}

// Each entry pairs a result with evidence of its effect. The braces of Outcome are evaluated in
// order, so the evidence is gathered after the call.
TEST(FailureSweep, ExportUtils)
{
    // clang-format off
    Sweep<Scene>({
        {"ExportDocumentRef", [](Scene& s) { return Outcome{
            s.exportUtils->ExportDocumentRef(s.doc, &s.file, 0, nullptr, 0), s.Wrote("%PDF")}; }},
        {"ExportDocument", [](Scene& s) { return Outcome{
            s.exportUtils->ExportDocument(s.root.get(), &s.file, 1, nullptr, 0), s.Wrote("%PDF")}; }},
        {"ExportItemAsJPEGFile", [](Scene& s) { return Outcome{s.ItemAsJPEG(s.frame), s.Wrote("\xff\xd8")}; }},
        {"ExportItemAsJPEGStream", [](Scene& s) {
            // Here the evidence is the bytes collected in this string. It is declared before the
            // stream that uses it, so it is destroyed after it.
            std::string jpeg;
            const auto stream = OpenBufferStream(s, jpeg);
            return Outcome{s.exportUtils->ExportItemAsJPEGStream(s.frame, stream.get(), 1, 72, 0, 0, 0, kBest),
                           !jpeg.empty()}; }},
        {"ExportDocPageAsJPEG", [](Scene& s) { return Outcome{
            s.exportUtils->ExportDocPageAsJPEG(s.root.get(), s.file, 0, 0, 0), s.Wrote("\xff\xd8")}; }},
        {"ExportPageAsJPEG", [](Scene& s) { return Outcome{
            s.exportUtils->ExportPageAsJPEG(s.doc, s.file, 1, 0, 0), s.Wrote("\xff\xd8")}; }},
        {"RunOutputCommands", [](Scene& s) { return Outcome{
            s.exportUtils->RunOutputCommands(s.root.get(), &s.file), s.Wrote("%PDF")}; }},
    });
    // clang-format on
}

}  // namespace
