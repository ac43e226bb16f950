#pragma once

// What runs alongside a story's characters: styles, paragraphs and composed lines.

#include "sdk/core/UIDRef.h"

#include <memory>

inline constexpr ClassID kLineStrandBoss{0x228};
inline constexpr ClassID kCharacterStrandBoss{0x235};
inline constexpr ClassID kParagraphStrandBoss{0x236};

/// On the character and the paragraph strand.
class IStyleStrand : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x20a};

    /// The style at `index`, and in `length` how far its run goes on from there; `kInvalidUID` outside the
    /// story. A run ends at any change of attribute, not only of style. `output` may be nil.
    virtual UID GetStyleAt(int32_t index, int32_t* length, int32_t* output) const = 0;  // slot 5
};

/// On a story.
class IParagraphLookup : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x233};

    /// Writes the number of characters from `index` up to, not including, the end of its paragraph.
    virtual void MeasureParagraph(int32_t index, int32_t* length, int32_t option1,
                                  int32_t option2) const = 0;  // slot 9
};

class IRunGlyphs : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x24e};

    virtual int32_t CountGlyphs() const = 0;  // slot 2
    /// The stand-in gives the glyph's advance.
    virtual PMReal GetGlyphValue(int32_t index) const = 0;  // slot 15
};

// The next three are plain objects. Their slots count all their virtual operations.

class LineRun {
public:
    virtual ~LineRun() = default;  // slot 1

    /// The object that carries `IRunGlyphs`, lent.
    virtual IPMUnknown* GetGlyphHolder() const = 0;  // slot 5
};

class TextLine {
public:
    /// Nil when there is no such run.
    virtual std::unique_ptr<LineRun> NewRun(int32_t index) const = 0;  // slot 14
    /// The stand-in gives the line's height.
    virtual PMReal GetLineValue() const = 0;  // slot 37

protected:
    ~TextLine() = default;
};

/// Its lines belong to it. Both operations give nil when there is no such line.
class LineIterator {
public:
    virtual ~LineIterator() = default;  // slot 1

    virtual const TextLine* GetLineAt(int32_t index, int32_t option) = 0;  // slot 4
    virtual const TextLine* GetNextLine() = 0;                             // slot 6
};

class ILineStrand : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x247};

    /// Nil on failure.
    virtual std::unique_ptr<LineIterator> NewIterator(int32_t option) const = 0;  // slot 7
};
