/*
 * Holds the open documents and tracks which one is in front. Each `Database` has a root object,
 * kept in `roots_` in the order of opening; `frontToBack_` points at the same objects in their
 * stacking order, so both must change together. Other code reaches the list through
 * `OpenDocuments::Of`, and a document's name is read through its root and changed by a command.
 */
#include "host/document/OpenDocuments.h"

#include "host/Host.h"
#include "host/core/Data.h"

namespace minihost {
namespace {

class DocumentRoot : public StoredFacet<IDocumentRoot> {
public:
    using StoredFacet::StoredFacet;

    void GetName(PMString& name) const override { name = PMString(WideString(Content().name)); }
    UIDRef GetWorkspace() const override { return {&Store(), Document::kWorkspace}; }
};

class FrontDocumentUtility : public Facet<IFrontDocumentUtility> {
public:
    using Facet::Facet;

    IDocumentRoot* GetFrontDocument() const override
    {
        return Lend<IDocumentRoot>(OpenDocuments::Of(GetHost()).Front());
    }
};

ResultCode Rename(Command& command)
{
    Database* const database = Database::Of(command.OnlyItem(), kDocumentBoss);
    if (!database)
        return kBadInput;
    database->Edit().name = command.Data<StringData>().text.Utf8();
    return kSuccess;
}

}  // namespace

OpenDocuments& OpenDocuments::Of(const Host& host)
{
    return *host.ApplicationBoss().Find<OpenDocuments>();
}

int32_t OpenDocuments::CountEntries(int32_t /*option*/) const
{
    return static_cast<int32_t>(roots_.size());
}

IPMUnknown* OpenDocuments::GetEntry(int32_t index) const
{
    return index >= 0 && index < std::ssize(roots_) ? Lend<IDocumentRoot>(roots_[index].get()) : nullptr;
}

Database& OpenDocuments::Add(Document document)
{
    // A list keeps its elements in place, so the returned reference outlives later additions. With
    // nothing else open, the new document is the front one.
    Database& database = databases_.emplace_back(GetHost(), std::move(document));
    frontToBack_.push_back(roots_.emplace_back(database.Instantiate(Document::kRoot)).get());
    return database;
}

void OpenDocuments::BringToFront(Database& database)
{
    // The others keep their order: bringing C forward in A, B, C gives C, A, B.
    std::stable_partition(frontToBack_.begin(), frontToBack_.end(),
                          [&](const Boss* root) { return root->GetRef() == database.Root(); });
}

void OpenDocuments::Close(Database& database)
{
    const auto isItsRoot = [&](const auto& root) { return root->GetRef() == database.Root(); };
    // The bare pointers go first, since the comparison reads through them and `roots_` holds their
    // targets.
    std::erase_if(frontToBack_, isItsRoot);
    std::erase_if(roots_, isItsRoot);
    database.Close();
}

Boss* OpenDocuments::Front() const
{
    return frontToBack_.empty() ? nullptr : frontToBack_.front();
}

void InstallDocuments(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kApplicationBoss, Facets<OpenDocuments>());
    catalogue.Bind(kHostUtilitiesBoss, Facets<FrontDocumentUtility>());
    catalogue.Bind(kDocumentBoss, Facets<DocumentRoot>());
    catalogue.Bind(kWorkspaceBoss, Facets<Facet<IDocumentWorkspace>>());
    host.commands.Define({{kRenameDocumentCmdBoss, Facets<StringData>(), Rename}});
}

}  // namespace minihost
