#pragma once

#include "sdk/core/Geometry.h"
#include "sdk/core/UIDRef.h"

class IDocumentRoot;

/// A layer of a document.
class ILayer : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x302};
};

/// On a document's root object. An index out of range gives nil or `UIDRef::gNull`.
class IDocumentLayers : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x301};

    virtual ILayer* QueryLayerAt(int32_t index) const = 0;  // slot 3
    virtual UIDRef GetLayerRefAt(int32_t index) const = 0;  // slot 10
};

class ILayerUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x30c};

    /// Nil when the document has no current layer.
    virtual ILayer* QueryCurrentLayer(const IDocumentRoot* document) const = 0;  // slot 9
};

/// Pages that lie side by side, and the items on them.
class ILayoutSpread : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x502};

    /// The parent of the spread's items on `layer`, or nil. It may write to `output`, unless that is nil.
    virtual IPMUnknown* QuerySpreadLayer(const ILayer* layer, int32_t* output,
                                         Bool16 option) const = 0;  // slot 1
    /// Appends the items on one of the spread's pages. The stand-in lists them from back to front.
    virtual void ListItemsOnPage(int32_t page, UIDList& items, Bool16 option1, Bool16 option2,
                                 Bool16 option3) const = 0;  // slot 3
    virtual int32_t CountPages() const = 0;                  // slot 5
};

/// On a document's root object. An index out of range gives nil or `kInvalidUID`.
class IDocumentSpreads : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x501};

    virtual IPMUnknown* QuerySpreadObjectAt(int32_t index) const = 0;  // slot 6
    virtual UID GetSpreadAt(int32_t index) const = 0;                  // slot 7
    virtual int32_t CountSpreads() const = 0;                          // slot 8
};

/// Data: `IInsertSpreadData`, `IInsertSpreadOption`.
inline constexpr ClassID kInsertSpreadCmdBoss{0x505};
/// Sets a flag on the spreads of its item list. The stand-in only keeps it. Data: `IFlagData`.
inline constexpr ClassID kSpreadFlagCmdBoss{0x506};
/// Moves the spreads of its item list. Data: `IArgumentData`, which the stand-in takes for their new index.
inline constexpr ClassID kMoveSpreadsCmdBoss{0x507};
/// The stand-in keeps its data and changes nothing. Data: `ISpreadSettingData`.
inline constexpr ClassID kSpreadSettingCmdBoss{0x52a};
/// Copies the spreads of its item list to the document of its `IDestinationData`; the stand-in, to its end.
inline constexpr ClassID kCopySpreadsCmdBoss{0x52b};
/// Works on a range of spreads. The stand-in checks the range and changes nothing. Data: `ISpreadRangeData`.
inline constexpr ClassID kSpreadRangeCmdBoss{0x531};

class IInsertSpreadData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x516};

    virtual void Set(const UIDRef& target, int32_t position, int32_t option1, int32_t pageCount,
                     const K2Vector<PMRect>& pages, int32_t option2, int32_t option3) = 0;  // slot 1
};

class IInsertSpreadOption : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x530};

    virtual void Set(int32_t option) = 0;  // slot 1
};

class ISpreadSettingData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x50f};

    virtual void Set(int32_t first, int32_t second) = 0;  // slot 1
};

class ISpreadRangeData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x52e};

    virtual void Set(const UIDRef& first, const UIDRef& last, int32_t option) = 0;  // slot 1
};
