/*
 * Gives access to a document by UID and guards changes to it. A UID is resolved to a class by
 * searching the document's tables, and a boss of that class is built on demand as a view. Changes
 * go through Edit, which also drops composed text, or through TryEdit when the result may break
 * the limits. After Close the object remains, but it acts as if empty.
 */
#include "host/document/Database.h"

#include "host/Host.h"
#include "host/document/Consistency.h"

namespace minihost {
namespace {

// There is no catch-all overload, so a kind added to the variant without a class here fails to
// compile.
struct ClassOfKind {
    ClassID operator()(const Spread&) const { return kSpreadBoss; }
    ClassID operator()(const Page&) const { return kPageBoss; }
    ClassID operator()(const SpreadLayer&) const { return kSpreadLayerBoss; }
    ClassID operator()(const Group&) const { return kGroupBoss; }
    ClassID operator()(const Rectangle&) const { return kRectangleBoss; }
    ClassID operator()(const Picture&) const { return kPictureBoss; }
    ClassID operator()(const TextFrame&) const { return kTextFrameBoss; }
    ClassID operator()(const ColumnSet&) const { return kColumnSetBoss; }
    ClassID operator()(const Column&) const { return kColumnBoss; }
};

}  // namespace

Database* Database::Of(IDataBase* database)
{
    // The cast is unchecked: any IDataBase passed in must be a Database.
    auto* const own = static_cast<Database*>(database);
    return own && own->isOpen_ ? own : nullptr;
}

Database* Database::Of(const UIDRef& object, ClassID boss)
{
    Database* const database = Of(object.GetDataBase());
    return database && database->ClassOf(object.GetUID()) == boss ? database : nullptr;
}

IPMUnknown* Database::QueryObject(UID uid, PMIID iid)
{
    return host_.monitor.Admit(Request::Kind::kInstantiation, iid) ? Referenced(Instantiate(uid).get(), iid)
                                                                   : nullptr;
}

ClassID Database::ClassOf(UID uid) const
{
    if (!isOpen_)
        return kInvalidClass;
    // The root and workspace have fixed UIDs and stand in no table, so they are answered first.
    if (uid == Document::kRoot)
        return kDocumentBoss;
    if (uid == Document::kWorkspace)
        return kWorkspaceBoss;
    if (const Item* const item = Find(document_.items, uid))
        return std::visit(ClassOfKind(), item->kind);
    if (const Style* const style = Find(document_.styles, uid))
        return style->kind == Style::Kind::kObject ? kObjectStyleBoss : kTextStyleBoss;
    if (document_.stories.contains(uid))
        return kStoryBoss;
    if (document_.links.contains(uid))
        return kLinkBoss;
    return std::ranges::count(document_.layers, uid) > 0 ? kLayerBoss : kInvalidClass;
}

BossPtr Database::Instantiate(UID uid)
{
    return host_.objects.Create(ClassOf(uid), {this, uid});
}

Document& Database::Edit()
{
    // Composed text is dropped when the reference is taken, not when it is written through. Take a
    // fresh one for each change rather than keep it across composing.
    composed.clear();
    return document_;
}

ResultCode Database::TryEdit(const std::function<void(Document&)>& change)
{
    Document changed = document_;
    change(changed);
    if (!IsWithinLimits(changed))
        return kBadInput;
    // Edit is reached only on success, so a refused change leaves the composed text in place too.
    Edit() = std::move(changed);
    return kSuccess;
}

void Database::Close()
{
    Edit() = {};
    file.reset();
    isOpen_ = false;
}

const Document& ContentOf(const UIDRef& object)
{
    // Static, so that the reference returned stays valid after the call.
    static const Document kBlank;
    const Database* const database = Database::Of(object.GetDataBase());
    return database ? database->Content() : kBlank;
}

}  // namespace minihost
