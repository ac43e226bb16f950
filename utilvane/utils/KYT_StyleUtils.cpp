/*
 * Reads style names from text and page items, applies styles to text ranges and loads styles from
 * one document into another. For text, a frame leads to its story, the story to a strand, the
 * strand to the style UID at an index, and that UID, paired with the frame's reference, to the
 * style that holds the name. Applying and loading go through commands, whose result is handed back
 * to the caller.
 */
#include "utils/KYT_StyleUtils.h"

#include "sdk/core/DataInterfaces.h"
#include "sdk/text/Styles.h"
#include "sdk/text/TextCommands.h"
#include "utils/Conventions.h"
#include "utils/DefaultStyle.h"
#include "utilvane/I_KYT_TextUtils.h"

namespace utilvane {
namespace {

InterfacePtr<IStyleStrand> QueryStrand(const InterfacePtr<ITextModel>& story, ClassID strand)
{
    // A nil story gives a nil strand, so callers need to test only the strand.
    return AdoptAs<IStyleStrand>(story ? story->QueryStrandInterface(strand, IStyleStrand::kIID) : nullptr);
}

/// Appends `name` once for each paragraph of a run that has two or more characters. False when the host's
/// lengths would not carry the walk through the run.
bool AppendForParagraphs(const IParagraphLookup& paragraphs, int32_t start, int32_t end, const PMString& name,
                         K2Vector<PMString>* names)
{
    // The index is 64 bits wide because the last step may pass INT32_MAX even though `end` fits in
    // 32 bits.
    for (int64_t index = start; index < end;) {
        // Starting from -1 makes a call that leaves the length unset count as a failure.
        int32_t length = -1;
        paragraphs.MeasureParagraph(static_cast<int32_t>(index), &length, /*option1=*/0, /*option2=*/1);
        // A length of -1 would make the step below zero and the loop endless. Names added before a
        // failure stay in the list.
        if (length < 0)
            return false;
        if (length > 1 && names)
            names->push_back(name);
        // The step is one more than the measured length, so a length of 4 at index 10 leads to 15,
        // and a length of 0 still moves on by one.
        index += int64_t{length} + 1;
    }
    return true;
}

}  // namespace

InterfacePtr<ITextModel> KYT_StyleUtils::QueryStory(const UIDRef& frame) const
{
    if (!frame.GetDataBase())
        return {};
    const auto textUtils = Query<I_KYT_TextUtils>(this);
    return InterfacePtr(textUtils ? textUtils->QueryTextModel(frame) : nullptr);
}

ResultCode KYT_StyleUtils::ReadStyleNameAt(const UIDRef& frame, ClassID strandClass, int32_t index,
                                           PMString& name) const
{
    const auto story = QueryStory(frame);
    const auto strand = QueryStrand(story, strandClass);
    int32_t length = 0;
    const UID uid = strand ? strand->GetStyleAt(index, &length, nullptr) : kInvalidUID;
    // This one test also covers a missing story or strand, which became the invalid UID above.
    if (uid == kInvalidUID)
        return kFailure;
    const auto style = Query<ITextStyle>(frame.WithUID(uid));
    if (!style)
        return kFailure;
    // Written only on success; on failure the caller keeps its old value.
    name = style->GetName();
    return kSuccess;
}

ResultCode KYT_StyleUtils::GetDefaultStyleName(const UIDRef& document, PMString& name)
{
    return ReadDefaultStyleName(document, name, /*uid=*/nullptr);
}

ResultCode KYT_StyleUtils::GetDefaultStyleRealAttribute(const UIDRef& document, PMReal& value)
{
    return ReadDefaultStyleRealAttribute(document, value);
}

ResultCode KYT_StyleUtils::GetParagraphStyleNameAt(const UIDRef& frame, int32_t index, PMString& name)
{
    return ReadStyleNameAt(frame, kParagraphStrandBoss, index, name);
}

ResultCode KYT_StyleUtils::GetCharacterStyleNameAt(const UIDRef& frame, int32_t index, PMString& name)
{
    return ReadStyleNameAt(frame, kCharacterStrandBoss, index, name);
}

ResultCode KYT_StyleUtils::GetObjectStyleName(const UIDRef& item, PMString& name)
{
    const auto data = Query<IObjectStyleData>(item);
    if (!data)
        return kFailure;
    // The item stores only the UID of its style, so the style is looked up through the item's own
    // reference.
    const auto style = Query<IObjectStyle>(item.WithUID(data->GetObjectStyle()));
    if (!style)
        return kFailure;
    name = style->GetName();
    return kSuccess;
}

ResultCode KYT_StyleUtils::ApplyStyleToRange(const UIDRef& frame, int32_t start, int32_t length,
                                             const UID& style, ClassID strand, Bool16 flag1, Bool16 flag2,
                                             Bool16 flag3)
{
    if (style == kInvalidUID)
        return kFailure;
    const auto factory = Query<ITextCommandFactory>(QueryStory(frame));
    if (!factory)
        return kFailure;
    return RunCommand(
        InterfacePtr(factory->CreateStyleCommand(start, length, style, strand, flag1, flag2, flag3)));
}

ResultCode KYT_StyleUtils::CollectParagraphStyles(const UIDRef& frame, K2Vector<PMString>* names,
                                                  UIDList* styles)
{
    // Walks the paragraph strand run by run. The two lists do not run in parallel: a run of three
    // paragraphs with two or more characters each adds three names but one UID.
    const auto story = QueryStory(frame);
    const auto paragraphs = Query<IParagraphLookup>(story);
    // `story` is used below without a test of its own, so this return must stay ahead of that use.
    if (!paragraphs)
        return kFailure;
    const int32_t totalLength = story->GetTotalLength();
    const auto strand = QueryStrand(story, kParagraphStrandBoss);
    if (!strand)
        return kFailure;

    // With runs of 10 and 15 characters in a story of 25, the start goes 0, 10, 25 and the loop
    // ends. The test comes last, so the style at index 0 is read whatever the total length.
    int32_t start = 0;
    do {
        int32_t runLength = 0;
        const UID uid = strand->GetStyleAt(start, &runLength, nullptr);
        const auto style = Query<ITextStyle>(frame.WithUID(uid));
        // A run shorter than 1 would keep the loop in place, and the comparison with INT32_MAX -
        // start keeps the sum from overflowing. These tests must precede the call that adds them.
        // Stopping here keeps what earlier runs gave.
        if (!style || runLength < 1 || runLength > INT32_MAX - start
            || !AppendForParagraphs(*paragraphs, start, start + runLength, style->GetName(), names))
            break;
        if (styles)
            styles->Append(uid);
        start += runLength;
    } while (start < totalLength);
    return kSuccess;
}

ResultCode KYT_StyleUtils::LoadStylesFromDocument(IDocumentRoot* destination, IDocumentRoot* source)
{
    if (!destination || !source)
        return kFailure;
    const auto to = Query<IDefaultStyleReference>(destination->GetWorkspace());
    if (!to)
        return kFailure;
    const auto from = Query<IDefaultStyleReference>(source->GetWorkspace());
    if (!from)
        return kFailure;

    // The target pairs the destination's database with the loading target named by its workspace;
    // the source travels separately as the command's argument.
    const UIDRef target(GetDataBase(destination), to->GetLoadingTarget());
    const auto command = NewCommand(kLoadStylesCmdBoss, UIDList(target));
    const auto data = Query<IArgumentData>(command);
    if (!data)
        return kFailure;
    // A raw pointer is passed, and `from` holds the interface until the command has run.
    data->SetInterface(from.get());
    return RunCommand(command);
}

ResultCode KYT_StyleUtils::LoadStylesFromDocumentRef(const UIDRef& destination, const UIDRef& source)
{
    const auto to = Query<IDocumentRoot>(destination);
    const auto from = Query<IDocumentRoot>(source);
    // Both pointers stay held here for the length of the call, which takes them raw.
    return to && from ? LoadStylesFromDocument(to.get(), from.get()) : kFailure;
}

}  // namespace utilvane
