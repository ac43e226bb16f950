/*
 * Shows a story's composed lines to plug-ins, and composes the story on request. The line strand
 * hands out an iterator, the iterator lends lines, and a line makes runs that hold glyph advances.
 * An iterator shares ownership of the composition it was made from, which stays alive for as long
 * as it is walked. The recompose facets sit on the story itself and treat it as one entry, pending
 * or not.
 */
#include "host/text/Lines.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/text/ComposedStory.h"
#include "sdk/layout/Items.h"
#include "sdk/text/Strands.h"
#include "sdk/text/TextFrames.h"

namespace minihost {
namespace {

constexpr ClassID kGlyphsBoss{StandInID(0x407)};

struct RunGlyphs : Facet<IRunGlyphs> {
    using Facet::Facet;

    int32_t CountGlyphs() const override { return static_cast<int32_t>(advances.size()); }
    PMReal GetGlyphValue(int32_t index) const override { return advances.at(index); }

    std::vector<PMReal> advances;
};

class Run final : public LineRun {
public:
    // The advances are copied to a boss of their own, so the glyph holder does not depend on the
    // composed story.
    Run(Host& host, const std::vector<PMReal>& advances) : glyphs_(host.objects.Make<RunGlyphs>(kGlyphsBoss))
    {
        glyphs_->advances = advances;
    }

    IPMUnknown* GetGlyphHolder() const override { return glyphs_.get(); }

private:
    InterfacePtr<RunGlyphs> glyphs_;
};

// Only points at its composed line, which the story held by Lines keeps alive. A line must
// therefore not be used after its iterator is gone.
class Line final : public TextLine {
public:
    Line(Host& host, const ComposedLine& line) : host_(&host), line_(&line) {}

    std::unique_ptr<LineRun> NewRun(int32_t index) const override
    {
        // The index is tested first, so one that is out of range never reaches the monitor.
        if (index < 0 || index >= std::ssize(line_->runs) || !host_->monitor.AdmitHandOut<IRunGlyphs>())
            return nullptr;
        return std::make_unique<Run>(*host_, line_->runs[index]);
    }

    PMReal GetLineValue() const override { return line_->height; }

private:
    Host* host_;
    const ComposedLine* line_;
};

class Lines final : public LineIterator {
public:
    Lines(Host& host, std::shared_ptr<const ComposedStory> story) : story_(std::move(story))
    {
        for (const ComposedLine& line : story_->lines)
            lines_.emplace_back(host, line);
    }

    /// The plug-ins walk from the start of the story, and the stand-in finds no line at another index.
    const TextLine* GetLineAt(int32_t index, int32_t) override
    {
        // Any index but 0 moves to the end, so GetNextLine also finds nothing until index 0 is
        // asked for again.
        next_ = index == 0 ? 0 : lines_.size();
        return GetNextLine();
    }

    // The vector is filled in the constructor and does not grow later, so lines already lent stay
    // where they are.
    const TextLine* GetNextLine() override { return next_ < lines_.size() ? &lines_[next_++] : nullptr; }

private:
    std::shared_ptr<const ComposedStory> story_;
    std::vector<Line> lines_;
    size_t next_ = 0;
};

class LineStrand : public Facet<ILineStrand> {
public:
    using Facet::Facet;

    std::unique_ptr<LineIterator> NewIterator(int32_t) const override
    {
        // The monitor is asked before the story is composed, so a refusal costs no composition.
        auto story = GetHost().monitor.Admit(Request::Kind::kHandOut) ? Compose(GetBoss().GetRef()) : nullptr;
        return story ? std::make_unique<Lines>(GetHost(), std::move(story)) : nullptr;
    }
};

class RecomposeSource : public Facet<IRecomposeSource> {
public:
    using Facet::Facet;

    IRecomposeList* QueryList() const override { return HandOut<IRecomposeList>(&GetBoss()); }
};

class RecomposeList : public StoredFacet<IRecomposeList> {
public:
    using StoredFacet::StoredFacet;

    int32_t CountEntries() const override { return Content().stories.contains(Self()) ? 1 : 0; }

    IPMUnknown* QueryEntryAt(int32_t index) const override
    {
        // An index other than 0 becomes the invalid UID, which names no frame.
        const UID frame = index == 0 ? FindOrBlank(Content().stories, Self()).frame : kInvalidUID;
        return HandOut<IFrameData>(Store().Instantiate(frame));
    }

    // The story counts as up to date while the store holds a composition of it. Otherwise its one
    // entry, index 0, is pending.
    int32_t GetPendingIndex() const override { return FindOrBlank(Store().composed, Self()) ? -1 : 0; }
};

class Recomposer : public Facet<IRecomposer> {
public:
    using Facet::Facet;

    // The range is ignored and the story composed as a whole. The result can be dropped here
    // because Compose keeps it for later callers.
    void Recompose(int32_t, int32_t) override { Compose(GetBoss().GetRef()); }
};

}  // namespace

void InstallLines(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kLineStrandBoss, Facets<LineStrand>());
    catalogue.Bind(kGlyphsBoss, Facets<RunGlyphs>());
    catalogue.Bind(kStoryBoss, Facets<RecomposeSource, RecomposeList, Recomposer>());
}

}  // namespace minihost
