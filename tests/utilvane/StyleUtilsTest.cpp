#include "host/text/Stories.h"
#include "sdk/text/Styles.h"
#include "support/Layout.h"

namespace {

/// The paragraphs "1234" and "123456" in style A, then "1" and an empty one in style B.
struct Scene : Layout {
    Scene()
    {
        Apply(0, 12, a, kParagraphStrandBoss);
        Apply(12, 3, b, kParagraphStrandBoss);
        Apply(1, 2, emphasis, kCharacterStrandBoss);
    }

    ResultCode Apply(int32_t start, int32_t length, UID style, ClassID strand) const
    {
        return styleUtils->ApplyStyleToRange(box, start, length, style, strand, 0, 0, 0);
    }

    bool OtherHasStyles() const { return ContentOf(other).styles.size() == Content().styles.size(); }

    UIDRef box = TextBox("1234\n123456\n1\n");
    UID a = AddStyle({.name = "A", .fontSize = 20});
    UID b = AddStyle({.name = "B"});
    UID emphasis = AddStyle({Style::Kind::kCharacter, "Emphasis"});
    UIDRef other = NewDoc(1);
    InterfacePtr<IDocumentRoot> root = Query<IDocumentRoot>(doc);
    InterfacePtr<IDocumentRoot> otherRoot = Query<IDocumentRoot>(other);
    K2Vector<PMString> names;
};

struct StyleUtils : testing::Test, Scene {
    /// The first letter of the style's name, for every character.
    std::string Initials(ResultCode (I_KYT_StyleUtils::*read)(const UIDRef&, int32_t, PMString&))
    {
        std::string initials;
        for (int32_t i = 0; ((*styleUtils).*read)(box, i, name) == 0; ++i)
            initials += name.Utf8().front();
        return initials;
    }
};

TEST_F(StyleUtils, StylesFollowTheTextThroughItsEdits)
{
    const auto paragraphs = &I_KYT_StyleUtils::GetParagraphStyleNameAt;
    const auto characters = &I_KYT_StyleUtils::GetCharacterStyleNameAt;
    EXPECT_EQ(Initials(paragraphs), "AAAAAAAAAAAABBB");
    EXPECT_EQ(Initials(characters), "DEEDDDDDDDDDDDD");

    textUtils->InsertText(box, PMString("x\n"), 12);
    textUtils->InsertText(box, PMString("y"), 3);
    EXPECT_EQ(Initials(paragraphs), "AAAAAAAAAAAAABBBBB");
    textUtils->DeleteText(Query<ITextModel>(StoryRef(box)).get(), 2, 11);  // Joins the first with "x".
    EXPECT_EQ(Initials(paragraphs), "AAAABBB");
    EXPECT_EQ(Initials(characters), "DEDDDDD");
    EXPECT_EQ(styleUtils->GetParagraphStyleNameAt(box, -1, name), 1);
}

TEST_F(StyleUtils, ARangeAndItsFlagsGoToTheHostUnchanged)
{
    EXPECT_EQ(styleUtils->ApplyStyleToRange(box, 10, 20, a, kParagraphStrandBoss, 1, 2, 3), kBadInput);
    const TextEdit& edit = Last<TextEditData>().edit;
    EXPECT_EQ(std::pair(edit.start, edit.length), std::pair(10, 20));
    EXPECT_THAT(edit.options, ElementsAre(1, 2, 3));
    EXPECT_EQ(Apply(0, 1, a, kCharacterStrandBoss), kBadInput);
}

TEST_F(StyleUtils, TheWalkNamesLongParagraphsAndListsRuns)
{
    EXPECT_EQ(styleUtils->CollectParagraphStyles(box, nullptr, nullptr), 0);
    EXPECT_EQ(styleUtils->CollectParagraphStyles(box, &names, &list), 0);
    EXPECT_EQ(styleUtils->CollectParagraphStyles(TextBox(""), &names, &list), 0);
    EXPECT_THAT(names, ElementsAre(PMString("A"), PMString("A")));
    EXPECT_THAT(list.UIDs(), ElementsAre(a, b, Content().preferences.paragraphStyle));

    box = TextBox("12\n12\n345\n678");
    Apply(0, 10, a, kParagraphStrandBoss);
    Apply(10, 3, b, kParagraphStrandBoss);
    names.clear();
    EXPECT_EQ(styleUtils->CollectParagraphStyles(box, &names, nullptr), 0);
    EXPECT_THAT(names, ElementsAre(PMString("A"), PMString("A"), PMString("A"), PMString("B")));

    box = TextBox("12\n");  // The last run is the final character alone.
    Apply(3, 0, b, kParagraphStrandBoss);
    list.Clear();
    EXPECT_EQ(styleUtils->CollectParagraphStyles(box, nullptr, &list), 0);
    EXPECT_THAT(list.UIDs(), ElementsAre(Content().preferences.paragraphStyle, b));
}

TEST_F(StyleUtils, TheWalkStopsWhereItCannotGoOn)
{
    const Style dropped = Edit().styles.extract(b).mapped();
    EXPECT_EQ(styleUtils->CollectParagraphStyles(box, nullptr, &list), 0);
    EXPECT_THAT(list.UIDs(), ElementsAre(a));
    Edit().styles[b] = dropped;

    struct StuckLookup : Facet<IParagraphLookup> {
        using Facet::Facet;
        void MeasureParagraph(int32_t, int32_t* length, int32_t, int32_t) const override { *length = -1; }
    };
    struct StuckStrand : StoredFacet<IStyleStrand> {
        using StoredFacet::StoredFacet;
        UID GetStyleAt(int32_t, int32_t* length, int32_t*) const override
        {
            *length = 0;
            return Content().preferences.paragraphStyle;
        }
    };
    Bindings& storyClass = objects.catalogue.classes[kStoryBoss];
    storyClass.insert(storyClass.begin(), Facets<StuckLookup>().front());
    EXPECT_EQ(styleUtils->CollectParagraphStyles(box, &names, nullptr), 0);
    objects.catalogue.classes[kParagraphStrandBoss] = Facets<StuckStrand>();
    EXPECT_EQ(styleUtils->CollectParagraphStyles(box, &names, nullptr), 0);
    EXPECT_THAT(names, IsEmpty());
}

TEST_F(StyleUtils, LoadedStylesReplaceThoseOfTheSameName)
{
    const UID own = EnsureStyle(Database::Of(other.GetDataBase())->Edit(), {.name = "A", .fontSize = 5});
    EXPECT_EQ(styleUtils->LoadStylesFromDocument(nullptr, root.get()), 1);
    EXPECT_EQ(styleUtils->LoadStylesFromDocument(otherRoot.get(), nullptr), 1);
    ASSERT_EQ(styleUtils->LoadStylesFromDocumentRef(other, doc), 0);
    EXPECT_EQ(ContentOf(other).styles.at(own).fontSize, 20);
    EXPECT_TRUE(OtherHasStyles());
}

TEST(FailureSweep, StyleUtils)
{
    // clang-format off
    Sweep<Scene>({
        {"GetDefaultStyleName", [](Scene& s) { return Outcome{
            s.styleUtils->GetDefaultStyleName(s.doc, s.name), s.name.Utf8() == "Default Paragraph"}; }},
        {"GetDefaultStyleRealAttribute", [](Scene& s) { return Outcome{
            s.styleUtils->GetDefaultStyleRealAttribute(s.doc, s.real), s.real == 12}; }},
        {"GetParagraphStyleNameAt", [](Scene& s) { return Outcome{
            s.styleUtils->GetParagraphStyleNameAt(s.box, 12, s.name), s.name.Utf8() == "B"}; }},
        {"GetCharacterStyleNameAt", [](Scene& s) { return Outcome{
            s.styleUtils->GetCharacterStyleNameAt(s.box, 1, s.name), s.name.Utf8() == "Emphasis"}; }},
        {"GetObjectStyleName", [](Scene& s) { return Outcome{
            s.styleUtils->GetObjectStyleName(s.box, s.name), s.name.Utf8() == "Default Object"}; }},
        {"ApplyStyleToRange", [](Scene& s) { return Outcome{
            s.Apply(0, 1, s.b, kParagraphStrandBoss), s.StoryOf(s.box).paragraphStyles.RunAt(4).value == s.b}; }},
        {"CollectParagraphStyles", [](Scene& s) { return Outcome{
            s.styleUtils->CollectParagraphStyles(s.box, &s.names, &s.list), s.list.Length() == 2}; },
            {Instantiating<ITextStyle>()}, {Instantiating<ITextStyle>()}},
        {"LoadStylesFromDocument", [](Scene& s) { return Outcome{
            s.styleUtils->LoadStylesFromDocument(s.otherRoot.get(), s.root.get()), s.OtherHasStyles()}; }},
        {"LoadStylesFromDocumentRef", [](Scene& s) { return Outcome{
            s.styleUtils->LoadStylesFromDocumentRef(s.other, s.doc), s.OtherHasStyles()}; }},
    });
    // clang-format on
}

}  // namespace
