#pragma once

#include "host/document/Database.h"
#include "sdk/document/Documents.h"

#include <list>

namespace minihost {

/// The open documents, in the order of their opening. On the application.
class OpenDocuments : public Facet<IOpenDocuments> {
public:
    using Facet::Facet;

    static OpenDocuments& Of(const Host& host);

    int32_t CountEntries(int32_t option) const override;
    IPMUnknown* GetCountedEntry(int32_t index) const override { return GetEntry(index); }
    IPMUnknown* GetEntry(int32_t index) const override;

    /// Opens a document behind the others.
    Database& Add(Document document);
    void BringToFront(Database& database);
    void Close(Database& database);

    /// The root object of the front document; nil when none is open.
    Boss* Front() const;

private:
    std::list<Database> databases_;  // The closed ones too, since UIDRefs point at them.
    std::vector<BossPtr> roots_;
    std::vector<Boss*> frontToBack_;
};

/// Defines the views on a document's root object and workspace, and the utility for the front document.
void InstallDocuments(Host& host);

}  // namespace minihost
