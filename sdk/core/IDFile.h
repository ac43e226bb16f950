#pragma once

#include "sdk/core/IPMUnknown.h"
#include "sdk/core/PMString.h"

/// Names a file, which need not exist.
class IDFile {
public:
    IDFile() = default;
    explicit IDFile(const PMString& path) : path_(path) {}

    const WideString& GetPath() const { return path_; }

    /// The path's last component.
    PMString GetFileName() const;

    friend bool operator==(const IDFile&, const IDFile&) = default;

private:
    WideString path_;
};

class FileUtils {
public:
    static IDFile PMStringToIDFile(const PMString& path) { return IDFile(path); }
    static PMString IDFileToPMString(const IDFile& file) { return PMString(file.GetPath()); }
};

/// How the import commands name a file. A default one names nothing.
struct URI {
    std::string encoded;
};

class IFileURIUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16204};

    /// False, with `uri` untouched, when the file has no URI.
    virtual bool ToURI(const IDFile& file, URI& uri) const = 0;  // slot 1
};
