/*
 * Lets plug-ins read stories and change them by command. The reading facets look their story up
 * again at each call and keep no text of their own. A change takes two steps: a factory packs its
 * arguments into the TextEdit of a new command, and only when that command runs does a handler
 * check the edit against the story as it then is. The handlers refuse bad input before they change
 * text or formats, and they share StoryToEdit for the test of the range.
 */
#include "host/text/Stories.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/StoryEditing.h"
#include "host/text/ComposedStory.h"
#include "host/text/Styles.h"
#include "sdk/text/Strands.h"
#include "sdk/text/TextFrames.h"

namespace minihost {
namespace {

template <class Interface>
class StoryFacet : public StoredFacet<Interface> {
public:
    using StoredFacet<Interface>::StoredFacet;

protected:
    // A story that is no longer in the document reads as a blank one, so the facets need no check
    // for it.
    const Story& Own() const { return FindOrBlank(this->Content().stories, this->Self()); }
};

class TextModel : public StoryFacet<ITextModel> {
public:
    using StoryFacet::StoryFacet;

    /// A strand is one more view on its story.
    IPMUnknown* QueryStrandInterface(ClassID strand, PMIID iid) const override
    {
        if (strand != kParagraphStrandBoss && strand != kCharacterStrandBoss && strand != kLineStrandBoss)
            return nullptr;
        // The new boss gets the story's own reference, so the strand's facets read the same story
        // as this model.
        const BossPtr boss = GetHost().objects.Create(strand, GetBoss().GetRef());
        return MayHandOut(boss.get(), iid) ? Referenced(boss.get(), iid) : nullptr;
    }

    // Counts the final character too: a story of 10 characters gives 10 here and 9 as its reading
    // end.
    int32_t GetTotalLength() const override { return Own().Length(); }
    /// Readers do not see the final character.
    int32_t GetReadingEnd() const override { return std::max(Own().Length() - 1, 0); }

    // An index outside the story gives 0 and is no error.
    UTF32TextChar GetCharacterAt(int32_t index) const override
    {
        const Story& story = Own();
        return story.Has(index) ? story.text[index] : 0;
    }
};

class ParagraphLookup : public StoryFacet<IParagraphLookup> {
public:
    using StoryFacet::StoryFacet;

    // Measures from the index to the paragraph's end, not the whole paragraph: index 4 in one that
    // ends at 10 gives 6. An index outside the story gives 0.
    void MeasureParagraph(int32_t index, int32_t* length, int32_t, int32_t) const override
    {
        *length = Own().Has(index) ? ParagraphEnd(Own(), index) - index : 0;
    }
};

// With these two overloads StyleStrand can read both kinds of run. The value of a paragraph run is
// the style itself, while that of a character run is a format with the style in it.
UID StyleOf(UID style)
{
    return style;
}

UID StyleOf(const CharacterFormat& format)
{
    return format.style;
}

// The template argument is a pointer to the member of Story that holds the runs, so one class
// serves the paragraph strand and the character strand.
template <auto kStrand>
class StyleStrand : public StoryFacet<IStyleStrand> {
public:
    using StoryFacet::StoryFacet;

    UID GetStyleAt(int32_t index, int32_t* length, int32_t*) const override
    {
        *length = 0;
        if (!Own().Has(index))
            return kInvalidUID;
        // The length is what remains of the run, so a caller can add it to the index to reach the
        // next one: index 5 in a run that ends at 12 gives 7.
        const auto& run = (Own().*kStrand).RunAt(index);
        *length = run.end - index;
        return StyleOf(run.value);
    }
};

ICommand* CreateTextCommand(Host& host, ClassID kind, TextEdit edit)
{
    Command* const command = host.commands.Create(kind);
    if (command)
        command->Data<TextEditData>().edit = std::move(edit);
    return command;
}

class TextCommandFactory : public Facet<ITextCommandFactory> {
public:
    using Facet::Facet;

    ICommand* CreateRangeCommand(const RangeData& range, const Text& text, int32_t option) override
    {
        // Nothing is checked against the story yet, as it may change before the command runs.
        return Create(kReplaceTextCmdBoss,
                      {.start = range.Start(), .length = range.Length(), .text = text, .options = {option}});
    }

