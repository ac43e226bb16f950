#pragma once

#include "host/core/Data.h"
#include "host/graphics/Bitmap.h"
#include "sdk/graphics/SnapshotUtils.h"

namespace minihost {

class Snapshot : public Facet<ISnapshot> {
public:
    using Facet::Facet;

    /// Nil when the monitor refuses.
    static InterfacePtr<Snapshot> Take(Host& host, const SnapshotUtils::Settings& settings);

    ResultCode GetStatus() const override { return status_; }
    ResultCode WriteJPEG(IPMStream* stream, SnapshotUtils::SSJPEGEncoding encoding,
                         SnapshotUtils::SSJPEGQuality quality) override;

    /// The stand-in acts on the item, the scales and the resolution.
    SnapshotUtils::Settings settings;
    /// The encoding and the quality of the last JPEG.
    Options options;

private:
    ResultCode Render();

    ResultCode status_ = kFailure;
    Surface pixels_;
};

void InstallSnapshots(Host& host);

}  // namespace minihost
