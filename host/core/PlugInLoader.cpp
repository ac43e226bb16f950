/*
 * Opens a plug-in's library, collects the records that it registers and merges them, with its
 * declared bosses, into the host's catalogue. The plug-in registers through an interface on the
 * session boss, which only gathers records; Open then takes them away, and Extended checks them
 * against what is already known. Loaded plug-ins are kept in order for later lookups of
 * declarations and strings.
 */
#include "host/core/PlugInLoader.h"

#include "host/Host.h"

#include <dlfcn.h>

namespace minihost {
namespace {

class FactoryRegistry : public Facet<IFactoryRegistry> {
public:
    using Facet::Facet;

    void Register(const FactoryRecord& record) override { received.push_back(record); }

    std::vector<FactoryRecord> received;
};

void BindDeclared(Catalogue& catalogue, const BossDeclaration& boss)
{
    Bindings bindings;
    for (const auto& [iid, implementation] : boss.bindings) {
        const auto record = catalogue.records.find(implementation);
        // A declaration only names its implementation by ID, so the record must already be in the
        // catalogue. This is why Extended enters the plug-in's records before its bosses.
        if (record == catalogue.records.end()) {
            throw std::runtime_error("boss " + Hex(boss.id) + " names implementation " + Hex(implementation)
                                     + ", which has no record");
        }
        bindings.push_back({iid, record->second});
    }
    catalogue.Bind(boss.id, bindings);
}

/// `catalogue` with what `plugIn` adds to it.
Catalogue Extended(Catalogue catalogue, const LoadedPlugIn& plugIn)
{
    // The catalogue is a copy, so a throw at any step below leaves the host's own as it was.
    for (const FactoryRecord& record : plugIn.records) {
        if (!catalogue.records.emplace(record.id, record).second)
            throw std::runtime_error("duplicate implementation ID " + Hex(record.id));
    }
    for (const BossDeclaration& boss : plugIn.GetDeclarations().bosses) {
        if (catalogue.classes.contains(boss.id))
            throw std::runtime_error("duplicate boss " + Hex(boss.id));
        BindDeclared(catalogue, boss);
    }
    // Additions follow the plug-in's new bosses, so it can also add to a class that it has just
    // declared.
    for (const BossDeclaration& boss : plugIn.GetDeclarations().bossAdditions) {
        if (!catalogue.classes.contains(boss.id))
            throw std::runtime_error("adds to unknown boss " + Hex(boss.id));
        BindDeclared(catalogue, boss);
    }
    return catalogue;
}

}  // namespace

LoadedPlugIn PlugInLoader::Open(const std::filesystem::path& file)
{
    // An absolute path keeps dlopen from searching the system's libraries.
    void* const handle = dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(dlerror());
    // From here on the handle has an owner, and each throw below closes the library again.
    LoadedPlugIn plugIn{.library = std::shared_ptr<void>(handle, dlclose)};

    const auto getPlugIn = reinterpret_cast<IPlugIn* (*)()>(dlsym(handle, "GetPlugIn"));
    if (!getPlugIn)
        throw std::runtime_error("it does not export GetPlugIn");
    plugIn.object = getPlugIn();

    const Boss& session = host_.SessionBoss();
    const bool registered = plugIn.object && plugIn.object->RegisterImplementations(session.Find<ISession>());
    // The registry is emptied before the result is tested. Otherwise the records of a plug-in that
    // failed would be counted among those of the next one.
    plugIn.records = std::exchange(session.Find<FactoryRegistry>()->received, {});
    if (!registered)
        throw std::runtime_error("it did not register its implementations");
    return plugIn;
}

const LoadedPlugIn& PlugInLoader::Load(const std::filesystem::path& file)
{
    try {
        LoadedPlugIn plugIn = Open(file);
        // The host's catalogue is replaced only once Extended has returned, so a plug-in that is
        // refused adds nothing to it.
        host_.objects.catalogue = Extended(host_.objects.catalogue, plugIn);
        loaded_.push_back(std::move(plugIn));
    } catch (const std::runtime_error& cause) {
        throw LoadError("cannot load " + file.string() + ": " + cause.what());
    }
    // This must follow the change of catalogue, which holds the new classes. It lies outside the
    // try block, so an error from it is not reported as a LoadError.
    host_.AdoptNewClasses();
    return loaded_.back();
}

const Declarations* PlugInLoader::FindPlugIn(PluginID id) const
{
    // The result points into the loader's own entry, so it is lent and not a copy.
    for (const LoadedPlugIn& plugIn : loaded_) {
        if (plugIn.GetDeclarations().id == id)
            return &plugIn.GetDeclarations();
    }
    return nullptr;
}

std::string PlugInLoader::Translate(const PMString& text) const
{
    std::string key = text.Utf8();
    // A text that is not marked translatable is returned as it is, even if a table has an entry
    // with the same key.
    if (!text.IsTranslatable())
        return key;
    const auto* entry = FindDeclared(&Declarations::strings, [&](const StringDeclaration& candidate) {
        return candidate.locale == Host::kLocale && candidate.key == key;
    });
    return entry ? std::string(entry->text) : key;
}

void InstallFactoryRegistry(Host& host)
{
    // Open depends on this binding: it looks for the registry on the session boss and uses it
    // without a test for nil.
    host.objects.catalogue.Bind(kSessionBoss, Facets<FactoryRegistry>());
}

}  // namespace minihost
