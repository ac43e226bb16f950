#pragma once

// Bringing files into a document.

#include "sdk/core/Geometry.h"
#include "sdk/core/IDFile.h"
#include "sdk/core/UIDRef.h"

/// Imports a picture, and leaves it, not yet placed, in its item list. Data: `IImportData`.
inline constexpr ClassID kImportPictureCmdBoss{0x7304};
/// Imports a text file into a new frame, which it leaves in its item list. Data: `IImportData`,
/// `IPlacementData`.
inline constexpr ClassID kImportTextCmdBoss{0x7312};
/// Imports a source and places it at a target. Data: `IImportData`.
inline constexpr ClassID kImportAndPlaceCmdBoss{0x7314};
/// Puts the imported items of its item list into a frame. Data: `IPlacementData`.
inline constexpr ClassID kPlaceItemsCmdBoss{0x2c20};

class IImportData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x7307};

    virtual void SetSource(IDataBase* database, UID source, int32_t option1, uint32_t targetID,
                           int32_t option2, int32_t option3, int32_t option4) = 0;  // slot 1
    virtual void SetURI(IDataBase* database, const URI& uri, int32_t option1, Bool16 flag, int32_t option2,
                        int32_t option3, UID option4) = 0;  // slot 2
};

class IPlacementData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2c02};

    /// `corners`, in pasteboard coordinates, may be nil.
    virtual void Set(const UIDRef& parent, const K2Vector<PMPoint>* corners, int32_t option) = 0;  // slot 1
};

/// Where a file can be placed. In the stand-in, any rectangle, whether or not it is a graphic frame.
class IImportTarget : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x304)};

    virtual uint32_t GetTargetID() const = 0;  // slot 7
};

class IImportSourceUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x8c57};

    /// Makes the object that stands for `uri` in a document. Leaves `source` alone on failure.
    virtual void MakeSource(IDataBase* database, const URI& uri, int32_t option1, const PMString& option2,
                            UID& source) = 0;  // slot 1
};
