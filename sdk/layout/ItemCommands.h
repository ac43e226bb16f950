#pragma once

// The commands that make and change page items. Unless said otherwise, each works on its item list.

#include "sdk/core/Commands.h"
#include "sdk/core/Geometry.h"

#include <memory>

/// The stand-in takes one group at a time.
inline constexpr ClassID kUngroupCmdBoss{0x404};
inline constexpr ClassID kDeleteItemsCmdBoss{0xf02};
/// Its item list names frames. The stand-in fits each to its picture.
inline constexpr ClassID kFrameFittingCmdBoss{0x2c29};
/// Its item list names frames' content. The stand-in fits each picture to its frame.
inline constexpr ClassID kContentFittingCmdBoss{0x2c2a};
/// Follows the making of a rectangle. The stand-in turns it into a graphic frame.
inline constexpr ClassID kNewFrameFollowUpCmdBoss{0x2c74};

/// Works on the items of its `IGroupData`. In the stand-in they must have one parent.
inline constexpr ClassID kGroupCmdBoss{0x405};

class IGroupData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x401};

    virtual void TakeItems(std::unique_ptr<UIDList> items) = 0;  // slot 1
};

/// Leaves the copies in its item list.
inline constexpr ClassID kCopyItemsCmdBoss{0xf04};
inline constexpr ClassID kCopyOptionsBoss{0xf01};

/// Plug-ins only create it and pass it on.
class ICopyOptions : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x7505};
};

class ICopyData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xf01};

    virtual void Set(ICommand* command, std::unique_ptr<UIDList> items, const UIDRef& parent,
                     ICopyOptions* options) = 0;  // slot 1
};

inline constexpr ClassID kResizeCmdBoss{0x2c28};

/// The fields are in the host's order.
struct ResizeValue {
    int32_t option1 = 0;
    int32_t option2 = 0;
    int32_t option3 = 0;
    PMReal width = 0;
    int32_t option4 = 0;
    PMReal height = 0;
    int32_t option5 = 0;
    int32_t option6 = 0;

    friend bool operator==(const ResizeValue&, const ResizeValue&) = default;
};

/// The fields are in the host's order. The stand-in always keeps an item's left-top corner.
struct ReferencePoint {
    ReferencePoint() = default;
    ReferencePoint(int32_t givenValue, const PMPoint& givenPoint) : value(givenValue), point(givenPoint) {}

    int32_t option1 = 0;
    int32_t value = 0;
    int32_t option2 = 1;
    PMPoint point;
    PMPoint secondPoint;
    int32_t option3 = 0;
    int32_t option4 = 0;

    friend bool operator==(const ReferencePoint&, const ReferencePoint&) = default;
};

class IResizeData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2c17};

    virtual void Set(int32_t option1, int32_t option2, const ReferencePoint& reference,
                     const ResizeValue& size,
                     int32_t option3) = 0;  // slot 1
};

/// Takes no item list, and leaves the new frame in it. Data: the three interfaces below.
inline constexpr ClassID kCreateTextFrameCmdBoss{0x264};
inline constexpr ClassID kTextFrameBoss{0x6201};

class INewItemData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2c0c};

    /// `corners` are the left-top and the right-bottom, in pasteboard coordinates.
    virtual void Set(IDataBase* database, ClassID item, UID parent,
                     const K2Vector<PMPoint>& corners) = 0;  // slot 5
};

class ITextFrameCreationOptions : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x203};

    /// After the command. The stand-in gives the new story.
    virtual UID GetSecondResult() const = 0;     // slot 13
    virtual void SetOption(int32_t option) = 0;  // slot 16
};

/// Plug-ins only hand this and the next to the settings.
class ITextFramePreferences : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x244};
};

class IFurtherTextFramePreferences : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2ae};
};

class ITextFrameSettings : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x255};

    virtual void TakeOver(const ITextFramePreferences* preferences) = 0;                // slot 3
    virtual void TakeOverFurther(const IFurtherTextFramePreferences* preferences) = 0;  // slot 16
    virtual void SetColumnCount(int32_t count) = 0;                                     // slot 24
};
