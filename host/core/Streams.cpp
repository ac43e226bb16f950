/*
 * Provides two streams behind IPMStream, one that ends in a file and one that appends to a
 * caller's string. InstallStreams must have bound their classes before either can be opened.
 */
#include "host/core/Streams.h"

#include "host/Host.h"
#include "host/core/Files.h"

namespace minihost {
namespace {

constexpr ClassID kFileStreamBoss{StandInID(0x104)};
constexpr ClassID kBufferStreamBoss{StandInID(0x105)};

struct BufferStream : Facet<IPMStream> {
    using Facet::Facet;

    void Write(std::string_view bytes) override { buffer->append(bytes); }
    bool HasFailed() const override { return false; }
    void Close() override {}

    // Set by OpenBufferStream and not owned: the string must outlive any writing to the stream.
    std::string* buffer = nullptr;
};

}  // namespace

void FileStream::Write(std::string_view bytes)
{
    if (isOpen)
        content_.append(bytes);
    else
        failed_ = true;
}

void FileStream::Close()
{
    // Marks the stream closed as it tests it, so a second Close neither writes the file again nor
    // changes the outcome of the first.
    if (std::exchange(isOpen, false))
        failed_ = ReplaceFile(GetHost(), path, content_) != kSuccess;
}

InterfacePtr<FileStream> OpenFileStream(Host& host, const IDFile& file)
{
    std::error_code error;
    // A bare file name has an empty parent path, which would fail the folder test below; made
    // absolute, it has the current folder as its parent.
    const std::filesystem::path path = std::filesystem::absolute(PathOf(file), error);
    if (!std::filesystem::is_directory(path.parent_path(), error))
        return {};
    auto stream = host.objects.MakeOnRequest<FileStream>(kFileStreamBoss);
    if (stream)
        stream->path = path;
    return stream;
}

InterfacePtr<IPMStream> OpenBufferStream(Host& host, std::string& buffer)
{
    auto stream = host.objects.MakeOnRequest<BufferStream>(kBufferStreamBoss);
    if (stream)
        stream->buffer = &buffer;
    return InterfacePtr<IPMStream>(stream.Detach());
}

void InstallStreams(Host& host)
{
    host.objects.catalogue.Bind(kFileStreamBoss, Facets<FileStream>());
    host.objects.catalogue.Bind(kBufferStreamBoss, Facets<BufferStream>());
}

}  // namespace minihost
