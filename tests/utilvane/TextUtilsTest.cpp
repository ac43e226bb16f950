/*
 * Exercises the text utilities on a small document: what a call returns, which commands it runs,
 * and what the story and its composed lines hold afterwards. The tests share the Scene fixture,
 * whose frame starts out reading "abc". `ran` gathers commands, so a test clears it before the
 * calls it wants to observe. Failures are provoked by refusing a request or replacing a command,
 * and the old text is then expected to survive. The last test puts the utilities through a common
 * failure sweep.
 */
#include "akshiv/AkshivIDs.h"
#include "host/layout/Import.h"
#include "host/text/ComposedStory.h"
#include "host/text/Shaping.h"
#include "host/text/Stories.h"
#include "sdk/text/TextFrames.h"
#include "support/Layout.h"

namespace {

std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

struct Scene : Layout {
    // Runs after the member initializers below, so whatever they recorded does not count in a
    // test.
    Scene() { ran.clear(); }

    bool IsComposed() const
    {
        return Database::Of(doc.GetDataBase())->composed.contains(GetUID(story.get()));
    }

    // Has to stay above `story`, whose initializer reads it: members are initialized in order of
    // declaration.
    UIDRef box = TextBox("abc", {200, 10, 500, 400}, /*spread=*/1);
    InterfacePtr<ITextModel> story = Query<ITextModel>(StoryRef(box));
    UID heading = AddStyle({.name = "Heading", .fontSize = 24});
    PMString file{folder.Write("a.txt", "new")};
};

struct TextUtils : testing::Test, Scene {
    static std::vector<std::string> Lines(const UIDRef& frame)
    {
        std::vector<std::string> lines;
        for (const ComposedLine& line : Compose(StoryRef(frame))->lines)
            lines.push_back(line.text);
        return lines;
    }
};

TEST_F(TextUtils, AFileBecomesATamilListComposedThroughAkshiv)
{
    // Mixes CRLF, CR and LF behind a byte order mark; the text read back has bare LFs and no mark.
    file = PMString(folder.Write("my list #1.txt", "\ufeffTitle\r\nnine\rten\neleven"));
    ASSERT_TRUE(textUtils->PlaceTextFileInFrame(box, file, false, true));
    // Starting at 9 takes the three paragraphs from the digit nine to the sign for ten, then to 11
    // as two ones.
    const UID list = AddStyle({.name = "List",
                               .composer = kAKVParagraphComposerBoss,
                               .numbering = kAKVTamilNumberingBoss,
                               .firstNumber = 9});
    // Title and its line end fill 0 to 5. The call passes on 16 - 1 = 15, which covers 6 to 20,
    // the last of 21 characters.
    textUtils->ApplyParagraphStyle(story.get(), 6, 16, list);
    Reopen();
    box = doc.WithUID(box.GetUID());

    // The x stays in front because GetFrameText appends; the 21 it returns leaves the x out.
    WideString text("x");
    EXPECT_EQ(textUtils->GetFrameText(box, text), 21);
    EXPECT_EQ(text.Utf8(), "xTitle\nnine\nten\neleven");
    EXPECT_EQ(styleUtils->GetParagraphStyleNameAt(box, 20, name), 0);
    EXPECT_EQ(name.Utf8(), "List");

    // Only Akshiv's composer asks the session for the registry: twice for each of its paragraphs.
    const auto requests =
        RequestsOf([&] { EXPECT_THAT(Lines(box), ElementsAre("Title", "௯\tnine", "௰\tten", "௧௧\televen")); });
    EXPECT_EQ(std::ranges::count(requests, Querying<IServiceRegistry>()), 6);
}

TEST_F(TextUtils, OversetFollowsTheFrameTheTextAndTheColumns)
{
    textUtils->SetFrameText(box, PMString("one two three four"));
    EXPECT_FALSE(itemUtils->IsTextFrameOverset(box));
    // Only "one two " fits now. Deleting 11 characters from 7 removes " three four", which ends
    // the overset.
    itemUtils->ResizeItem(box, Units(60), Units(20));
    EXPECT_TRUE(itemUtils->IsTextFrameOverset(box));
    EXPECT_THAT(Lines(box), ElementsAre("one two "));
    textUtils->DeleteText(story.get(), 7, 11);
    EXPECT_FALSE(itemUtils->IsTextFrameOverset(box));

    // Two columns with a gap of 10 in a width of 130 are (130 - 10) / 2 = 60 wide, so the second
    // starts at 60 + 10 = 70.
    Edit().preferences.textFrameColumns = {2, 10};
    const UIDRef twoColumns = TextBox("one two three four", {0, 0, 130, 20});
    EXPECT_FALSE(itemUtils->IsTextFrameOverset(twoColumns));
    EXPECT_EQ(Compose(StoryRef(twoColumns))->lines.at(1).origin.x, 70);
    EXPECT_FALSE(itemUtils->IsTextFrameOverset(Frame()));
}

TEST_F(TextUtils, ALongParagraphCostsWhatFitsIntoItsFrame)
{
    // Text, font size, bounds and expected lines. The paragraphs have 360,000, 80,000 and 2,000
    // characters; the second offers no space to break at.
    const std::tuple<std::string, PMReal, PMRect, size_t> cases[] = {
        {Repeated("some words, ", 30'000), 12, {0, 0, 300, 390}, 23},
        {std::string(80'000, 'a'), 12, {0, 0, 300, 390}, 23},
        {Repeated("W\ufdfd", 1000), 1000, {0, 0, 30'000, 9000}, 4},
    };
    for (const auto& [text, size, bounds, lineCount] : cases) {
        Edit().preferences.fontSize = size;
        const UIDRef frame = TextBox(text, bounds);
        EXPECT_TRUE(itemUtils->IsTextFrameOverset(frame));
        const auto composed = Compose(StoryRef(frame));
        EXPECT_EQ(composed->lines.size(), lineCount);
        // A layout of under 1000 characters shows that the paragraph was shaped in parts; shaped
        // whole, it would count the paragraph's full length.
        for (const ComposedLine& line : composed->lines)
            EXPECT_LT(pango_layout_get_character_count(line.shaped->paragraph->layout.get()), 1000);
    }
}

TEST_F(TextUtils, ALongParagraphIsBrokenAsIfComposedAtOnce)
{
    const UID list = AddStyle({.name = "List", .numbering = kAKVNoneNumberingBoss});
    auto& composer = *FindOn<IParagraphComposer>(
        Services().FindProvider(kParagraphComposerService, kHostParagraphComposerBoss));

    // The second runs from right to left because of its first word alone.
    for (const std::string& text :
         {Repeated("a well-known café, ", 90), "שלום " + Repeated("to you all ", 90)}) {
        const UIDRef frame = TextBox(text + "\nnext", {0, 0, 130, 9000});
        styleUtils->ApplyStyleToRange(frame, 0, 0, list, kParagraphStrandBoss, 0, 0, 0);
        // The leading tab matches the one that follows a list label, and the width is the frame's;
        // other input would break differently.
        CompositionRequest whole{.pieces = {{"\t"}, {text}}, .width = 130, .hangingIndent = 30};
        ASSERT_TRUE(composer.ForwardFirstRequest(&whole) && composer.ForwardSecondRequest(&whole));

        const auto composed = Compose(StoryRef(frame));
        // The additional line is the paragraph "next". The counts are asserted because the loop
        // indexes both lists.
        ASSERT_EQ(composed->lines.size(), whole.lines.size() + 1);
        for (size_t i = 0; i < whole.lines.size(); ++i) {
            EXPECT_EQ(composed->lines[i].text, whole.lines[i].text);
            EXPECT_EQ(composed->lines[i].origin.x, whole.lines[i].origin.x) << i;
        }
    }
}

TEST_F(TextUtils, AFontStylesNameChoosesWeightSlantAndWidthAlone)
{
    const auto glyphsIn = [&](const char* style) {
        EXPECT_EQ(textUtils->ApplyFontStyle(box, PMString(style), 0, 3), 0);
        return Compose(StoryRef(box))->lines.at(0).runs;
    };
    // Shows that the comparison can tell styles apart; if style names had no effect, the loop
    // below would pass as well.
    EXPECT_NE(glyphsIn("Bold Italic"), glyphsIn("Bold"));
    // Assignments, numbers and words such as Small-Caps must change nothing, while Bold and a
    // lower-case italic still count among them.
    const std::pair<const char*, const char*> cases[] = {
        {"gravity=9", "Regular"},
        {"variant=77", "Regular"},
        {"stretch=99 style=99", "Regular"},
        {"Small-Caps West 99", "Regular"},
        {"Serif Bold Caption, italic @wght=1", "Bold Italic"},
    };
    for (const auto& [odd, plain] : cases)
        EXPECT_EQ(glyphsIn(odd), glyphsIn(plain)) << odd;
}

TEST_F(TextUtils, AnIndexCountsWholeCharacters)
{
    // Both characters take two UTF-16 units. Deleting 2 from index 2 removes the second one and
    // the b; counted in units, index 2 would split the emoji.
    textUtils->InsertText(box, PMString("😀𑀓"), 1);
    EXPECT_EQ(textUtils->DeleteText(story.get(), 2, 2), 0);
    WideString text;
    EXPECT_EQ(textUtils->GetFrameText(box, text), 3);
    EXPECT_EQ(text.Utf16(), u"a😀c");
}

TEST_F(TextUtils, ARangeOutsideTheStoryChangesNothingAndDeleteTextSaysSo)
{
    const auto before = State();
    // Lengths below 1 give 1 and run no command, unlike the ranges below, which give kBadInput.
    EXPECT_EQ(textUtils->DeleteText(story.get(), 0, 0), 1);
    EXPECT_EQ(textUtils->DeleteText(story.get(), 0, -5), 1);
    EXPECT_THAT(ran, IsEmpty());

    // The story has 3 characters, so 0 + 4 passes its end. 2 + INT32_MAX does not fit 32 bits, and
    // a wrapped sum would look small.
    for (const auto& [start, length] : {std::pair{0, 4}, {-1, 1}, {4, 1}, {2, INT32_MAX}})
        EXPECT_EQ(textUtils->DeleteText(story.get(), start, length), kBadInput) << start;
    EXPECT_EQ(textUtils->ApplyCharacterAttributeFlag(box, 1, 4), kBadInput);
    textUtils->InsertText(box, name, 4);
    EXPECT_TRUE(State() == before);
}

TEST_F(TextUtils, OnlyAnEmptyStoryCannotBeClearedAndNeedsNoDeletion)
{
    EXPECT_EQ(textUtils->SetFrameText(box, PMString()), 0);
    EXPECT_EQ(TextOf(box), "");
    ran.clear();
    // Gives 1 on an empty story, which SetFrameText must not take for a failure: it then runs the
    // insertion alone.
    EXPECT_EQ(textUtils->ClearFrameText(box), 1);
    EXPECT_EQ(textUtils->SetFrameText(box, PMString("x")), 0);
    EXPECT_THAT(RanClasses(), ElementsAre(kInsertTextCmdBoss));

    EXPECT_EQ(textUtils->SetFrameText(box, PMString("y")), 0);
    EXPECT_EQ(TextOf(box), "y");
    EXPECT_EQ(textUtils->ClearFrameText(box), 0);
    EXPECT_EQ(TextOf(box), "");
}

TEST_F(TextUtils, SetFrameTextStopsWithTheResultOfAFailedDeletion)
{
    // An insertion after the refused deletion would leave old and new text side by side.
    Refuse(Running(kDeleteTextCmdBoss));
    EXPECT_EQ(textUtils->SetFrameText(box, name), kRefusedByWatcher);
    EXPECT_EQ(TextOf(box), "abc");
}

TEST_F(TextUtils, AGraphicFrameHasNoText)
{
    const UIDRef frame = Frame();
    pictureUtils->ReplaceFrameImage(0, frame, PictureFile("a.png"));
    ran.clear();
    WideString text;
    EXPECT_EQ(textUtils->QueryTextModel(frame), nullptr);
    EXPECT_EQ(textUtils->GetFrameText(frame, text), -1);
    EXPECT_EQ(textUtils->SetFrameText(frame, name), 1);
    EXPECT_EQ(textUtils->ClearFrameText(frame), 1);
    EXPECT_FALSE(textUtils->PlaceTextFileInFrame(frame, file, false, false));
    textUtils->InsertText(frame, name, 0);
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(TextUtils, ApplyParagraphStylePassesOneLessThanItsLength)
{
    // Subtracting 1 from INT32_MIN would overflow, so the call has to stop before that.
    textUtils->ApplyParagraphStyle(story.get(), 0, INT32_MIN, heading);
    EXPECT_THAT(ran, IsEmpty());

    // The range lies beyond the story's three characters, so the check reads what the command was
    // given: start 10, length 20 - 1 = 19.
    textUtils->ApplyParagraphStyle(story.get(), 10, 20, heading);
    const TextEdit& edit = Last<TextEditData>().edit;
    EXPECT_EQ(std::tuple(edit.start, edit.length, edit.strand), std::tuple(10, 19, ClassID{0x236}));
    EXPECT_THAT(edit.options, ElementsAre(1, 0, 0));
}

TEST_F(TextUtils, AttributesStayWithTheirCharacters)
{
    const auto firstGlyph = [&] { return Compose(StoryRef(box))->lines[0].runs[0][0]; };
    const PMReal regular = firstGlyph();
    ASSERT_EQ(textUtils->ApplyFontStyle(box, PMString("Bold"), 0, 2), 0);
    ASSERT_EQ(textUtils->ApplyCharacterAttributeFlag(box, 1, 2), 0);
    EXPECT_GT(firstGlyph(), regular);

    // The dashes go in after the a and take its format, bold without the flag. Deleting index 2
    // removes the second dash and leaves "a-bc".
    textUtils->InsertText(box, PMString("--"), 1);
    textUtils->DeleteText(story.get(), 2, 1);
    std::vector<std::tuple<int32_t, std::string, bool>> runs;
    for (const auto& [end, format] : StoryOf(box).formats.runs)
        runs.emplace_back(end, format.fontStyle, format.flag);
    // Each run is its end, style and flag. The last ends at 5 although four characters remain, as
    // one position follows the text.
    EXPECT_EQ(runs, (decltype(runs){{2, "Bold", false}, {3, "Bold", true}, {4, "", true}, {5, "", false}}));
    Reopen();
}

TEST_F(TextUtils, PlacingAFilePassesItsFlagBothWaysInOneSequence)
{
    for (const Bool16 flag : {Bool16{0}, Bool16{1}}) {
        ran.clear();
        // Lets a command run only while a sequence is open.
        monitor.watcher = [&](const Request& request) {
            return request.kind != Request::Kind::kProcessCommand || commands.InSequence();
        };
        ASSERT_TRUE(textUtils->PlaceTextFileInFrame(box, file, flag, false));
        // The file is imported into a frame of its own, 72 by 72, its text is moved to the box,
        // and that frame is deleted.
        ASSERT_THAT(RanClasses(), ElementsAre(kImportTextCmdBoss, kTransferTextCmdBoss, kDeleteItemsCmdBoss));
        // A flag of 1 reaches the import as 1 and the transfer as 1 - 1 = 0; a flag of 0 gives 0
        // and 1.
        EXPECT_THAT(ran[0]->Data<ImportData>().options, ElementsAre(0, flag, 0, 0, 0));
        EXPECT_THAT(ran[0]->Data<PlacementData>().corners, ElementsAre(PMPoint{0, 872}, PMPoint{72, 944}));
        EXPECT_THAT(ran[1]->Data<TextEditData>().edit.options, ElementsAre(1 - flag));
    }
    // Without clearing, each round appends. One remaining story shows that the imported one went
    // with its frame.
    EXPECT_EQ(TextOf(box), "abcnewnew");
    EXPECT_EQ(Content().stories.size(), 1U);
}

TEST_F(TextUtils, AFileThatCannotBeImportedCostsNoText)
{
    const auto before = State();
    // One file is absent; the other has a lone byte E9, which is not valid UTF-8. The text must
    // survive although clearing was asked for.
    for (const std::string& path : {folder.Path("absent.txt"), folder.Write("latin1.txt", "caf\xe9")})
        EXPECT_FALSE(textUtils->PlaceTextFileInFrame(box, PMString(path), false, true));
    Replace(kImportTextCmdBoss, KeepDataOnly);
    EXPECT_FALSE(textUtils->PlaceTextFileInFrame(box, file, false, true)) << "an import that yields nothing";

    // Adds a frame, reports it as the command's item and still fails, so that frame has to be
    // removed for the states to match.
    Replace(kImportTextCmdBoss, [](Command& command) {
        const UIDRef target = command.Data<PlacementData>().parent;
        Document& document = Database::Of(target.GetDataBase())->Edit();
        command.SetItems(UIDList(target.WithUID(AddTextFrame(document, ItemOf(target).parent, {}, {}))));
        return kFileError;
    });
    EXPECT_FALSE(textUtils->PlaceTextFileInFrame(box, file, false, true))
        << "one that fails and leaves a frame";
    EXPECT_TRUE(State() == before);
}

TEST_F(TextUtils, AnEmptyPathOnlyClears)
{
    EXPECT_FALSE(textUtils->PlaceTextFileInFrame(box, PMString(), false, false));
    EXPECT_EQ(TextOf(box), "abc");
    // The text goes, yet the result stays false because no file was placed.
    EXPECT_FALSE(textUtils->PlaceTextFileInFrame(box, PMString(), false, true));
    EXPECT_EQ(TextOf(box), "");
    EXPECT_TRUE(textUtils->PlaceTextFileInFrame(box, file, false, true)) << "there is nothing to clear";

    textUtils->SetFrameText(box, PMString("x"));
    EXPECT_TRUE(textUtils->PlaceTextFileInFrame(box, file, false, true));
    EXPECT_EQ(TextOf(box), "new") << "one character is something to clear";
}

TEST_F(TextUtils, LineMetricsAverageTheLinesAndTheirFirstRuns)
{
    // Zeros fill 0 to 2 and 4 to 8, the W's 9 to 11. The heading doubles the second line's size,
    // and bold splits it after its five zeros.
    textUtils->SetFrameText(box, PMString("000\n00000WWW"));
    textUtils->ApplyParagraphStyle(story.get(), 4, 1, heading);
    textUtils->ApplyFontStyle(box, PMString("Bold"), 9, 3);
    const auto composed = Compose(StoryRef(box));
    const ComposedLine& small = composed->lines.at(0);

    PMReal glyphAverage = -1;
    textUtils->GetAverageLineMetrics(story.get(), real, glyphAverage);
    // Heights average by line: (1 + 2) / 2 = 1.5 times the small one. Widths average by glyph over
    // first runs: (3 * 1 + 5 * 2) / 8 = 1.625 times, without the W's.
    EXPECT_NEAR(real, small.height * (1 + 2) / 2, 0.01);
    EXPECT_NEAR(glyphAverage, small.runs[0][0] * (3 * 1 + 5 * 2) / 8, 0.01);

    textUtils->ClearFrameText(box);
    textUtils->GetAverageLineMetrics(story.get(), real, glyphAverage);
    EXPECT_GT(real, 0);
    EXPECT_EQ(glyphAverage, 0) << "a line without glyphs";
    itemUtils->ResizeItem(box, Units(1), Units(1));
    textUtils->GetAverageLineMetrics(story.get(), real, glyphAverage);
    EXPECT_EQ(real, 0) << "no line";
}

TEST_F(TextUtils, RecomposingAsksForNothingWhenNothingIsPending)
{
    ASSERT_EQ(textUtils->RecomposeStory(StoryRef(box)), 0);
    // With the recomposer refused, 0 shows that it was not asked for. The insertion makes
    // composition due again, and the same refusal now gives 1.
    Refuse(Querying<IRecomposer>());
    EXPECT_EQ(textUtils->RecomposeStory(StoryRef(box)), 0);
    textUtils->InsertText(box, name, 0);
    EXPECT_EQ(textUtils->RecomposeStory(StoryRef(box)), 1);
}

// Each entry runs a method on a Scene and tells whether its effect is there. Outcome pairs that
// with the returned result; methods that return nothing use Just.
TEST(FailureSweep, TextUtils)
{
    // clang-format off
    Sweep<Scene>({
        {"InsertText", [](Scene& s) {
            s.textUtils->InsertText(s.box, PMString("-"), 3);
            return Just(s.TextOf(s.box) == "abc-"); }},
        {"ApplyParagraphStyle", [](Scene& s) {
            // The length is passed on as 0, yet the whole paragraph takes the style, as position 3
            // behind the last letter shows.
            s.textUtils->ApplyParagraphStyle(s.story.get(), 0, 1, s.heading);
            return Just(s.StoryOf(s.box).paragraphStyles.RunAt(3).value == s.heading); }},
        {"GetAverageLineMetrics", [](Scene& s) {
            s.textUtils->GetAverageLineMetrics(s.story.get(), s.real, s.real);
            return Just(s.real > 0); }},
        {"DeleteText", [](Scene& s) { return Outcome{
            s.textUtils->DeleteText(s.story.get(), 1, 1), s.TextOf(s.box) == "ac"}; }},
        {"PlaceTextFileInFrame", [](Scene& s) { return Outcome{
            s.textUtils->PlaceTextFileInFrame(s.box, s.file, false, true), s.TextOf(s.box) == "new"}; },
            {Creating(kDeleteItemsCmdBoss), Running(kDeleteItemsCmdBoss)}, {Running(kTransferTextCmdBoss)}},
        {"ClearFrameText", [](Scene& s) { return Outcome{
            s.textUtils->ClearFrameText(s.box), s.TextOf(s.box).empty()}; }},
        {"QueryTextModel", [](Scene& s) {
            const InterfacePtr story(s.textUtils->QueryTextModel(s.box));
            return Outcome{bool(story), GetUIDRef(story.get()) == s.StoryRef(s.box)}; }},
        {"SetFrameText", [](Scene& s) { return Outcome{
            s.textUtils->SetFrameText(s.box, PMString("new")), s.TextOf(s.box) == "new"}; },
            {}, {Running(kInsertTextCmdBoss)}},
        {"GetFrameText", [](Scene& s) {
            // Has to start empty, since GetFrameText appends.
            WideString text;
            return Outcome{s.textUtils->GetFrameText(s.box, text) != -1, text.Utf8() == "abc"}; }},
        {"RecomposeStory", [](Scene& s) { return Outcome{
            s.textUtils->RecomposeStory(s.StoryRef(s.box)), s.IsComposed()}; }},
        {"ApplyCharacterAttributeFlag", [](Scene& s) { return Outcome{
            s.textUtils->ApplyCharacterAttributeFlag(s.box, 0, 1), s.StoryOf(s.box).formats.RunAt(0).value.flag}; }},
        {"ApplyFontStyle", [](Scene& s) { return Outcome{
            s.textUtils->ApplyFontStyle(s.box, PMString("Bold"), 0, 1),
            s.StoryOf(s.box).formats.RunAt(0).value.fontStyle == "Bold"}; }},
    });
    // clang-format on
}

}  // namespace
