/*
 * Reads, edits, imports, styles and measures the text of frames and stories. Insertions, deletions
 * and styling go through the command factory queried from the story. Placing a file imports it
 * into a temporary frame, moves the text over with a transfer command and then deletes that frame.
 * Clearing, replacing and character styling refuse to start while a global error is pending.
 */
#include "utils/KYT_TextUtils.h"

#include "sdk/layout/Import.h"
#include "sdk/layout/Spreads.h"
#include "sdk/text/Strands.h"
#include "sdk/text/TextCommands.h"
#include "sdk/text/TextFrames.h"
#include "utils/Conventions.h"
#include "utils/HostQueries.h"
#include "utilvane/I_KYT_PageItemUtils.h"

#include <boost/make_shared.hpp>

namespace utilvane {
namespace {

constexpr PMReal kTemporaryFrameSize = 72;

/// The characters that can be deleted: all but the final one.
int32_t TextLength(const ITextModel& story)
{
    // A total of 6 gives 5 and a total of 1 gives 0, which is why the methods below test for text
    // with a comparison to 0.
    return story.GetTotalLength() - 1;
}

InterfacePtr<ICommand> NewInsertCommand(ITextCommandFactory& factory, int32_t index, const PMString& text)
{
    return InterfacePtr(
        factory.CreateInsertCommand(index, boost::make_shared<WideString>(text), /*option=*/0));
}

InterfacePtr<ICommand> NewDeleteCommand(ITextCommandFactory& factory, int32_t start, int32_t length)
{
    return InterfacePtr(factory.CreateDeleteCommand(start, length, /*option=*/0));
}

/// The command that imports a text file into a temporary frame at `target`; nil when it cannot be built.
InterfacePtr<ICommand> NewImportCommand(const UIDRef& target, const IDFile& file, Bool16 importFlag)
{
    const auto hierarchy = Query<IItemHierarchy>(target);
    const auto transform = Query<IItemTransform>(target);
    if (!hierarchy || !transform)
        return {};
    // Two opposite corners, (0, 0) and (72, 72), which the loop converts in place to pasteboard
    // coordinates.
    K2Vector<PMPoint> corners{{0, 0}, {kTemporaryFrameSize, kTemporaryFrameSize}};
    for (PMPoint& corner : corners)
        TransformParentPointToPasteboard(transform.get(), &corner);
    // The spread is not used further; this only refuses a target whose hierarchy leads to none.
    if (!Query<ILayoutSpread>(target.WithUID(hierarchy->GetSpread())))
        return {};

    auto command = NewCommand(kImportTextCmdBoss);
    if (!SetData<IPlacementData>(command, target, &corners, /*option=*/0))
        return {};
    const auto data = Query<IImportData>(command);
    // The URI is built only if the import data exists, so the single test below covers both.
    const std::optional<URI> uri = data ? URIOf(file) : std::nullopt;
    if (!uri)
        return {};
    data->SetURI(target.GetDataBase(), *uri, /*option1=*/0, importFlag, /*option2=*/0, /*option3=*/0,
                 kInvalidUID);
    return command;
}

// Keeps a running sum and count, so values need not be stored. Adding 10 and 14 gives 24 / 2 = 12;
// with nothing added the result is 0 instead of a division by zero.
class Average {
public:
    void Add(PMReal value)
    {
        sum_ += value;
        ++count_;
    }

