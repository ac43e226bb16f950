/*
 * Answers questions about a document's layers, spreads and pages from its stored content, and runs
 * the commands that insert, copy, flag, move and check spreads. The views keep no results of their
 * own and look up the content at each call. The insert, copy and move commands refuse bad
 * arguments with kBadInput before they open an edit. They then change the document inside TryEdit
 * and end with StackSpreads, once the list of spreads has its new order. InstallSpreads ties the
 * views and commands to their bosses.
 */
#include "host/layout/Spreads.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/document/Pagination.h"
#include "sdk/document/Documents.h"
#include "sdk/layout/Items.h"

namespace minihost {
namespace {

class DocumentLayers : public StoredFacet<IDocumentLayers> {
public:
    using StoredFacet::StoredFacet;

    ILayer* QueryLayerAt(int32_t index) const override
    {
        return HandOut<ILayer>(Store().Instantiate(UIDAt(Content().layers, index)));
    }

    UIDRef GetLayerRefAt(int32_t index) const override
    {
        // An index without a layer gives kInvalidUID. It is turned into gNull, so that a caller
        // never gets a reference that names this database but no layer.
        const UID layer = UIDAt(Content().layers, index);
        return layer != kInvalidUID ? UIDRef(&Store(), layer) : UIDRef::gNull;
    }
};

class LayerUtility : public Facet<ILayerUtility> {
public:
    using Facet::Facet;

    ILayer* QueryCurrentLayer(const IDocumentRoot* document) const override
    {
        // The document serves only to reach its database, where the current layer is stored.
        // Without a database the answer is nil.
        Database* const database = Database::Of(GetDataBase(document));
        return database ? HandOut<ILayer>(database->Instantiate(database->Content().currentLayer)) : nullptr;
    }
};

class DocumentSpreads : public StoredFacet<IDocumentSpreads> {
public:
    using StoredFacet::StoredFacet;

    IPMUnknown* QuerySpreadObjectAt(int32_t index) const override
    {
        return HandOut<IItemHierarchy>(Store().Instantiate(GetSpreadAt(index)));
    }

    UID GetSpreadAt(int32_t index) const override { return UIDAt(Content().spreads, index); }
    int32_t CountSpreads() const override { return static_cast<int32_t>(Content().spreads.size()); }
};

class LayoutSpread : public StoredFacet<ILayoutSpread> {
public:
    using StoredFacet::StoredFacet;

    IPMUnknown* QuerySpreadLayer(const ILayer* layer, int32_t*, Bool16) const override
    {
        for (const UID child : ChildrenOfKind<SpreadLayer>(Content(), Self())) {
            // A spread has children of its own that each name a document layer by UID. The
            // comparison includes the database, so a layer of another document with the same UID
            // does not match.
            if (GetUIDRef(layer) == UIDRef(&Store(), Content().As<SpreadLayer>(child)->layer))
                return HandOut<IItemHierarchy>(Store().Instantiate(child));
        }
        return nullptr;
    }

    void ListItemsOnPage(int32_t index, UIDList& items, Bool16, Bool16, Bool16) const override
    {
        const UID page = UIDAt(ChildrenOfKind<Page>(Content(), Self()), index);
        if (page == kInvalidUID)
            return;
        // The page of an item is worked out with PageOf, as these items are gathered for the
        // spread as a whole. Matches are appended, so whatever the list held before stays in it.
        for (const UID item : TopLevelItems(Content(), Self())) {
            if (PageOf(Content(), item) == page)
                items.Append(item);
        }
    }

