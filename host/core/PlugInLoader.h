#pragma once

#include "sdk/core/PMString.h"
#include "sdk/plugin/FactoryRecord.h"
#include "sdk/plugin/IPlugIn.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace minihost {

class Host;

/// Its text names the file and the cause.
class LoadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct LoadedPlugIn {
    std::shared_ptr<void> library;
    const IPlugIn* object = nullptr;
    /// In the order in which the host received them.
    std::vector<FactoryRecord> records;

    const Declarations& GetDeclarations() const { return object->GetDeclarations(); }
};

/// Loads plug-ins, and keeps them loaded for as long as it lives.
class PlugInLoader {
public:
    explicit PlugInLoader(Host& host) : host_(host) {}

    /// Throws `LoadError`, and the host is then as it was.
    const LoadedPlugIn& Load(const std::filesystem::path& file);

    const std::deque<LoadedPlugIn>& Loaded() const { return loaded_; }
    /// Nil when no such plug-in is loaded.
    const Declarations* FindPlugIn(PluginID id) const;

    /// The first row that `matches` in one table of the loaded plug-ins' declarations; nil if none does.
    template <class Row, class Predicate>
    const Row* FindDeclared(std::span<const Row> Declarations::*table, Predicate matches) const
    {
        for (const LoadedPlugIn& plugIn : loaded_) {
            for (const Row& row : plugIn.GetDeclarations().*table) {
                if (matches(row))
                    return &row;
            }
        }
        return nullptr;
    }

    /// `text` as the user sees it, in UTF-8: a translatable string is looked up in the string tables.
    std::string Translate(const PMString& text) const;

private:
    LoadedPlugIn Open(const std::filesystem::path& file);

    Host& host_;
    std::deque<LoadedPlugIn> loaded_;
};

/// Adds the factory registry to the session.
void InstallFactoryRegistry(Host& host);

}  // namespace minihost