    PMReal Get() const { return count_ > 0 ? sum_ / count_ : 0; }

private:
    PMReal sum_ = 0;
    int32_t count_ = 0;
};

}  // namespace

// Reaching and reading a story

ITextModel* KYT_TextUtils::QueryTextModel(const UIDRef& frame)
{
    // The text columns are sought on the first child in the frame's hierarchy, not on the frame
    // itself. The story comes back as a raw pointer, which the callers here wrap in an
    // InterfacePtr at once.
    const auto hierarchy = Query<IItemHierarchy>(Query<IFrameData>(frame));
    const auto columns = Query<ITextColumns>(QueryFirstChild(hierarchy));
    return columns ? columns->QueryStory() : nullptr;
}

InterfacePtr<ITextModel> KYT_TextUtils::QueryStoryOfTextFrame(const UIDRef& frame)
{
    if (frame == UIDRef::gNull)
        return {};
    const auto pageItems = Query<I_KYT_PageItemUtils>(this);
    return InterfacePtr(pageItems && pageItems->IsTextFrame(frame) ? QueryTextModel(frame) : nullptr);
}

// Appends to `text` without emptying it first. The return value is the deletable length of the
// story, not a count of what was appended; -1 means no story, while 0 means a story without text.
int32_t KYT_TextUtils::GetFrameText(const UIDRef& frame, WideString& text)
{
    const InterfacePtr story(frame != UIDRef::gNull ? QueryTextModel(frame) : nullptr);
    if (!story)
        return -1;
    // The walk stops at the reading end, which the story reports separately from its total length.
    const TextIterator end(story.get(), story->GetReadingEnd());
    for (TextIterator position(story.get(), 0); position != end; ++position)
        text.AppendUTF32TextChar(*position);
    return TextLength(*story);
}

// Changing its text

void KYT_TextUtils::InsertText(const UIDRef& frame, const PMString& text, const int32_t& index)
{
    // Goes through the frame data's own text columns, not through QueryTextModel. A nil at any
    // stage means nothing is inserted, and the caller is not told.
    const auto frameData = Query<IFrameData>(frame);
    const InterfacePtr columns(frameData ? frameData->QueryTextColumns() : nullptr);
    const InterfacePtr story(columns ? columns->QueryStory() : nullptr);
    if (const auto factory = Query<ITextCommandFactory>(story))
        RunCommand(NewInsertCommand(*factory, index, text));
}

ResultCode KYT_TextUtils::DeleteText(ITextModel* story, const int32_t& start, const int32_t& length)
{
    // Deleting nothing counts as a failure, so callers with a possibly empty range must expect
    // that result.
    if (length <= 0)
        return kFailure;
    const auto factory = Query<ITextCommandFactory>(story);
    if (!factory)
        return kFailure;
    return RunCommand(NewDeleteCommand(*factory, start, length));
}

ResultCode KYT_TextUtils::ClearFrameText(const UIDRef& frame)
{
    const auto story = QueryStoryOfTextFrame(frame);
    const auto factory = Query<ITextCommandFactory>(story);
    // The factory test must come first, since TextLength dereferences the story. A frame that is
    // already empty also gives kFailure.
    if (!factory || GlobalErrorPending() || TextLength(*story) <= 0)
        return kFailure;
    return OrGlobalError(RunCommand(NewDeleteCommand(*factory, 0, TextLength(*story))));
}

ResultCode KYT_TextUtils::SetFrameText(const UIDRef& frame, const PMString& text)
{
    if (GlobalErrorPending())
        return kFailure;
    const auto story = QueryStoryOfTextFrame(frame);
    const auto factory = Query<ITextCommandFactory>(story);
    if (!factory)
        return kFailure;

    // Both commands are built first, so that a missing one costs no text.
    const bool hasText = TextLength(*story) > 0;
    const auto deletion =
        hasText ? NewDeleteCommand(*factory, 0, TextLength(*story)) : InterfacePtr<ICommand>();
    // Index 0 holds both before and after the deletion, so the command can be built while the old
    // text is still there.
    const auto insertion = NewInsertCommand(*factory, 0, text);
    if (!insertion)
        return kFailure;
    const ResultCode deleted = hasText ? RunCommand(deletion) : kSuccess;
    // The new text goes in only if the old text was removed or there was none; otherwise the
    // deletion's own result is returned.
    return deleted == kSuccess ? OrGlobalError(RunCommand(insertion)) : deleted;
}

Bool16 KYT_TextUtils::PlaceTextFileInFrame(const UIDRef& frame, const PMString& path, Bool16 importFlag,
                                           Bool16 clear)
{
    if (frame == UIDRef::gNull)
        return false;
    const auto pageItems = Query<I_KYT_PageItemUtils>(this);
    if (!pageItems || !pageItems->IsTextFrame(frame))
        return false;
    // Stays in scope until the method returns, so clearing, import, transfer and deletion all run
    // within it.
    const ScopedSequence sequence;
    if (!sequence)
        return false;
    // An empty path places nothing, so the result is false even when the frame has been cleared.
    if (path.IsEmpty()) {
        if (clear)
            ClearFrameText(frame);
        return false;
    }

    // With an error pending, old text could not be cleared, and nor could the temporary frame be deleted.
    if (clear && GlobalErrorPending()) {
        const InterfacePtr story(QueryTextModel(frame));
        // A frame without text needs no clearing, so only one that has text is turned away here.
        if (!story || TextLength(*story) > 0)
            return false;
    }

    const auto importing = NewImportCommand(frame, IDFile(path), importFlag);
    if (!importing)
        return false;
    const bool imported = RunCommand(importing) == kSuccess;
    // Read even after a failed import, so that a frame the command still lists gets deleted below.
    const UIDRef temporary = FirstItem(*importing);
    if (temporary == UIDRef::gNull)
        return false;

    // After a failed import the transfer is skipped. The flag is inverted on the way: a true
    // `importFlag` gives a false `transferFlag`.
    const bool transferred = imported && TransferText(temporary, frame, /*transferFlag=*/!importFlag, clear);
    // Must follow the transfer, which reads from this frame, and runs whether or not the transfer
    // worked.
    pageItems->DeleteItem(temporary);
    return transferred;
}

bool KYT_TextUtils::TransferText(const UIDRef& fromFrame, const UIDRef& toFrame, bool transferFlag,
                                 Bool16 clear)
{
    const InterfacePtr from(QueryTextModel(fromFrame));
    const InterfacePtr to(QueryTextModel(toFrame));
    if (!from || !to)
        return false;
    const InterfacePtr transfer(AskUtility(&ITextUtility::CreateTransferCommand, GetUIDRef(from.get()),
                                           GetUIDRef(to.get()), Bool16{transferFlag}));
    if (!transfer)
        return false;

    // The old text goes only now, when nothing but the transfer itself can still fail.
    if (clear && TextLength(*to) > 0 && ClearFrameText(toFrame) != kSuccess)
        return false;
    return RunCommand(transfer) == kSuccess;
}

// Styling it

void KYT_TextUtils::ApplyParagraphStyle(ITextModel* story, const int32_t& start, const int32_t& length,
                                        UID style)
{
    if (length == INT32_MIN)  // One less would overflow.
        return;
    if (const auto factory = Query<ITextCommandFactory>(story)) {
        // The command gets one less than the caller's length: 10 is passed on as 9.
        RunCommand(InterfacePtr(factory->CreateStyleCommand(start, length - 1, style, kParagraphStrandBoss,
                                                            /*option1=*/1, /*option2=*/0, /*option3=*/0)));
    }
}

ResultCode KYT_TextUtils::ApplyCharacterAttributeFlag(const UIDRef& frame, int32_t start, int32_t length)
{
    if (frame == UIDRef::gNull || GlobalErrorPending())
        return kFailure;
    const auto attribute = CreateObject<IFlagAttribute>(kFlagAttributeBoss);
    if (!attribute)
        return kFailure;
    // The attribute is set before it is handed over, as the shared helper only puts it in a list
    // and applies that to the range.
    attribute->Set(true);
    return ApplyCharacterAttribute(frame, *attribute, start, length);
}

ResultCode KYT_TextUtils::ApplyFontStyle(const UIDRef& frame, const PMString& name, int32_t start,
                                         int32_t length)
{
    if (frame == UIDRef::gNull || name.IsEmpty() || GlobalErrorPending())
        return kFailure;
    const auto attribute = CreateObject<IFontStyleAttribute>(kFontStyleAttributeBoss);
    if (!attribute)
        return kFailure;
    attribute->Set(name, /*option=*/1);
    return ApplyCharacterAttribute(frame, *attribute, start, length);
}

ResultCode KYT_TextUtils::ApplyCharacterAttribute(const UIDRef& frame, const IPMUnknown& attribute,
                                                  int32_t start, int32_t length)
{
    // Both character methods end here. They check the frame and the pending error themselves, so a
    // new caller has to do the same.
    const auto attributes = boost::make_shared<AttributeBossList>();
    attributes->ApplyAttribute(&attribute, kInvalidClass);

    const InterfacePtr story(QueryTextModel(frame));
    const auto factory = Query<ITextCommandFactory>(story);
    if (!factory)
        return kFailure;
    const InterfacePtr built(
        factory->CreateAttributesCommand(start, length, attributes, kCharacterStrandBoss));
    // What the factory builds is queried for its command interface before it can be run.
    return OrGlobalError(RunCommand(Query<ICommand>(built)));
}

// Its composed lines

void KYT_TextUtils::GetAverageLineMetrics(ITextModel* story, PMReal& lineAverage, PMReal& glyphAverage)
{
    // The early returns leave both averages as the caller had them; once the walk begins, both are
    // overwritten, with 0 if no values were found.
    if (!story)
        return;
    const auto strand = AdoptAs<ILineStrand>(story->QueryStrandInterface(kLineStrandBoss, ILineStrand::kIID));
    if (!strand)
        return;
    const TextRange range(story, 0, TextLength(*story));
    const std::unique_ptr<LineIterator> lines = strand->NewIterator(/*option=*/0);
    if (!lines)
        return;

    Average lineValues;
    // Averages over all glyphs visited, not over lines: glyph values 10 and 10 on one line and 4
    // on the next give 24 / 3 = 8, not 7.
    Average glyphValues;
    const TextLine* line = lines->GetLineAt(range.IsValid() ? range.Start() : -1, /*option=*/0);
    for (; line; line = lines->GetNextLine()) {
        // Only the run at index 0 of each line is read.
        const std::unique_ptr<LineRun> run = line->NewRun(0);
        const auto glyphs = Query<IRunGlyphs>(run ? run->GetGlyphHolder() : nullptr);
        // The first line without glyphs ends the walk. It adds to neither average, because the
        // line value is added only after this test.
        if (!glyphs)
            break;
        for (int32_t i = 0, count = glyphs->CountGlyphs(); i < count; ++i)
            glyphValues.Add(glyphs->GetGlyphValue(i));
        lineValues.Add(line->GetLineValue());
    }
    glyphAverage = glyphValues.Get();
    lineAverage = lineValues.Get();
}

ResultCode KYT_TextUtils::RecomposeStory(const UIDRef& object)
{
    const auto source = Query<IRecomposeSource>(object);
    const InterfacePtr list(source ? source->QueryList() : nullptr);
    if (!list)
        return kFailure;
    // An empty list gives -1, which leaves the entry nil and ends in failure. With three entries
    // the index is 2.
    const int32_t last = list->CountEntries() - 1;
    const InterfacePtr lastEntry(last >= 0 ? list->QueryEntryAt(last) : nullptr);
    if (!lastEntry)
        return kFailure;
    // A negative pending index counts as nothing left to recompose, so this succeeds without
    // needing a recomposer.
    if (list->GetPendingIndex() < 0)
        return kSuccess;

    const auto recomposer = Query<IRecomposer>(list);
    if (!recomposer)
        return kFailure;
    // The index of the last entry is passed, not the number of entries.
    recomposer->Recompose(last, /*option=*/0);
    return kSuccess;
}

}  // namespace utilvane
