/*
 * Answers questions about pictures and their links from the document's content, and sets the
 * transparency of items. Numbers stand in for objects here: a link ID is the UID number of a
 * picture or of the frame around it, and `LinkLookup` turns it back into an entry. The way from a
 * picture to its link goes through `LinkOf` for both picture views.
 */
#include "host/graphics/Pictures.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "sdk/layout/Items.h"

#include <cmath>

namespace minihost {
namespace {

// Gives kInvalidUID when the item is not a picture.
UID LinkOf(const Document& document, UID uid)
{
    const auto* const picture = document.As<Picture>(uid);
    return picture ? picture->link : kInvalidUID;
}

class FrameContent : public StoredFacet<IFrameContent> {
public:
    using StoredFacet::StoredFacet;

    UID GetContent() const override { return LinkOf(Content(), Self()); }
};

class LinkEntry : public StoredFacet<ILinkEntry> {
public:
    using StoredFacet::StoredFacet;

    UID GetNamedObject() const override { return LinkOf(Content(), Self()); }
};

class LinkKeyUtility : public Facet<ILinkKeyUtility> {
public:
    using Facet::Facet;

    // The key has to pass unchanged, because `LinkLookup` reads the ID as a UID number.
    uint32_t GetLinkID(uint32_t key) const override { return key; }
};

class LinkLookup : public StoredFacet<ILinkLookup> {
public:
    using StoredFacet::StoredFacet;

    ILinkEntry* QueryEntry(uint32_t linkID) const override
    {
        // A picture's own UID is used directly; for another item, such as a frame, the picture
        // inside it is looked up.
        const UID item(linkID);
        return HandOut<ILinkEntry>(
            Store().Instantiate(Content().As<Picture>(item) ? item : PictureIn(Content(), item)));
    }
};

class LinkNames : public StoredFacet<ILinkNames> {
public:
    using StoredFacet::StoredFacet;

    // For the path /art/cat.png this gives cat.png, and `GetFullName` gives the whole path.
    WideString GetShortName(int32_t) const override { return WideString(Path().filename().string()); }
    WideString GetFullName(int32_t) const override { return WideString(Path().string()); }

private:
    std::filesystem::path Path() const { return FindOrBlank(Content().links, Self()).path; }
};

/// A value outside 0 to 100 is kept, and drawn as the nearer of the two.
ResultCode SetTransparency(Command& command)
{
    const PMReal transparency = command.Data<OpacityData>().transparency;
    // NaN and the infinities stop here, before an item changes; 150 or -5 passes.
    if (!std::isfinite(transparency))
        return kBadInput;
    return ChangeItems(command.Items(), &Item::IsPageItemOrPicture,
                       [&](Item& item) { item.transparency = transparency; });
}

}  // namespace

void InstallPictures(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kPictureBoss, Facets<FrameContent, LinkEntry>());
    catalogue.Bind(kLinkBoss, Facets<LinkNames>());
    catalogue.Bind(kDocumentBoss, Facets<LinkLookup>());
    catalogue.Bind(kHostUtilitiesBoss, Facets<LinkKeyUtility>());
    host.commands.Define({{kOpacityCmdBoss, Facets<OpacityData>(), SetTransparency}});
}

}  // namespace minihost
