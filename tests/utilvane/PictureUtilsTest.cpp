#include "host/graphics/Pictures.h"
#include "host/layout/Import.h"
#include "support/Exports.h"
#include "support/Layout.h"
#include "support/PictureFiles.h"

namespace {

struct Scene : Layout {
    Scene()
    {
        pictureUtils->ReplaceFrameImage(0, frame, PictureFile("old.png"));
        ran.clear();
    }

    uint32_t Key() const { return frame.GetUID().Number(); }

    UIDRef frame = Frame();
    UIDRef empty = Frame();
    InterfacePtr<IDocumentRoot> root = Query<IDocumentRoot>(doc);
    InterfacePtr<IImportTarget> target = Query<IImportTarget>(frame);
    PMString fresh = PictureFile("new.png");
};

struct PictureUtils : testing::Test, Scene {};

TEST_F(PictureUtils, APictureArrivesAtItsSizeWithItsAwkwardName)
{
    const std::string file = "a b%20#ü☃.jpg";
    ASSERT_EQ(pictureUtils->ReplaceFrameImage(0, frame, PictureFile(file, 33, 44)), 0);
    EXPECT_THAT(ran.front()->Data<ImportData>().options, ElementsAre(0, 1, 0, 0, 0));
    EXPECT_EQ(OnPasteboard(doc.WithUID(ItemOf(frame).children.at(0))), (PMRect{10, 10, 43, 54}));
    EXPECT_EQ(Content().links.size(), 1U);

    Reopen();
    root = Query<IDocumentRoot>(doc);
    EXPECT_EQ(pictureUtils->GetLinkShortName(root.get(), Key(), name), 0);
    EXPECT_EQ(name.Utf8(), file);
    EXPECT_EQ(pictureUtils->GetLinkFullName(root.get(), Key(), name), 0);
    EXPECT_EQ(pictureUtils->GetLinkFullName(root.get(), empty.GetUID().Number(), name), 1);
    EXPECT_EQ(name.Utf8(), folder.Path(file));
}

TEST_F(PictureUtils, AFileThatCannotBeImportedCostsNoPicture)
{
    const auto before = State();
    const std::string cutOff = folder.Read("new.png").substr(0, 40);
    for (const std::string& path : {folder.Path("absent.png"), folder.Write("text.png", "no picture"),
                                    folder.Write("cut.png", cutOff), folder.Path("")})
        EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, PMString(path)), kFileError) << path;
    EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, PMString(fresh.Utf8() + '\0' + "x")), 1);

    Replace(kImportPictureCmdBoss, KeepDataOnly);
    EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, fresh), 1) << "an import that yields nothing";
    EXPECT_TRUE(State() == before);
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(PictureUtils, EveryKindOfPictureImportsWholeAndNoneCutOff)
{
    // The left-top corner is orange, or its grey.
    const auto orange = IsAbout(255, 128, 0), grey = IsAbout(128, 128, 128);
    const std::tuple<const char*, std::string, decltype(orange)> kinds[] = {
        {"plain JPEG", MakeJPEG(JCS_RGB, {255, 128, 0}), orange},
        {"progressive", MakeJPEG(JCS_RGB, {255, 128, 0}, /*progressive=*/true), orange},
        {"grey", MakeJPEG(JCS_GRAYSCALE, {128}), grey},
        {"CMYK", MakeJPEG(JCS_CMYK, {255, 255, 0, 128}), IsAbout(128, 128, 0)},
        {"plain PNG", MakePNG(PNG_COLOR_TYPE_RGB, 8, {255, 128, 0}), orange},
        {"interlaced", MakePNG(PNG_COLOR_TYPE_RGB, 8, {255, 128, 0}, PNG_INTERLACE_ADAM7), orange},
        {"palette", MakePNG(PNG_COLOR_TYPE_PALETTE, 8, {128}), orange},
        {"16-bit", MakePNG(PNG_COLOR_TYPE_GRAY, 16, {128, 0}), grey},
        {"half clear", MakePNG(PNG_COLOR_TYPE_RGB_ALPHA, 8, {255, 128, 0, 128}), IsAbout(128, 64, 0)},
    };
    for (const auto& [kind, bytes, colour] : kinds) {
        SCOPED_TRACE(kind);
        const std::string path = folder.Write("whole", bytes + "bytes after the end");
        ASSERT_EQ(pictureUtils->ReplaceFrameImage(0, frame, PMString(path)), 0);
        EXPECT_THAT(ColourIn(path, 2, 2), colour);

        // The third has its proper end, after too little data.
        const std::string most = bytes.substr(0, bytes.size() * 9 / 10);
        const size_t endMarker = bytes.starts_with("\x89PNG") ? 12 : 2;
        for (const std::string& cut : {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1),
                                       most + bytes.substr(bytes.size() - endMarker)}) {
            const PMString file(folder.Write("cut", cut));
            EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, file), kFileError) << cut.size();
            EXPECT_EQ(pictureUtils->ImportAndPlaceFile(target.get(), file, 2), 1) << cut.size();
            EXPECT_EQ(PictureOf(frame), "whole");
        }
    }
}

