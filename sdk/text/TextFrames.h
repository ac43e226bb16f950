#pragma once

#include "sdk/core/Commands.h"

class ITextModel;

/// On the first child of a text frame, whose own children are the columns.
class ITextColumns : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xca12};

    /// What `ITextUtility::IsOverset` takes; or nil.
    virtual IPMUnknown* QueryOversetSubject() const = 0;  // slot 4
    virtual ITextModel* QueryStory() const = 0;           // slot 6
};

class ITextUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x28a};

    /// A command that carries one story's text into another, or nil. The stand-in appends the text.
    virtual ICommand* CreateTransferCommand(const UIDRef& from, const UIDRef& to, Bool16 flag) = 0;  // slot 4
    /// Whether some of the text has found no room.
    virtual Bool16 IsOverset(const IPMUnknown* subject) const = 0;  // slot 45
};

/// What a story is composed into. In the stand-in, its one frame.
class IRecomposeList : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x404)};

    virtual int32_t CountEntries() const = 0;                   // slot 6
    virtual IPMUnknown* QueryEntryAt(int32_t index) const = 0;  // slot 8
    /// Negative when there is nothing to recompose.
    virtual int32_t GetPendingIndex() const = 0;  // slot 22
};

/// On the boss of an `IRecomposeList`.
class IRecomposer : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x241};

    virtual void Recompose(int32_t lastEntry, int32_t option) = 0;  // slot 3
};

/// In the stand-in, on a story.
class IRecomposeSource : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x202};

    virtual IRecomposeList* QueryList() const = 0;  // slot 2
};
