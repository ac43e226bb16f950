/*
 * Lets callers walk the item tree and ask for bounds, frame kinds and the selection. The views
 * find their item in the document's content by their own UID, while the utilities work on the item
 * that they are passed. `MakeRectangle` adds to the document, and `Selection` gathers references
 * on the application object. `SelectionUtility` hands that object out while a document is open.
 */
#include "host/layout/Items.h"

#include "host/Host.h"
#include "host/document/ItemTree.h"
#include "host/document/OpenDocuments.h"
#include "sdk/text/TextFrames.h"

namespace minihost {
namespace {

class Hierarchy : public StoredFacet<IItemHierarchy> {
public:
    using StoredFacet::StoredFacet;

    IItemHierarchy* QueryChildAt(int32_t index) const override
    {
        return HandOut<IItemHierarchy>(Store().Instantiate(GetChildAt(index)));
    }

    UID GetChildAt(int32_t index) const override { return UIDAt(Own().children, index); }
    int32_t CountChildren() const override { return static_cast<int32_t>(Own().children.size()); }
    UID GetParent() const override { return Own().parent; }
    UID GetSpread() const override { return SpreadOf(Content(), Self()); }

private:
    // Looks the item up at each call, so no reference is kept across an edit.
    const Item& Own() const { return Content().ItemAt(Self()); }
};

class Geometry : public StoredFacet<IItemGeometry> {
public:
    using StoredFacet::StoredFacet;

    PMRect GetHitBounds() const override { return OutlinedBoundsOf(Content(), Self()); }
    // `Resize` starts from these bounds too, so they are the ones to read before setting a new
    // size.
    PMRect GetSizeBounds() const override { return BoundsOf(Content(), Self()); }
};

class FrameData : public StoredFacet<IFrameData> {
public:
    using StoredFacet::StoredFacet;

    ITextColumns* QueryTextColumns() const override
    {
        // Asks the first child for text columns. The view is also bound to groups and rectangles,
        // whose first child can be a picture or another page item, so the caller must check what
        // it gets.
        return HandOut<ITextColumns>(Store().Instantiate(UIDAt(Content().ItemAt(Self()).children, 0)));
    }
};

class FrameKind : public StoredFacet<IFrameKind> {
public:
    using StoredFacet::StoredFacet;

    Bool16 IsGraphicFrame() const override
    {
        // Groups and text frames give false. A rectangle answers by its flag, which
        // `MakeGraphicFrames` sets.
        const auto* const rectangle = Content().As<Rectangle>(Self());
        return rectangle && rectangle->isGraphicFrame;
    }
};

class TextFrameTestUtility : public Facet<ITextFrameTestUtility> {
public:
    using Facet::Facet;

    Bool16 IsTextFrame(const UIDRef& item) const override
    {
        return Database::Of(item, kTextFrameBoss) != nullptr;
    }
};

class PathUtility : public Facet<IPathUtility> {
public:
    using Facet::Facet;

    UIDRef MakeRectangle(const UIDRef& parent, const PMRect& bounds, int32_t, int32_t, int32_t) override
    {
        Database* const database = Database::OfItems(UIDList(parent), &Item::HoldsPageItems);
        // The monitor is asked last, when the request is known to be possible. A refusal comes
        // back as `gNull`, and the document stays as it was.
        if (!database || !IsWorkable(bounds) || !database->Content().HasRoomFor(1)
            || !GetHost().monitor.Admit(Request::Kind::kCreateObject, kRectangleBoss))
            return UIDRef::gNull;
        return parent.WithUID(AddItem(database->Edit(), parent.GetUID(), {Rectangle{}, BoxOf(bounds)}));
    }

    /// Text frames have path data too, but only rectangles count as shapes.
    Bool16 IsPathShape(const IPathData* path) const override
    {
        return Database::Of(GetUIDRef(path), kRectangleBoss) != nullptr;
    }
};

/// There is a selection while a document is open.
class SelectionUtility : public Facet<ISelectionUtility> {
public:
    using Facet::Facet;

    IPMUnknown* QuerySelection(const PMIID& iid, IPMUnknown*) const override
    {
        // Another interface ID gives null, even while a document is open.
        return iid == IItemSelection::kIID ? QueryCurrentSelection() : nullptr;
    }

    IItemSelection* QueryCurrentSelection() const override
    {
        // The selection sits on the application object, which exists without a document too, so
        // this test is what withholds it.
        if (!OpenDocuments::Of(GetHost()).Front())
            return nullptr;
        return HandOut<IItemSelection>(&GetHost().ApplicationBoss());
    }
};

}  // namespace

// Adds to the selection and drops nothing, so a caller that wants to replace it calls
// `DeselectAll` first. With {a, b} selected, adding {b, c} gives {a, b, c}: an item is kept once,
// at its first place.
void Selection::Select(const UIDList& added, int32_t option1, int32_t option2)
{
    for (int32_t i = 0; i < added.Length(); ++i) {
        if (std::ranges::count(items, added.GetRef(i)) == 0)
            items.push_back(added.GetRef(i));
    }
    options = {option1, option2};
}

void InstallItems(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    // A boss can get facets from several calls, as kRectangleBoss does from three of these loops,
    // so `Bind` has to add to what is there.
    for (const ClassID boss :
         {kSpreadBoss, kPageBoss, kSpreadLayerBoss, kGroupBoss, kRectangleBoss, kPictureBoss, kTextFrameBoss})
        catalogue.Bind(boss, Facets<Hierarchy, Geometry, Facet<IItemTransform>>());
    // Column sets and columns have a place in the tree but get no geometry.
    for (const ClassID boss : {kColumnSetBoss, kColumnBoss})
        catalogue.Bind(boss, Facets<Hierarchy>());
    for (const ClassID boss : {kGroupBoss, kRectangleBoss, kTextFrameBoss})
        catalogue.Bind(boss, Facets<FrameData, FrameKind>());
    for (const ClassID boss : {kRectangleBoss, kTextFrameBoss})
        catalogue.Bind(boss, Facets<Facet<IPathData>>());
    catalogue.Bind(kApplicationBoss, Facets<Selection>());
    catalogue.Bind(kHostUtilitiesBoss, Facets<TextFrameTestUtility, PathUtility, SelectionUtility>());
}

}  // namespace minihost
