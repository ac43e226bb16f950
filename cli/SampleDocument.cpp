/*
 * Builds a three-page document through Utilvane's interfaces, with paragraph styles that name
 * Akshiv's composers. SampleBuilder creates the document and the shared styles when constructed,
 * and its page methods then add frames to it. Those methods share a few helpers that place text or
 * pictures and apply styles. Each step is checked with Require, so the first failure ends the
 * build with an exception that names the step.
 */
#include "SampleDocument.h"

#include "Require.h"
#include "akshiv/AkshivIDs.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "sdk/text/Composition.h"
#include "utilvane/Utilvane.h"

namespace minihost::cli {
namespace {

constexpr PMReal kPageWidth = 612;
constexpr PMReal kPageHeight = 792;
constexpr PMReal kMargin = 40;
// 612 less a margin of 40 on both sides leaves 532.
constexpr PMReal kTextWidth = kPageWidth - 2 * kMargin;
// The title frame fills the space from the margin at 40 down to here, which makes it 90 high; the
// pages' own content starts below it.
constexpr PMReal kBelowTitle = 130;

/// A place on a page. Each page is a spread of its own.
struct Place {
    int32_t page;
    PMPoint topLeft;
    PMReal width;
    PMReal height;
};

// Scales by kFixed16One and drops what is left of the fraction. Only frame widths and heights go
// through here; positions stay PMReal.
Fixed16 ToFixed16(PMReal length)
{
    return static_cast<Fixed16>(length * kFixed16One);
}

class SampleBuilder {
public:
    // The document must be made before the styles, because AddStyle writes to the database that
    // document_ refers to.
    explicit SampleBuilder(Host& host) : host_(host)
    {
        // One page per spread makes page and spread indexes equal, which lets the helpers pass a
        // page number where a spread is wanted.
        document_ =
            documents_->CreateNewDocument(/*uiFlags=*/0, kPageWidth, kPageHeight, /*pageCount=*/3,
                                          /*pagesPerSpread=*/1, &kMargin, &kMargin, /*columnCount=*/nullptr,
                                          /*gutter=*/nullptr, /*columnFlag=*/false, /*extraValue=*/nullptr,
                                          /*noLayoutWindow=*/false);
        Require(documents_->SetDocumentName(document_, PMString("Sample")) == kSuccess, "create the sample");
        title_ = AddStyle(
            {.name = "Title", .fontSize = 28, .fontStyle = "Bold", .composer = kAKVSingleLineComposerBoss});
        label_ = AddStyle(
            {.name = "Label", .fontSize = 10, .fontStyle = "Bold", .composer = kAKVSingleLineComposerBoss});
        body_ = AddStyle({.name = "Body", .fontSize = 13, .composer = kAKVParagraphComposerBoss});
    }

    const UIDRef& GetDocument() const { return document_; }

    // Fills a grid with one cell per numbering style, row by row. Cells are 532 / 4 = 133 wide and
    // 155 high, so three rows end at 130 + 3 * 155 = 595, well within the page height of 792.
    void AddListsPage(int32_t page)
    {
        constexpr int kListsInRow = 4;
        constexpr PMReal kCellWidth = kTextWidth / kListsInRow;
        constexpr PMReal kCellHeight = 155;

        AddTitle(page, "Lists in twelve scripts",
                 "Numbered and composed through Akshiv, laid out with Utilvane.");
        int cell = 0;
        for (const Boss* numbering : host_.Services().ProvidersOf(kNumberingStyleService)) {
            const std::string name = host_.Services().NameOf(*numbering);
            // Starting at 9 makes the three list paragraphs 9, 10 and 11, which matches their
            // words and shows numbers of both one and two digits.
            const UID list = AddStyle({.name = name,
                                       .fontSize = 14,
                                       .composer = kAKVParagraphComposerBoss,
                                       .numbering = numbering->GetClass(),
                                       .firstNumber = 9});
            // Cell 6 falls in row 1, column 2, so its top left corner is at 40 + 2 * 133 = 306
            // across and 130 + 155 = 285 down.
            const auto [row, column] = std::div(cell++, kListsInRow);
            const PMPoint topLeft{kMargin + column * kCellWidth, kBelowTitle + row * kCellHeight};
            AddText({page, topLeft, kCellWidth, kCellHeight},
                    {{label_, name}, {list, "nine"}, {list, "ten"}, {list, "eleven"}});
        }
    }

    void AddPicturesPage(int32_t page, const std::filesystem::path& picture)
    {
        AddTitle(page, "Pictures and groups", "One picture, placed twice and fitted to its frames.");
        // The height is 532 * 2 / 3, about 355, so the frame ends near 485 and leaves room for the
        // row at 520.
        AddPicture({page, {kMargin, kBelowTitle}, kTextWidth, kTextWidth * 2 / 3}, picture);

        const UIDRef faded = AddPicture({page, {kMargin, 520}, 240, 160}, picture);
        Require(pictures_->SetOpacity(UIDList(faded), 40) == kSuccess, "fade a picture");
        // The faded picture spans 40 to 280 across, so a caption that starts at 300 leaves a gap
        // of 20.
        const UIDRef caption = AddText({page, {300, 520}, 200, 160},
                                       {{body_, "This caption is grouped with the picture at 40% opacity."}});
        Require(items_->GroupItems(faded, caption) == kSuccess, "group two frames");
    }

