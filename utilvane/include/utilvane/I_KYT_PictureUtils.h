#pragma once

#include "sdk/layout/Import.h"
#include "utilvane/UtilvaneIDs.h"

/// Places and replaces pictures. The stand-in reads JPEG and PNG files, and gives a picture a page unit for
/// each pixel. Utilvane.h has the rules that all operations share.
class I_KYT_PictureUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_PICTUREUTILS;

    /// Imports a file and places it at `target`. The low four bits of `mode` must be 2, 3, 6, 10, 11, 14
    /// or 15. A path that has no URI shows the alert "InvalidURI", and the operation goes on. Every failure
    /// gives 1, and so does a global error, before or after.
    virtual ResultCode ImportAndPlaceFile(IImportTarget* target, const PMString& path, int32_t mode) = 0;

    /// Reads the full name of the link to which `key` leads from `object`, which carries an `ILinkLookup`.
    virtual ResultCode GetLinkFullName(IPMUnknown* object, uint32_t key, PMString& name) = 0;

    /// Reads that link's short name.
    virtual ResultCode GetLinkShortName(IPMUnknown* object, uint32_t key, PMString& name) = 0;

    /// Replaces the picture of a graphic frame, in one command sequence, and gives the result of the step
    /// that failed. The old picture stays until the new one is imported and ready to be placed; if the
    /// placing itself then fails, undoing is left to the host. A frame with a picture gives 1 while a global
    /// error is pending. An empty path removes the picture, and gives 1 if there is none.
    virtual ResultCode ReplaceFrameImage(int32_t unused, const UIDRef& frame, const PMString& path) = 0;

    /// Sets the opacity of items, where 100 is opaque. The percentage is not clamped. Every failure gives 1,
    /// and so does a global error afterwards.
    virtual ResultCode SetOpacity(const UIDList& items, int32_t percentage) = 0;
};
