/*
 * Declares the picture operations behind the I_KYT_PictureUtils interface: importing, replacing,
 * naming links and setting opacity.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_PictureUtils.h"

namespace utilvane {

class KYT_PictureUtils : public CPMUnknown<I_KYT_PictureUtils> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode ImportAndPlaceFile(IImportTarget* target, const PMString& path, int32_t mode) override;
    ResultCode GetLinkFullName(IPMUnknown* object, uint32_t key, PMString& name) override;
    ResultCode GetLinkShortName(IPMUnknown* object, uint32_t key, PMString& name) override;
    // An empty `path` removes the frame's picture. Anything but a graphic frame is refused.
    ResultCode ReplaceFrameImage(int32_t unused, const UIDRef& frame, const PMString& path) override;
    ResultCode SetOpacity(const UIDList& items, int32_t percentage) override;
};

}  // namespace utilvane
