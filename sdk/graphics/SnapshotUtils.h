#pragma once

#include "sdk/core/Streams.h"
#include "sdk/core/UIDRef.h"

class ISnapshot;

/// A picture of a page or page item, taken when the object is constructed.
class SnapshotUtils {
public:
    /// What the values of these three mean is the host's. The stand-in has qualities from 0, the lowest,
    /// to 3.
    enum class SSJPEGEncoding : int32_t {};
    enum class SSJPEGQuality : int32_t {};
    enum class Transparencies : int32_t {};

    /// The constructor's arguments.
    struct Settings {
        UIDRef item;
        PMReal xScale = 0;
        PMReal yScale = 0;
        PMReal resolution = 0;
        PMReal option1 = 0;
        PMReal option2 = 0;
        int32_t flags = 0;
        uint8_t byteFlag = 0;
        uint8_t option3 = 0;
        uint8_t option4 = 0;
        Transparencies transparencies{};
        PMReal furtherReal = 0;
        uint8_t option5 = 0;
        uint8_t option6 = 0;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    /// The picture has the item's size × scale × resolution / 72 pixels.
    SnapshotUtils(const UIDRef& item, const PMReal& xScale, const PMReal& yScale, const PMReal& resolution,
                  const PMReal& option1, const PMReal& option2, int32_t flags, uint8_t byteFlag,
                  uint8_t option3, uint8_t option4, Transparencies transparencies, const PMReal& furtherReal,
                  uint8_t option5, uint8_t option6);
    ~SnapshotUtils();
    SnapshotUtils(const SnapshotUtils&) = delete;
    SnapshotUtils& operator=(const SnapshotUtils&) = delete;

    /// 0 when the picture was taken.
    ResultCode GetStatus() const;
    /// Leaves the stream open.
    ResultCode ExportImageToJPEG(IPMStream* stream, SSJPEGEncoding encoding, SSJPEGQuality quality) const;

private:
    InterfacePtr<ISnapshot> snapshot_;
};

/// The host's side of `SnapshotUtils`. Plug-ins never name it.
class ISnapshot : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x502)};

    virtual ResultCode GetStatus() const = 0;
    virtual ResultCode WriteJPEG(IPMStream* stream, SnapshotUtils::SSJPEGEncoding encoding,
                                 SnapshotUtils::SSJPEGQuality quality) = 0;
};
