#pragma once

#include "sdk/core/IPMUnknown.h"
#include "sdk/core/WideString.h"

/// A stretch of a story.
class RangeData {
public:
    RangeData(int32_t start, int32_t length) : start_(start), length_(length) {}

    int32_t Start() const { return start_; }
    int32_t Length() const { return length_; }

private:
    int32_t start_;
    int32_t length_;
};

/// A story. A text index counts characters, from 0; the last is a final character that cannot be deleted.
class ITextModel : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x402)};

    /// The interface `iid` of one of the story's strands; nil when there is none.
    virtual IPMUnknown* QueryStrandInterface(ClassID strand, PMIID iid) const = 0;  // slot 4
    /// The number of characters, the final one included.
    virtual int32_t GetTotalLength() const = 0;  // slot 9
    /// The index at which a reader of the text stops.
    virtual int32_t GetReadingEnd() const = 0;  // slot 10
    /// 0 outside the story. Plug-ins read through `TextIterator`.
    virtual UTF32TextChar GetCharacterAt(int32_t index) const = 0;
};

/// A range that knows its story.
class TextRange : public RangeData {
public:
    TextRange(const ITextModel* story, int32_t start, int32_t length)
        : RangeData(start, length), story_(story)
    {
    }

    /// Whether it lies in the story.
    bool IsValid() const
    {
        return story_ && Start() >= 0 && Length() >= 0 && Length() <= story_->GetTotalLength() - Start();
    }

private:
    const ITextModel* story_;
};

/// Reads a story, a whole character at a time.
class TextIterator {
public:
    TextIterator(const ITextModel* story, int32_t index) : story_(story), index_(index) {}

    UTF32TextChar operator*() const { return story_->GetCharacterAt(index_); }

    TextIterator& operator++()
    {
        ++index_;
        return *this;
    }

    friend bool operator==(const TextIterator&, const TextIterator&) = default;

private:
    const ITextModel* story_;
    int32_t index_;
};

/// An object that stands for a stretch of a story.
class IStoryRange : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x403)};

    virtual ITextModel* QueryStory() const = 0;  // slot 6
    virtual RangeData GetRange() const = 0;      // slot 8
};