TEST_F(PictureUtils, AnOversizePictureIsRefusedThoughItIsWhole)
{
    const std::tuple<uint32_t, uint32_t, ResultCode> cases[] = {
        {15'000, 15'000, kFileError}, {kMostPixelsOnASide + 1, 1, kFileError}, {12'000, 8'400, 0}};
    for (const auto& [width, height, result] : cases) {
        const PMString file(folder.Write("large.png", MakeBlackPNG(width, height)));
        EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, file), result) << width;
    }
}

TEST_F(PictureUtils, AFailedPlacementIsReportedAndItsImportRemoved)
{
    const auto before = State();
    Refuse(Running(kPlaceItemsCmdBoss));
    EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, empty, fresh), kRefusedByWatcher);
    EXPECT_TRUE(State() == before);
}

TEST_F(PictureUtils, ReplacingHappensInOneSequenceAndOnlyInAGraphicFrame)
{
    const UIDRef box = TextBox("");
    EXPECT_THAT(RequestsOf([&] { EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, box, fresh), 1); }),
                testing::Not(testing::Contains(Request{Request::Kind::kBeginSequence})));

    std::vector<bool> inSequence;
    monitor.commandWatcher = [&](Command&) { inSequence.push_back(commands.InSequence()); };
    EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, fresh), 0);
    EXPECT_THAT(inSequence, ElementsAre(true, true, true));
}

TEST_F(PictureUtils, AnEmptyPathRemovesThePicture)
{
    EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, PMString()), 0);
    EXPECT_EQ(PictureOf(frame), "");
    EXPECT_EQ(pictureUtils->ReplaceFrameImage(0, frame, PMString()), 1);
}

TEST_F(PictureUtils, OnlySevenModesImport)
{
    std::vector<int32_t> accepted;
    for (int32_t mode = 0x10; mode < 0x20; ++mode) {
        if (pictureUtils->ImportAndPlaceFile(target.get(), fresh, mode) == 0)
            accepted.push_back(mode - 0x10);
    }
    EXPECT_THAT(accepted, ElementsAre(2, 3, 6, 10, 11, 14, 15));
    EXPECT_EQ(ran.size(), 7U);
    EXPECT_THAT(Last<ImportData>().options, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(pictureUtils->ImportAndPlaceFile(target.get(), PMString(folder.Path("absent.png")), 2), 1);
    Reopen();
}

TEST_F(PictureUtils, APathWithoutURIRaisesTheAlertAndTheImportGoesOn)
{
    EXPECT_THAT(
        RequestsOf([&] { EXPECT_EQ(pictureUtils->ImportAndPlaceFile(target.get(), PMString(), 2), 1); }),
        testing::Contains(UsingUtility<IImportSourceUtility>()));
    EXPECT_EQ(pictureUtils->ImportAndPlaceFile(target.get(), PMString(), 7), 1);
    EXPECT_THAT(alerts, ElementsAre(Alert{"InvalidURI"}, Alert{"InvalidURI"}));
}

TEST_F(PictureUtils, OpacityIsNeitherClampedNorOverflowed)
{
    for (const auto& [percentage, real] : {std::pair{30, 70.0}, {120, -20.0}, {INT32_MIN, 2147483748.0}}) {
        EXPECT_EQ(pictureUtils->SetOpacity(UIDList(frame), percentage), 0);
        EXPECT_EQ(ItemOf(frame).transparency, real);
        EXPECT_THAT(Last<OpacityData>().options, ElementsAre(1));
    }
    EXPECT_EQ(pictureUtils->SetOpacity(UIDList(doc), 30), 1) << "not the command's own code";
}

TEST(FailureSweep, PictureUtils)
{
    // clang-format off
    Sweep<Scene>({
        // A source that the host has made stays in the document.
        {"ImportAndPlaceFile", [](Scene& s) { return Outcome{
            s.pictureUtils->ImportAndPlaceFile(s.target.get(), s.fresh, 2), s.PictureOf(s.frame) == "new.png"}; },
            {}, {Creating(kImportAndPlaceCmdBoss), Querying<IImportData>(), Running(kImportAndPlaceCmdBoss)}},
        {"GetLinkFullName", [](Scene& s) { return Outcome{
            s.pictureUtils->GetLinkFullName(s.root.get(), s.Key(), s.name), s.name.Utf8().ends_with("/old.png")}; }},
        {"GetLinkShortName", [](Scene& s) { return Outcome{
            s.pictureUtils->GetLinkShortName(s.root.get(), s.Key(), s.name), s.name.Utf8() == "old.png"}; }},
        {"ReplaceFrameImage", [](Scene& s) { return Outcome{
            s.pictureUtils->ReplaceFrameImage(0, s.frame, s.fresh), s.PictureOf(s.frame) == "new.png"}; },
            {}, {Running(kPlaceItemsCmdBoss)}},
        {"SetOpacity", [](Scene& s) { return Outcome{
            s.pictureUtils->SetOpacity(UIDList(s.frame), 40), s.ItemOf(s.frame).transparency == 60}; }},
    });
    // clang-format on
}

}  // namespace
