#pragma once

#include "sdk/core/Geometry.h"
#include "sdk/core/UIDRef.h"

class IItemGeometry;
class IItemHierarchy;

/// The columns of a page.
class IPageColumns : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x301)};

    virtual int32_t GetCount(int32_t option) const = 0;  // slot 3
    virtual PMReal GetGutter(int32_t option) const = 0;  // slot 5
    /// A column, when the page's columns fill `area`.
    virtual PMRect GetColumnRect(const IItemGeometry* page, int32_t option,
                                 const PMRect& area) const = 0;  // slot 10
};

/// The area of a page that its columns fill.
class IPageArea : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x302)};

    virtual void GetArea(PMRect& area, int32_t option) const = 0;  // slot 3
};

/// The pages of a document, in order. On its root object.
class IDocumentPages : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x52c};

    virtual int32_t CountPages() const = 0;  // slot 1
    /// `kInvalidUID` for an index out of range.
    virtual UID GetPageAt(int32_t index) const = 0;          // slot 2
    virtual IPageArea* QueryArea(UID page) const = 0;        // slot 5
    virtual IPageColumns* QueryColumns(UID page) const = 0;  // slot 6
};

/// On a document's root object.
class IPageNumbering : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x4c02};

    /// The stand-in numbers pages from 1, and gives 0 for what is no page.
    virtual int32_t GetNumberOf(UID page) const = 0;  // slot 13
};

class IPageOfItemUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x832};

    /// Writes `kInvalidUID` for an item that is on no page.
    virtual void FindPage(UID& page, const IItemHierarchy* item, int32_t option) const = 0;  // slot 2
};

/// On a document's workspace. The number that the page-setup commands take is reached in steps, from a flag
/// by way of a key. In the stand-in it is the number of pages, whatever the flag.
class IPageSetupPreferences : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x515};

    virtual PMRect GetPageRect() const = 0;                                           // slot 2
    virtual Bool16 GetFlag() const = 0;                                               // slot 4
    virtual int32_t GetNumber(int32_t key) const = 0;                                 // slot 6
    virtual int32_t GetKey(Bool16 flag, int32_t option1, int32_t option2) const = 0;  // slot 12
};

/// Converts a length to another unit. Callers of the page utilities supply one.
class IMeasureConverter : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x303)};

    virtual PMReal Convert(const PMReal& length) const = 0;  // slot 3
};

/// Changes the size of a document's pages. Data: `IPageSetupData`.
inline constexpr ClassID kPageSizeCmdBoss{0x502};
/// The stand-in keeps its data and changes nothing. Data: `IColumnPreferencesData`, `IFlagData`.
inline constexpr ClassID kColumnPreferencesCmdBoss{0x508};
/// Deletes the pages of its item list. The stand-in refuses to delete them all. Data: `IFlagData`.
inline constexpr ClassID kDeletePagesCmdBoss{0x509};
/// Sets the columns of the pages of its item list. Data: `IPageColumnsData`, `IFlagData`.
inline constexpr ClassID kPageColumnsCmdBoss{0x50a};
/// Adds pages up to the number of its `IPageSetupData`; the stand-in, always at the end. Further data:
/// `IAddPagesData`, `IIntegerData`.
inline constexpr ClassID kAddPagesCmdBoss{0x512};

class IPageSetupData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x50e};

    virtual void Set(const UIDRef& document, const PMRect& page, int32_t number) = 0;  // slot 1
};

class IColumnPreferencesData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x504};

    virtual void Set(const PMReal& value, int32_t first, int32_t second, int32_t option1,
                     int32_t option2) = 0;  // slot 1
};

class IPageColumnsData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x505};

    /// The stand-in takes the value for the gutter and the number for the count.
    virtual void Set(const PMReal& value, int32_t number, int32_t option1, int32_t option2) = 0;  // slot 1
};

class IAddPagesData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x533};

    virtual void Set(UIDRef reference, int32_t number) = 0;  // slot 1
};
