#include "host/core/Files.h"

#include "host/Host.h"
#include "host/core/Owned.h"

#include <glib.h>
#include <unistd.h>

namespace minihost {
namespace {

namespace fs = std::filesystem;

using GText = Owned<gchar, g_free>;

class FileURIUtility : public Facet<IFileURIUtility> {
public:
    using Facet::Facet;

    bool ToURI(const IDFile& file, URI& uri) const override
    {
        std::error_code error;
        const fs::path path = fs::absolute(PathOf(file), error);
        const GText encoded(error ? nullptr : g_filename_to_uri(path.c_str(), nullptr, nullptr));
        if (encoded)
            uri.encoded = encoded.get();
        return encoded != nullptr;
    }
};

}  // namespace

fs::path PathOf(const IDFile& file)
{
    // The system would cut the path at a zero, and so name another file.
    const std::string path = file.GetPath().Utf8();
    return path.find('\0') == std::string::npos ? path : "";
}

fs::path PathOf(const URI& uri)
{
    const GText path(g_filename_from_uri(uri.encoded.c_str(), nullptr, nullptr));
    return path && g_utf8_validate(path.get(), -1, nullptr) ? path.get() : "";
}

std::optional<std::string> ReadFile(const fs::path& path, uint64_t mostBytes)
{
    std::error_code error;
    gchar* bytes = nullptr;
    gsize size = 0;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > mostBytes
        || !g_file_get_contents(path.c_str(), &bytes, &size, nullptr))
        return std::nullopt;
    return std::string(GText(bytes).get(), size);
}

ResultCode ReplaceFile(const Host& host, const fs::path& path, std::string_view content)
{
    if (path.empty() || !host.monitor.Admit(Request::Kind::kWrite))
        return kFileError;

    // The content goes to a new file that is then renamed. That must not replace a link, a device or a file
    // that is read-only, nor change a file's permissions.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error)
        return kFileError;
    const fs::file_status earlier = fs::symlink_status(target, error);
    if (fs::exists(earlier) && (!fs::is_regular_file(earlier) || access(target.c_str(), W_OK) != 0))
        return kFileError;
    constexpr int kNewFileMode = 0666;
    const int mode = fs::exists(earlier) ? static_cast<int>(earlier.permissions()) : kNewFileMode;
    const bool written = g_file_set_contents_full(target.c_str(), content.data(), std::ssize(content),
                                                  G_FILE_SET_CONTENTS_CONSISTENT, mode, nullptr);
    if (written && fs::exists(earlier))
        fs::permissions(target, earlier.permissions(), error);  // The umask may have taken some away.
    return written ? kSuccess : kFileError;
}

void InstallFiles(Host& host)
{
    host.objects.catalogue.Bind(kHostUtilitiesBoss, Facets<FileURIUtility>());
}

}  // namespace minihost