    ICommand* CreateInsertCommand(int32_t index, const Text& text, int32_t option) override
    {
        // Text that no story could hold is refused already here, before a caller deletes to make way for it.
        if (text && std::ssize(text->Utf32()) > kLongestStory)
            return nullptr;
        return Create(kInsertTextCmdBoss, {.start = index, .text = text, .options = {option}});
    }

    ICommand* CreateDeleteCommand(int32_t start, int32_t length, int32_t option) override
    {
        return Create(kDeleteTextCmdBoss, {.start = start, .length = length, .options = {option}});
    }

    ICommand* CreateAttributesCommand(int32_t start, int32_t length, const Attributes& attributes,
                                      ClassID strand) override
    {
        // A strand that cannot take attributes is not refused here but when the command runs, as
        // ApplyAttributes accepts the character strand alone.
        return Create(kApplyAttributesCmdBoss,
                      {.start = start, .length = length, .attributes = attributes, .strand = strand});
    }

    ICommand* CreateStyleCommand(int32_t start, int32_t length, UID style, ClassID strand, Bool16 option1,
                                 Bool16 option2, Bool16 option3) override
    {
        return Create(kApplyStyleCmdBoss, {.start = start,
                                           .length = length,
                                           .style = style,
                                           .strand = strand,
                                           .options = {option1, option2, option3}});
    }

private:
    // The factory is a facet of the story, so its commands can only be aimed at that story. Null
    // when the host cannot create the command.
    ICommand* Create(ClassID kind, TextEdit edit) const
    {
        edit.story = GetBoss().GetRef();
        return CreateTextCommand(GetHost(), kind, std::move(edit));
    }
};

class TextColumns : public StoredFacet<ITextColumns> {
public:
    using StoredFacet::StoredFacet;

    IPMUnknown* QueryOversetSubject() const override { return QueryStory(); }

    ITextModel* QueryStory() const override
    {
        // A column set finds its story through its parent, the text frame. With a parent of
        // another kind there is no story, and the result is null.
        const auto* const frame = Content().As<TextFrame>(Content().ItemAt(Self()).parent);
        return frame ? HandOut<ITextModel>(Store().Instantiate(frame->story)) : nullptr;
    }
};

class TextUtility : public Facet<ITextUtility> {
public:
    using Facet::Facet;

    ICommand* CreateTransferCommand(const UIDRef& from, const UIDRef& to, Bool16 flag) override
    {
        // Start and length stay 0. TransferText relies on this when it passes the edit to
        // StoryToEdit, and works out the place of insertion itself.
        return CreateTextCommand(GetHost(), kTransferTextCmdBoss,
                                 {.story = to, .source = from, .options = {flag}});
    }

