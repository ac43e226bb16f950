#pragma once

// Creating, opening, saving and closing documents. `uiFlags` are the host's, and the stand-in ignores them.

#include "sdk/core/Commands.h"
#include "sdk/core/Geometry.h"
#include "sdk/core/IDFile.h"

class INewDocumentUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16309};

    /// Writes `document` when it gives 0.
    virtual ResultCode OpenFile(UIDRef& document, const IDFile& file, int32_t uiFlags, int32_t option1,
                                int32_t option2, int32_t option3, int32_t option4) = 0;  // slot 2
    /// A command with `INewDocumentData`, which leaves the new document in its item list; or nil.
    virtual ICommand* CreateNewDocumentCommand(int32_t uiFlags, int32_t option1,
                                               int32_t option2) = 0;  // slot 7
};

class INewDocumentData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xe16};

    virtual void SetOption(int32_t option) = 0;                                         // slot 3
    virtual void SetMargins(PMReal left, PMReal top, PMReal right, PMReal bottom) = 0;  // slot 5
    virtual void SetColumns(int32_t count, PMReal gutter, Bool16 flag) = 0;             // slot 9
    virtual void SetPageRect(const PMRect& page) = 0;                                   // slot 15
    /// 0 for a page that is taller than wide, otherwise 1.
    virtual void SetOrientation(Bool16 orientation) = 0;  // slot 17
    virtual void SetPageCount(int32_t count) = 0;         // slot 19
    virtual void SetPagesPerSpread(int32_t count) = 0;    // slot 21
    virtual void SetExtraValue(int32_t value) = 0;        // slot 23
};

using FileTypeID = IDType<struct FileTypeKind>;
inline constexpr FileTypeID kInvalidFileTypeInfoID{};

/// Saves and closes a document. A failure sets the global error.
class IFileHandler : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x202)};

    /// In the stand-in, true for every open document; `Save` fails for one that has no file.
    virtual bool CanSave(const UIDRef& document) const = 0;          // slot 1
    virtual void Save(const UIDRef& document, int32_t uiFlags) = 0;  // slot 2
    /// `file` becomes the document's own.
    virtual void SaveAs(const UIDRef& document, const IDFile* file, int32_t uiFlags, int32_t option,
                        FileTypeID type) = 0;                    // slot 4
    virtual bool CanSaveCopy(const UIDRef& document) const = 0;  // slot 5
    virtual void SaveCopy(const UIDRef& document, const IDFile* file, int32_t uiFlags, int32_t option,
                          FileTypeID type) = 0;               // slot 6
    virtual bool CanClose(const UIDRef& document) const = 0;  // slot 9
    virtual void Close(const UIDRef& document, int32_t uiFlags, int32_t option1,
                       int32_t option2) = 0;  // slot 10
};

/// On the utilities boss, and on the session.
class IDocumentFileUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x15f};

    /// Nil when `document` is no open document.
    virtual IFileHandler* QueryFileHandler(const UIDRef& document) const = 0;  // slot 11
};

/// Opens a layout window on the document of its item list.
inline constexpr ClassID kOpenLayoutWindowCmdBoss{0x1d01c};

class ILayoutWindow : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x112};
};

class ILayoutWindowData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1d025};

    /// What the command opened, lent; nil before it has run.
    virtual IPMUnknown* GetOpened() const = 0;
};
