#pragma once

#include "sdk/core/IDFile.h"

#include <string>
#include <string_view>

/// A stream that is written to.
class IPMStream : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x105)};

    virtual void Write(std::string_view bytes) = 0;
    /// Whether something written has been lost. For a file, that is certain only after `Close`.
    virtual bool HasFailed() const = 0;
    virtual void Close() = 0;  // slot 46
};

/// Each operation gives a stream with a reference, or nil.
class StreamUtil {
public:
    static IPMStream* CreateFileStreamWrite(const IDFile& file, uint32_t mode, uint32_t fileType,
                                            uint32_t creator);
    /// A stream that appends to `buffer`, which must outlive it.
    static IPMStream* CreateBufferStream(std::string& buffer);
};
