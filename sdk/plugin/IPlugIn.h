#pragma once

#include "sdk/core/Session.h"
#include "sdk/plugin/Declarations.h"

#include <filesystem>

/// A plug-in as the host sees it: the object that the library's one export, `GetPlugIn`, returns.
class IPlugIn {
public:
    /// Hands every factory record to the session's `IFactoryRegistry`; false when there is none.
    virtual bool RegisterImplementations(ISession* session) const = 0;
    virtual const Declarations& GetDeclarations() const = 0;
    /// The file that holds the plug-in's resources: the library itself.
    virtual const std::filesystem::path& GetResourceFile() const = 0;

protected:
    ~IPlugIn() = default;
};