    int32_t CountPages() const override
    {
        return static_cast<int32_t>(ChildrenOfKind<Page>(Content(), Self()).size());
    }
};

ResultCode InsertNewSpread(Command& command)
{
    const auto& data = command.Data<InsertSpreadData>();
    Database* const database = Database::Of(data.target, kDocumentBoss);
    // A position equal to the number of spreads appends: with 3 spreads, 0 to 3 are accepted and 4
    // is refused. The page count has to agree with the list of rectangles, because the edit below
    // goes by the list alone.
    if (!database || data.position < 0 || data.position > std::ssize(database->Content().spreads)
        || data.pageCount < 1 || data.pageCount > kMostPages || data.pageCount != std::ssize(data.pages))
        return kBadInput;

    return database->TryEdit([&](Document& document) {
        const UID spread = InsertSpread(document, data.position);
        for (const PMRect& page : data.pages)
            AddPage(document, spread, page);
        StackSpreads(document);
    });
}

/// Items keep the index of their layer, as far as the destination has layers.
void AppendCopy(const Document& from, UID spread, Document& to)
{
    const UID copy = InsertSpread(to, to.spreads.size());
    // InsertSpread is told only the document and the position, so the spread's own data, such as
    // its flag, is brought over here.
    to.items.at(copy).kind = from.ItemAt(spread).kind;
    for (const UID page : ChildrenOfKind<Page>(from, spread))
        CopyItem(from, page, to, copy);

    const std::vector<UID> fromLayers = ChildrenOfKind<SpreadLayer>(from, spread);
    // The copy's spread layers are looked up here and not made, so InsertSpread must come first.
    const std::vector<UID> toLayers = ChildrenOfKind<SpreadLayer>(to, copy);
    for (size_t i = 0; i < fromLayers.size(); ++i) {
        // With 3 layers in the source and 2 in the destination, the indices 0, 1, 2 become 0, 1,
        // 1: items of surplus layers gather in the last one.
        for (const UID item : from.ItemAt(fromLayers[i]).children)
            CopyItem(from, item, to, toLayers[std::min(i, toLayers.size() - 1)]);
    }
}

/// The copies go to the end of the document that the destination is, or is in.
ResultCode CopySpreads(Command& command)
{
    const UIDList spreads = command.Items();
    const Database* const from = Database::OfItems(spreads, &Item::Is<Spread>);
    Database* const to = Database::Of(command.Data<DestinationData>().destination.GetDataBase());
    if (!from || !to)
        return kBadInput;

    return to->TryEdit([&](Document& document) {
        // The copies follow the order of the command's items, which need not be their order in the
        // source document.
        for (const UID spread : spreads.UIDs())
            AppendCopy(from->Content(), spread, document);
        StackSpreads(document);
    });
}

ResultCode SetSpreadFlag(Command& command)
{
    // The whole kind of each item is replaced, so any field of Spread that is not named here goes
    // back to its default. A non-zero flag of any value counts as set.
    const Spread flagged{.flag = command.Data<FlagData>().flag != 0};
    return ChangeItems(command.Items(), &Item::Is<Spread>, [&](Item& spread) { spread.kind = flagged; });
}

ResultCode MoveSpreads(Command& command)
{
    const UIDList moved = command.Items();
    const int32_t position = command.Data<ArgumentData>().value;
    Database* const database = Database::OfItems(moved, &Item::Is<Spread>);
    // The position counts among the spreads that stay. With 5 spreads of which 2 move, 3 remain,
    // so 0 to 3 are accepted and 3 puts the moved ones last.
    if (!database || position < 0 || position > std::ssize(database->Content().spreads) - moved.Length())
        return kBadInput;

    return database->TryEdit([&](Document& document) {
        // All moved spreads are taken out before any goes back, or the position would shift.
        // Moving B to 2 in A B C D leaves A C D and then gives A C B D. Several spreads end up
        // side by side in the command's order.
        for (const UID spread : moved.UIDs())
            std::erase(document.spreads, spread);
        document.spreads.insert(document.spreads.begin() + position, moved.UIDs().begin(),
                                moved.UIDs().end());
        StackSpreads(document);
    });
}

/// What the host does with the range is not known. The stand-in only checks that it is one.
ResultCode CheckSpreadRange(Command& command)
{
    const auto& data = command.Data<SpreadRangeData>();
    const Database* const database = Database::Of(data.first, kSpreadBoss);
    // The test for nil is needed because two bad references would both give nil and so compare
    // equal. The order of the two spreads is not compared.
    return database && database == Database::Of(data.last, kSpreadBoss) ? kSuccess : kBadInput;
}

}  // namespace

void InstallSpreads(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kDocumentBoss, Facets<DocumentLayers, DocumentSpreads>());
    catalogue.Bind(kLayerBoss, Facets<Facet<ILayer>>());
    catalogue.Bind(kSpreadBoss, Facets<LayoutSpread>());
    catalogue.Bind(kHostUtilitiesBoss, Facets<LayerUtility>());
    // Each entry joins a command's boss, the facets that hold its data and the function that runs
    // it. A function that starts to read another data type needs that facet in its entry too.
    host.commands.Define({
        {kInsertSpreadCmdBoss, Facets<InsertSpreadData, InsertSpreadOption>(), InsertNewSpread},
        {kCopySpreadsCmdBoss, Facets<DestinationData>(), CopySpreads},
        {kSpreadFlagCmdBoss, Facets<FlagData>(), SetSpreadFlag},
        {kMoveSpreadsCmdBoss, Facets<ArgumentData>(), MoveSpreads},
        {kSpreadRangeCmdBoss, Facets<SpreadRangeData>(), CheckSpreadRange},
        {kSpreadSettingCmdBoss, Facets<SpreadSettingData>(), KeepDataOnly},
    });
}

}  // namespace minihost
