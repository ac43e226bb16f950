/*
 * Defines the benchmarks and the inputs they run on. Each one prepares its data, calls the
 * operation once to compare the answer with a known one, and then hands it to `Time`, so that
 * neither the setup nor the check is timed. The string workloads go through `TimeString`, which
 * also measures memory during that first call. Main.cpp divides the results by one another, so a
 * pair in a ratio must do comparable work.
 */
#include "Workloads.h"

#include "HeapPeak.h"
#include "akshiv/AkshivIDs.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "sdk/text/Composition.h"
#include "utilvane/Utilvane.h"

#include <benchmark/benchmark.h>
#include <boost/algorithm/string/replace.hpp>
#include <unicode/numberformatter.h>

using benchmark::DoNotOptimize;
using benchmark::State;
using namespace minihost;

namespace {

// 16 of these are 16777216, the number that appears in the names of the targets.
constexpr int64_t kMiB = 1 << 20;
constexpr int32_t kNumbers = 10'000;

/// Times `work`, if `isRight`.
template <class Work>
void Time(State& state, bool isRight, Work work)
{
    // After `SkipWithError`, `KeepRunning` returns false at once, so a wrong answer is never
    // timed.
    if (!isRight)
        state.SkipWithError("wrong answer");
    // `DoNotOptimize` keeps the compiler from dropping work whose result is not used.
    while (state.KeepRunning())
        DoNotOptimize(work());
}

/// Both sides write each number into a new string.
template <class Convert>
void TimeNumbers(State& state, Convert convert)
{
    // The number holds all ten digits, so one comparison checks the whole Hindi row. The timed
    // calls then cycle through 0 to 9999, which have one to four digits.
    Time(state, convert(1234567890) == u"१२३४५६७८९०",
         [&, number = 0]() mutable { return convert(number++ % kNumbers); });
}

void ConvertWithAkshiv(State& state, const Host* host)
{
    // The boss and its converter are found once, before the timing, so that only the conversion is
    // measured.
    const Boss* const hindi = host->Services().FindProvider(kNumberingStyleService, kAKVHindiNumberingBoss);
    TimeNumbers(state, [converter = hindi->Find<INumberConverter>()](int32_t number) {
        PMString text;
        converter->ConvertNumber(number, &text);
        return text.Utf16();
    });
}

void ConvertWithICU(State& state)
{
    // Without `UNUM_GROUPING_OFF` the result would contain separators and fail the check. The
    // formatter is built once, as the converter on the other side is found once.
    const auto formatter =
        icu::number::NumberFormatter::withLocale("hi@numbers=deva").grouping(UNUM_GROUPING_OFF);
    TimeNumbers(state, [&](int32_t number) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::number::FormattedNumber formatted = formatter.formatInt(number, status);
        // The temporary string may refer to memory of `formatted`, so the text is copied out
        // before both go away.
        const icu::UnicodeString text = formatted.toTempString(status);
        return std::u16string(text.getBuffer(), text.length());
    });
}

// A line has 67 bytes, with four tags, one encoded ampersand and three other entities.
constexpr std::string_view kHtml = "<p>Fish &amp; chips, <b>hot</b>&nbsp;and &lt;fresh&gt;, daily.</p>\n";

/// `piece`, once for each line of HTML that fits into the benchmark's argument.
std::string ForEachLine(const State& state, std::string_view piece)
{
    std::string text;
    // Rounds down to whole lines: for 1048576 bytes there are 15650 lines, or 1048550 bytes. The
    // input and the expected text get the same number of lines, whatever their lengths.
    for (int64_t lines = state.range() / std::ssize(kHtml); lines > 0; --lines)
        text += piece;
    return text;
}