    Bool16 IsOverset(const IPMUnknown* subject) const override
    {
        // May compose the story first. One that cannot be composed is reported as not overset.
        const auto composed = Compose(GetUIDRef(subject));
        return composed && composed->isOverset;
    }
};

/// The story to change, if the edit's range lies in it and leaves out its last `spared` characters.
Story* StoryToEdit(const TextEdit& edit, int32_t spared)
{
    Database* const database = Database::Of(edit.story, kStoryBoss);
    if (!database)
        return nullptr;
    const Story& story = database->Content().stories.at(edit.story.GetUID());
    // In a story of 10 characters with 1 spared, start 4 allows a length up to 5, and start 9 only
    // 0, which is an insertion before the final character. The length is compared with a
    // difference because the sum of start and length could overflow.
    if (!story.Has(edit.start) || edit.length < 0 || edit.length > story.Length() - spared - edit.start)
        return nullptr;
    // The document is opened for editing only now, so a refused range leaves it alone.
    return &database->Edit().stories.at(edit.story.GetUID());
}

/// An insertion replaces nothing, and a deletion has no text.
ResultCode ChangeText(Command& command)
{
    const TextEdit& edit = command.Data<TextEditData>().edit;
    const std::u32string text = edit.text ? edit.text->Utf32() : U"";
    Story* const story = StoryToEdit(edit, /*spared=*/1);
    // Room is needed only for the growth: 5 characters in place of 3 ask for 2, and a deletion
    // asks for a negative number.
    if (!story || !story->HasRoomFor(std::ssize(text) - edit.length))
        return kBadInput;
    ReplaceText(*story, edit.start, edit.start + edit.length, text);
    return kSuccess;
}

// Copies the source's text to the end of the story and leaves the source as it is. Both final
// characters are handled apart: the source's is not copied, and the story's own stays last. A
// source of 6 characters and a story of 10 make 15, with the new text at 9.
ResultCode TransferText(Command& command)
{
    const TextEdit& edit = command.Data<TextEditData>().edit;
    const Story* const source = Find(ContentOf(edit.source).stories, edit.source.GetUID());
    Story* const story = source ? StoryToEdit(edit, /*spared=*/1) : nullptr;
    if (!story || !story->HasRoomFor(source->Length() - 1))
        return kBadInput;
    const int32_t end = story->Length() - 1;
    ReplaceText(*story, end, end, source->text.substr(0, source->Length() - 1));
    return kSuccess;
}

ResultCode ApplyAttributes(Command& command)
{
    const TextEdit& edit = command.Data<TextEditData>().edit;
    // No character is spared here, unlike in ChangeText: a format may cover the final character,
    // since it does not remove it.
    Story* const story =
        edit.attributes && edit.strand == kCharacterStrandBoss ? StoryToEdit(edit, /*spared=*/0) : nullptr;
    if (!story)
        return kBadInput;
    // Fields that no attribute names keep their value in each format, the style among them. An
    // attribute of another kind is passed over, and of two of the same kind the later one wins.
    story->formats.Update(edit.start, edit.start + edit.length, [&](CharacterFormat& format) {
        for (const auto& attribute : edit.attributes->Attributes()) {
            if (const auto* const flag = FindOn<FlagAttribute>(attribute.get()))
                format.flag = flag->flag;
            if (const auto* const fontStyle = FindOn<FontStyleAttribute>(attribute.get()))
                format.fontStyle = fontStyle->name;
        }
    });
    return kSuccess;
}

ResultCode ApplyStyle(Command& command)
{
    const TextEdit& edit = command.Data<TextEditData>().edit;
    const Document& document = ContentOf(edit.story);
    // The style's kind has to fit the strand. A character style on the paragraph strand makes both
    // tests false, and the command is refused.
    const bool toParagraphs =
        edit.strand == kParagraphStrandBoss && document.HasStyle(edit.style, Style::Kind::kParagraph);
    const bool toCharacters =
        edit.strand == kCharacterStrandBoss && document.HasStyle(edit.style, Style::Kind::kCharacter);
    Story* const story = toParagraphs || toCharacters ? StoryToEdit(edit, /*spared=*/0) : nullptr;
    if (!story)
        return kBadInput;

    // On the character strand only the style is replaced, so a flag or font style set by
    // ApplyAttributes remains.
    const int32_t end = edit.start + edit.length;
    if (toParagraphs)
        StyleParagraphs(*story, edit.start, end, edit.style);
    else
        story->formats.Update(edit.start, end, [&](CharacterFormat& format) { format.style = edit.style; });
    return kSuccess;
}

}  // namespace

void InstallStories(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    // InstallLines binds further facets to this same boss.
    catalogue.Bind(kStoryBoss, Facets<TextModel, ParagraphLookup, TextCommandFactory>());
    catalogue.Bind(kParagraphStrandBoss, Facets<StyleStrand<&Story::paragraphStyles>>());
    catalogue.Bind(kCharacterStrandBoss, Facets<StyleStrand<&Story::formats>>());
    catalogue.Bind(kColumnSetBoss, Facets<TextColumns>());
    catalogue.Bind(kHostUtilitiesBoss, Facets<TextUtility>());

    // The six commands carry the same data facet, which is why each handler can read a
    // TextEditData from its command.
    const Bindings data = Facets<TextEditData>();
    host.commands.Define({
        {kReplaceTextCmdBoss, data, ChangeText},
        {kInsertTextCmdBoss, data, ChangeText},
        {kDeleteTextCmdBoss, data, ChangeText},
        {kTransferTextCmdBoss, data, TransferText},
        {kApplyAttributesCmdBoss, data, ApplyAttributes},
        {kApplyStyleCmdBoss, data, ApplyStyle},
    });
}

}  // namespace minihost
