/*
 * Passes the work of taking and writing a picture to an `ISnapshot` that the running host creates
 * in the constructor. The other methods only forward to it, and give `kFailure` when the host
 * returned none.
 */
#include "sdk/graphics/SnapshotUtils.h"

#include "sdk/RunningHost.h"

SnapshotUtils::SnapshotUtils(const UIDRef& item, const PMReal& xScale, const PMReal& yScale,
                             const PMReal& resolution, const PMReal& option1, const PMReal& option2,
                             int32_t flags, uint8_t byteFlag, uint8_t option3, uint8_t option4,
                             Transparencies transparencies, const PMReal& furtherReal, uint8_t option5,
                             uint8_t option6)
    : snapshot_(RunningHost::Get().CreateSnapshot({item, xScale, yScale, resolution, option1, option2, flags,
                                                   byteFlag, option3, option4, transparencies, furtherReal,
                                                   option5, option6}))
{
}

SnapshotUtils::~SnapshotUtils() = default;

ResultCode SnapshotUtils::GetStatus() const
{
    return snapshot_ ? snapshot_->GetStatus() : kFailure;
}

ResultCode SnapshotUtils::ExportImageToJPEG(IPMStream* stream, SSJPEGEncoding encoding,
                                            SSJPEGQuality quality) const
{
    return snapshot_ ? snapshot_->WriteJPEG(stream, encoding, quality) : kFailure;
}