/// The time and the memory both include the copy that passing `input` by value makes.
template <class Change>
void TimeString(State& state, const std::string& input, const std::string& expected, Change change)
{
    bool isRight = false;
    // `input` and `expected` exist before the counting starts, so the peak covers only what the
    // call itself holds, its result included.
    const size_t peak = HeapPeakOf([&] { isRight = change(input) == expected; });
    // A peak of 32 MiB for an input of 16 MiB gives 2.
    state.counters[kMemoryCounter] = static_cast<double>(peak) / static_cast<double>(input.size());
    Time(state, isRight, [&] { return change(input); });
}

// Gives both libraries the same input and the same expected text, in which the other entities and
// the tags are unchanged.
template <class Replace>
void TimeAmpersands(State& state, Replace replace)
{
    TimeString(state, ForEachLine(state, kHtml),
               ForEachLine(state, "<p>Fish & chips, <b>hot</b>&nbsp;and &lt;fresh&gt;, daily.</p>\n"),
               replace);
}

void ReplaceWithUtilvane(State& state)
{
    // The capture looks the utility up once, outside the timed calls.
    TimeAmpersands(state, [strings = QueryUtility<I_KYT_StringUtils>()](const std::string& html) {
        return strings->ReplaceAll(html, "&amp;", "&");
    });
}

void ReplaceWithBoost(State& state)
{
    // Boost replaces in place, so the text is taken by value to keep the input whole for the next
    // call.
    TimeAmpersands(state, [](std::string html) {
        boost::replace_all(html, "&amp;", "&");
        return html;
    });
    state.counters.clear();  // The peer's memory is not judged.
}

void StripTags(State& state)
{
    const auto strings = QueryUtility<I_KYT_StringUtils>();
    // Each tag becomes a space. The decoded angle brackets around `fresh` must stay, so decoded
    // text may not be taken for a tag.
    TimeString(state, ForEachLine(state, kHtml),
               ForEachLine(state, " Fish & chips,  hot  and <fresh>, daily. \n"),
               [&](const std::string& html) { return strings->StripTagsAndDecodeEntities(html); });
}

void ReplaceCascade(State& state)
{
    const auto strings = QueryUtility<I_KYT_StringUtils>();
    // Each replacement makes the next match: aaab becomes aab, then ab, then b. The expected
    // answer therefore needs `ReplaceAll` to look again at what it has just written, and starting
    // over from the front each time would take quadratic time.
    TimeString(state, std::string(state.range() - 1, 'a') + 'b', "b",
               [&](const std::string& text) { return strings->ReplaceAll(text, "ab", "b"); });
}

/// A document of one page, closed at the end of its scope.
struct ScopedDocument {
    ~ScopedDocument() { documents->CloseDocument(ref, /*saveFirst=*/false); }

    // Has to come before `ref`, as members are initialised in the order of their declaration and
    // `ref` is made through it.
    InterfacePtr<I_KYT_DocUtils> documents = QueryUtility<I_KYT_DocUtils>();
    UIDRef ref = documents->CreateNewDocument(/*uiFlags=*/0, 1000, 1000, /*pageCount=*/1,
                                              /*pagesPerSpread=*/1, nullptr, nullptr, nullptr, nullptr,
                                              /*columnFlag=*/false, nullptr, /*noLayoutWindow=*/true);
};

/// The point is in the last frame, so every frame is tested.
void PointSearch(State& state)
{
    const ScopedDocument document;
    const auto items = QueryUtility<I_KYT_PageItemUtils>();
    // Starts at 1 because the frame at the point is the last of the count: for 1000 there are 999
    // here and one below. These start at x from 0 to 499, away from the point at 900.
    for (int64_t i = 1; i < state.range(); ++i)
        items->CreateFrameOnSpread(document.ref, 0, {static_cast<PMReal>(i % 500), 0}, kFixed16One,
                                   kFixed16One);
    const PMPoint point{900, 900};
    const UIDRef last = items->CreateFrameOnSpread(document.ref, 0, point, kFixed16One, kFixed16One);

    const auto search = [&] {
        UIDRef found;
        items->FindGraphicFrameAtPoint(document.ref, 0, point, found);
        return found;
    };
    // Without the test for null, a frame that was not created and a search that found nothing
    // could pass as equal.
    Time(state, last != UIDRef::gNull && search() == last, search);
}

