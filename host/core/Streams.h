#pragma once

#include "host/core/Boss.h"
#include "sdk/core/Streams.h"

#include <filesystem>

namespace minihost {

/// Gathers what is written, and writes the file, whole or not at all, when it is closed.
class FileStream : public Facet<IPMStream> {
public:
    using Facet::Facet;

    void Write(std::string_view bytes) override;
    bool HasFailed() const override { return failed_; }
    void Close() override;

    std::filesystem::path path;
    bool isOpen = true;
    /// The mode, the file type and the creator, kept for inspection.
    std::vector<uint32_t> options;

private:
    std::string content_;
    bool failed_ = false;
};

/// Nil for a file whose folder is not there.
InterfacePtr<FileStream> OpenFileStream(Host& host, const IDFile& file);
InterfacePtr<IPMStream> OpenBufferStream(Host& host, std::string& buffer);

void InstallStreams(Host& host);

}  // namespace minihost