    void AddStylesPage(int32_t page)
    {
        const std::string text =
            "A paragraph style sets the size and names the composer. On top of it, a font style "
            "makes some words bold, and a character style makes others large and italic.";
        // find counts bytes, which equal characters here because the text is plain ASCII. The
        // phrases below must stay word for word in the text: a missing one would give -1 as its
        // start.
        const auto indexOf = [&](std::string_view words) { return static_cast<int32_t>(text.find(words)); };
        const auto lengthOf = [](std::string_view words) { return static_cast<int32_t>(words.size()); };
        constexpr std::string_view kBold = "some words bold";
        constexpr std::string_view kLarge = "large and italic";

        AddTitle(page, "Styled text", "Paragraph styles, character styles and attributes.");
        const UIDRef frame = AddText({page, {kMargin, kBelowTitle}, kTextWidth, 200}, {{body_, text}});
        const UID emphasis = AddStyle({Style::Kind::kCharacter, "Emphasis", /*fontSize=*/18, "Italic"});
        Require(texts_->ApplyFontStyle(frame, PMString("Bold"), indexOf(kBold), lengthOf(kBold)) == kSuccess,
                "apply a font style");
        // The character strand limits the style to the given range of characters, on top of the
        // body style that AddText gave the paragraph.
        ApplyStyle(frame, indexOf(kLarge), lengthOf(kLarge), emphasis, kCharacterStrandBoss);
    }

private:
    struct Paragraph {
        UID style;
        std::string text;
    };

    /// Utilvane has no operation that makes a style.
    UID AddStyle(const Style& style)
    {
        return EnsureStyle(Database::Of(document_.GetDataBase())->Edit(), style);
    }

    // `strand` says which kind of style is meant: AddText passes the paragraph strand,
    // AddStylesPage the character strand.
    void ApplyStyle(const UIDRef& frame, int32_t start, int32_t length, UID style, ClassID strand)
    {
        Require(styles_->ApplyStyleToRange(frame, start, length, style, strand, /*flag1=*/1, /*flag2=*/0,
                                           /*flag3=*/0)
                    == kSuccess,
                "apply a style");
    }

    // Joins the paragraphs with line breaks, sets them as one text, and then styles each by its
    // range. There must be at least one paragraph, as the first names the frame in the error
    // message.
    UIDRef AddText(const Place& place, const std::vector<Paragraph>& paragraphs)
    {
        const UIDRef frame = items_->CreateTextFrameOnSpread(document_, place.page, place.topLeft,
                                                             ToFixed16(place.width), ToFixed16(place.height));
        std::string text;
        for (const Paragraph& paragraph : paragraphs)
            text += (text.empty() ? "" : "\n") + paragraph.text;
        Require(texts_->SetFrameText(frame, PMString(text)) == kSuccess, "fill a text frame");

        int32_t start = 0;
        for (const Paragraph& paragraph : paragraphs) {
            // Ranges count code points, not UTF-8 bytes, and the extra 1 steps over the line
            // break. After a label of length L, "nine" starts at L + 1, "ten" at L + 6 and
            // "eleven" at L + 10.
            const auto length = static_cast<int32_t>(WideString(paragraph.text).Utf32().size());
            ApplyStyle(frame, start, length, paragraph.style, kParagraphStrandBoss);
            start += length + 1;
        }
        // Checked after styling, because the font sizes decide whether the text fits.
        Require(!items_->IsTextFrameOverset(frame), "fit '" + paragraphs.front().text + "' into its frame");
        return frame;
    }

    void AddTitle(int32_t page, const std::string& title, const std::string& subtitle)
    {
        AddText({page, {kMargin, kMargin}, kTextWidth, kBelowTitle - kMargin},
                {{title_, title}, {body_, subtitle}});
    }

    UIDRef AddPicture(const Place& place, const std::filesystem::path& picture)
    {
        const UIDRef frame = items_->CreateFrameOnSpread(document_, place.page, place.topLeft,
                                                         ToFixed16(place.width), ToFixed16(place.height));
        Require(pictures_->ReplaceFrameImage(/*unused=*/0, frame, PMString(picture.string())) == kSuccess,
                "place " + picture.string());
        // Fitting works on the frame's content, so the picture must be in place first.
        Require(items_->ApplyContentFitting(frame) == kSuccess, "fit a picture to its frame");
        return frame;
    }

    Host& host_;
    // These pointers are set before the constructor's body runs, which already uses documents_.
    // Utilvane must be loaded by then.
    InterfacePtr<I_KYT_DocUtils> documents_ = QueryUtility<I_KYT_DocUtils>();
    InterfacePtr<I_KYT_PageItemUtils> items_ = QueryUtility<I_KYT_PageItemUtils>();
    InterfacePtr<I_KYT_PictureUtils> pictures_ = QueryUtility<I_KYT_PictureUtils>();
    InterfacePtr<I_KYT_StyleUtils> styles_ = QueryUtility<I_KYT_StyleUtils>();
    InterfacePtr<I_KYT_TextUtils> texts_ = QueryUtility<I_KYT_TextUtils>();
    // Set in the constructor's body, and used by every helper that adds a frame or a style.
    UIDRef document_;
    UID title_;
    UID label_;
    UID body_;
};

}  // namespace

UIDRef BuildSampleDocument(Host& host, const std::filesystem::path& picture)
{
    SampleBuilder builder(host);
    // Page indexes start at 0 and must stay below the page count of 3 given in the constructor.
    builder.AddListsPage(0);
    builder.AddPicturesPage(1, picture);
    builder.AddStylesPage(2);
    return builder.GetDocument();
}

}  // namespace minihost::cli