constexpr std::string_view kParagraph = "A paragraph of ordinary length, more or less.\n";

/// A frame with that many paragraphs, in styles that alternate so that each is a run.
UIDRef AddParagraphs(const UIDRef& document, int32_t count)
{
    // Builds the text in one string and sets it in a single call, then styles the paragraphs one
    // by one.
    const UIDRef frame = QueryUtility<I_KYT_PageItemUtils>()->CreateTextFrameOnSpread(document, 0, {}, 1, 1);
    std::string text;
    for (int32_t i = 0; i < count; ++i)
        text += kParagraph;
    QueryUtility<I_KYT_TextUtils>()->SetFrameText(frame, PMString(text));

    const UID style = EnsureStyle(Database::Of(document.GetDataBase())->Edit(), {.name = "Other"});
    const auto styles = QueryUtility<I_KYT_StyleUtils>();
    // Takes every second paragraph, so that neighbours differ. A paragraph has 46 characters, so
    // number 2 begins at 92, and the range is the one character there.
    for (int32_t i = 0; i < count; i += 2)
        styles->ApplyStyleToRange(frame, i * static_cast<int32_t>(kParagraph.size()), 1, style,
                                  kParagraphStrandBoss, 0, 0, 0);
    return frame;
}

void FrameText(State& state)
{
    const ScopedDocument document;
    const UIDRef frame = AddParagraphs(document.ref, static_cast<int32_t>(state.range()));
    const auto read = [&, texts = QueryUtility<I_KYT_TextUtils>()] {
        WideString text;
        texts->GetFrameText(frame, text);
        // Counts UTF-16 units. The text is plain ASCII, so 1000 paragraphs must give 46000.
        return std::ssize(text.Utf16());
    };
    Time(state, read() == state.range() * std::ssize(kParagraph), read);
}

void ParagraphStyles(State& state)
{
    const ScopedDocument document;
    const UIDRef frame = AddParagraphs(document.ref, static_cast<int32_t>(state.range()));
    const auto collect = [&, styles = QueryUtility<I_KYT_StyleUtils>()] {
        // Both lists are new in each call, so the time includes filling them from empty.
        K2Vector<PMString> names;
        UIDList runs;
        styles->CollectParagraphStyles(frame, &names, &runs);
        return std::ssize(names) + runs.Length();
    };
    // Expects one name and one run for each paragraph: 1000 paragraphs give 1000 + 1000 = 2000.
    // Neighbours merged into one run would give less.
    Time(state, collect() == 2 * state.range(), collect);
}

}  // namespace

void RegisterWorkloads(Host& host)
{
    using benchmark::RegisterBenchmark;
    // The host is passed as a pointer and read when the benchmark runs, so it must outlive the
    // registration.
    RegisterBenchmark("ConvertNumber", ConvertWithAkshiv, &host);
    RegisterBenchmark("ICU", ConvertWithICU);
    RegisterBenchmark("ReplaceAll", ReplaceWithUtilvane)->Arg(16 * kMiB);
    RegisterBenchmark("Boost", ReplaceWithBoost)->Arg(16 * kMiB);
    // Runs at two sizes, 16 times apart, because its target is the growth in time between them.
    // The layout and text benchmarks below do the same with sizes 10 times apart.
    RegisterBenchmark("StripTags", StripTags)->Arg(kMiB)->Arg(16 * kMiB);
    RegisterBenchmark("ReplaceCascade", ReplaceCascade)->Arg(kMiB)->Arg(16 * kMiB);
    RegisterBenchmark("PointSearch", PointSearch)->Arg(1000)->Arg(10'000);
    RegisterBenchmark("GetFrameText", FrameText)->Arg(1000)->Arg(10'000);
    RegisterBenchmark("CollectParagraphStyles", ParagraphStyles)->Arg(1000)->Arg(10'000);
}
