/*
 * Draws an item into a bitmap in memory and writes that bitmap to a stream as a JPEG. `Take`
 * stores the settings and renders at once, keeping the result code. `WriteJPEG` works only after a
 * successful render, and encodes the same pixels at each call without drawing again.
 */
#include "host/graphics/Snapshot.h"

#include "host/Host.h"
#include "host/graphics/Drawing.h"

#include <cmath>

namespace minihost {
namespace {

constexpr ClassID kSnapshotBoss{StandInID(0x501)};

constexpr PMReal kUnitsPerInch = 72;

constexpr int kQualityPercent[] = {50, 75, 90, 100};

}  // namespace

InterfacePtr<Snapshot> Snapshot::Take(Host& host, const SnapshotUtils::Settings& settings)
{
    auto snapshot = host.objects.MakeOnRequest<Snapshot>(kSnapshotBoss);
    if (snapshot) {
        snapshot->settings = settings;
        snapshot->status_ = snapshot->Render();
    }
    return snapshot;
}

ResultCode Snapshot::Render()
{
    const PMRect area = DrawnArea(settings.item);
    // An item 144 units wide, at scale 1 and resolution 150, gets 144 * 150 / 72 = 300 pixels.
    const PMReal width = std::round(area.Width() * settings.xScale * settings.resolution / kUnitsPerInch);
    const PMReal height = std::round(area.Height() * settings.yScale * settings.resolution / kUnitsPerInch);
    // Must come before the casts below, since converting a real number outside the range of int is
    // undefined.
    if (!IsBitmapSize(width, height))
        return kBadInput;

    pixels_.reset(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height)));
    const Canvas canvas(cairo_create(pixels_.get()));
    // A new RGB24 surface is black, so the background is painted white first.
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_paint(canvas.get());
    // Uses the rounded size, so that the area fills the bitmap exactly: 100.3 units on 100 pixels
    // scale by 100 / 100.3.
    cairo_scale(canvas.get(), width / area.Width(), height / area.Height());
    PictureCache pictures;
    return Draw(canvas.get(), settings.item, pictures);
}

ResultCode Snapshot::WriteJPEG(IPMStream* stream, SnapshotUtils::SSJPEGEncoding encoding,
                               SnapshotUtils::SSJPEGQuality quality)
{
    const auto level = static_cast<int32_t>(quality);
    // Recorded before the checks, so a refused call leaves its options here too.
    options = {static_cast<int32_t>(encoding), level};
    if (status_ != kSuccess || !stream)
        return kBadInput;
    if (!GetHost().monitor.Admit(Request::Kind::kWrite))
        return kRefusedByWatcher;

    // A level outside the table takes the nearest entry: 7 gives 100 percent, and -1 gives 50.
    const int percent = kQualityPercent[std::clamp<int32_t>(level, 0, std::size(kQualityPercent) - 1)];
    const std::optional<std::string> jpeg = EncodeJPEG(pixels_.get(), percent);
    if (!jpeg)
        return kFailure;
    stream->Write(*jpeg);
    return stream->HasFailed() ? kFileError : kSuccess;
}

void InstallSnapshots(Host& host)
{
    host.objects.catalogue.Bind(kSnapshotBoss, Facets<Snapshot>());
}

}  // namespace minihost
