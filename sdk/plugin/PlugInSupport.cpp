/*
 * Gathers the plug-in's factory records in a linked list while static objects are constructed, and
 * hands them to the host through the one object that GetPlugIn returns. The platform's entry
 * routine stores the library's path in that same object.
 */
#include "sdk/plugin/PlugInSupport.h"

#include "sdk/plugin/IPlugIn.h"

namespace {

// Constant initialization sets this before any ListedRecord constructor runs, whatever the order
// in which source files construct their static objects.
constinit const ListedRecord* gFirstRecord = nullptr;

class PlugInObject final : public IPlugIn {
public:
    static PlugInObject& Instance()
    {
        // Constructed on the first call, so RecordModuleFile can use it even before this file's
        // other static objects exist.
        static PlugInObject instance;
        return instance;
    }

    bool RegisterImplementations(ISession* session) const override
    {
        const auto registry = Query<IFactoryRegistry>(session);
        if (!registry)
            return false;
        ListedRecord::RegisterAll(*registry);
        return true;
    }

    const Declarations& GetDeclarations() const override { return kPlugInDeclarations; }
    const std::filesystem::path& GetResourceFile() const override { return resourceFile_; }
    void SetResourceFile(std::filesystem::path file) { resourceFile_ = std::move(file); }

private:
    std::filesystem::path resourceFile_;
};

}  // namespace

ListedRecord::ListedRecord(const FactoryRecord& record) noexcept : record_(record), next_(gFirstRecord)
{
    gFirstRecord = this;
}

void ListedRecord::RegisterAll(IFactoryRegistry& registry)
{
    for (const ListedRecord* link = gFirstRecord; link; link = link->next_)
        registry.Register(link->record_);
}

void RecordModuleFile(std::filesystem::path file)
{
    PlugInObject::Instance().SetResourceFile(std::move(file));
}

#ifdef _WIN32
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" PLUGIN_EXPORT IPlugIn* GetPlugIn()
{
    return &PlugInObject::Instance();
}
