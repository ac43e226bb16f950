#pragma once

#include "host/core/Boss.h"
#include "host/document/Document.h"
#include "sdk/core/IDFile.h"
#include "sdk/layout/ItemCommands.h"

#include <set>

namespace minihost {

// The classes of persistent object, beside the SDK's `kTextFrameBoss`.
inline constexpr ClassID kDocumentBoss{StandInID(0x201)};
inline constexpr ClassID kWorkspaceBoss{StandInID(0x202)};
inline constexpr ClassID kLayerBoss{StandInID(0x203)};
inline constexpr ClassID kSpreadBoss{StandInID(0x204)};
inline constexpr ClassID kPageBoss{StandInID(0x205)};
inline constexpr ClassID kSpreadLayerBoss{StandInID(0x206)};
inline constexpr ClassID kGroupBoss{StandInID(0x207)};
inline constexpr ClassID kRectangleBoss{StandInID(0x208)};
inline constexpr ClassID kPictureBoss{StandInID(0x209)};
inline constexpr ClassID kColumnSetBoss{StandInID(0x20a)};
inline constexpr ClassID kColumnBoss{StandInID(0x20b)};
inline constexpr ClassID kStoryBoss{StandInID(0x20c)};
inline constexpr ClassID kTextStyleBoss{StandInID(0x20d)};
inline constexpr ClassID kObjectStyleBoss{StandInID(0x20e)};
inline constexpr ClassID kLinkBoss{StandInID(0x20f)};

struct ComposedStory;

/// A document, with what is not saved with it.
class Database final : public IDataBase {
public:
    Database(Host& host, Document document) : host_(host), document_(std::move(document)) {}

    /// Nil for nil, and for the database of a closed document.
    static Database* Of(IDataBase* database);
    /// Nil unless `object` is there and of that class.
    static Database* Of(const UIDRef& object, ClassID boss);

    /// The database of `items`, if there is at least one, none is named twice and each passes `test`.
    template <class Test>
    static Database* OfItems(const UIDList& items, Test test)
    {
        Database* const database = Of(items.GetDataBase());
        std::set<UID> seen;
        const auto passes = [&](UID uid) {
            const Item* const item = Find(database->document_.items, uid);
            return item && std::invoke(test, *item) && seen.insert(uid).second;
        };
        return database && !items.IsEmpty() && std::ranges::all_of(items.UIDs(), passes) ? database : nullptr;
    }

    IPMUnknown* QueryObject(UID uid, PMIID iid) override;
    ClassID ClassOf(UID uid) const override;
    const IDFile* GetFile() const override { return file ? &*file : nullptr; }

    Host& GetHost() const { return host_; }
    UIDRef Root() { return {this, Document::kRoot}; }
    /// Nil when `uid` names no object.
    BossPtr Instantiate(UID uid);

    const Document& Content() const { return document_; }
    /// The document, to be changed: what has been composed is dropped.
    Document& Edit();
    /// For a change whose outcome is hard to foresee: makes it on a copy, and keeps that if it is within the
    /// limits. Otherwise gives `kBadInput`.
    ResultCode TryEdit(const std::function<void(Document&)>& change);

    /// Lets go of the content. Every UID then names nothing.
    void Close();

    std::optional<IDFile> file;
    ByUID<std::shared_ptr<const ComposedStory>> composed;

private:
    Host& host_;
    Document document_;
    bool isOpen_ = true;
};

/// The content behind a reference; blank when there is none.
const Document& ContentOf(const UIDRef& object);

/// The body of many commands: if the items pass `Database::OfItems`, calls `change(document, uid)` for each.
template <class Test, class Change>
ResultCode ChangeEach(const UIDList& items, Test test, Change change)
{
    Database* const database = Database::OfItems(items, test);
    if (!database)
        return kBadInput;
    for (const UID uid : items.UIDs())
        change(database->Edit(), uid);
    return kSuccess;
}

/// As `ChangeEach`, for a `change(item)` that needs nothing but the item.
template <class Test, class Change>
ResultCode ChangeItems(const UIDList& items, Test test, Change change)
{
    return ChangeEach(items, test, [&](Document& document, UID uid) { change(document.items.at(uid)); });
}

/// The base of a view on a persistent object.
template <class Interface>
class StoredFacet : public Facet<Interface> {
public:
    using Facet<Interface>::Facet;

    UID Self() const { return this->GetBoss().GetRef().GetUID(); }
    Database& Store() const { return static_cast<Database&>(*this->GetBoss().GetRef().GetDataBase()); }
    const Document& Content() const { return Store().Content(); }
};

}  // namespace minihost
