/*
 * Gives plug-ins the names, font sizes and defaults of styles, and loads the styles of one
 * workspace into another. The reading facets take their answers from the document at each call.
 * The attribute bosses bound here only carry values: a RealAttribute brings a font size out, while
 * flag and font style attributes are filled by a caller and read when a text command applies them.
 */
#include "host/text/Styles.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "sdk/text/Styles.h"

#include <map>

namespace minihost {
namespace {

template <class Interface>
class NamedStyle : public StoredFacet<Interface> {
public:
    using StoredFacet<Interface>::StoredFacet;

    PMString GetName() const override
    {
        // A style that is not in the document has a blank name.
        return PMString(WideString(FindOrBlank(this->Content().styles, this->Self()).name));
    }
};

class ObjectStyleData : public StoredFacet<IObjectStyleData> {
public:
    using StoredFacet::StoredFacet;

    UID GetObjectStyle() const override { return Content().ItemAt(Self()).objectStyle; }
};

class DefaultStyleReference : public StoredFacet<IDefaultStyleReference> {
public:
    using StoredFacet::StoredFacet;

    UID GetDefaultStyle() const override { return Content().preferences.paragraphStyle; }
    // The workspace names itself, which fits LoadStyles, as that accepts only a workspace as its
    // target.
    UID GetLoadingTarget() const override { return Self(); }
};

struct RealAttribute : Facet<IRealAttribute> {
    using Facet::Facet;

    PMReal Get() const override { return value; }

    PMReal value = 0;
};

/// On a text style and on the workspace. The font size is the one attribute that can be read.
class AttributeSet : public StoredFacet<IAttributeSet> {
public:
    using StoredFacet::StoredFacet;

    IPMUnknown* QueryAttribute(ClassID attribute, PMIID iid) const override
    {
        // On the workspace the size comes from the preferences, elsewhere from the style. A style
        // that sets no size yields null below, not an attribute of 0.
        const std::optional<PMReal> size = Self() == Document::kWorkspace
                                               ? Content().preferences.fontSize
                                               : FindOrBlank(Content().styles, Self()).fontSize;
        if (attribute != kRealAttributeBoss || iid != IRealAttribute::kIID || !size)
            return nullptr;
        const BossPtr boss = GetHost().objects.Create(kRealAttributeBoss);
        // The value is a copy, so an attribute already handed out does not follow later changes to
        // the style.
        boss->Find<RealAttribute>()->value = *size;
        return HandOut<IRealAttribute>(boss);
    }
};

/// A loaded style takes the place of one with its kind and name.
ResultCode LoadStyles(Command& command)
{
    Database* const to = Database::Of(command.OnlyItem(), kWorkspaceBoss);
    const Database* const from =
        Database::Of(GetUIDRef(command.Data<ArgumentData>().object.get()), kWorkspaceBoss);
    if (!to || !from)
        return kBadInput;

    return to->TryEdit([&styles = from->Content().styles](Document& document) {
        // The copy into a map puts the styles in the order of their UIDs, so new ones are made in
        // the same order each time. It also keeps the loop off a container that the edit may
        // change, should both workspaces be in one document. The UID from EnsureStyle is the
        // target's and can differ from the source's.
        for (const auto& [uid, style] : std::map(styles.begin(), styles.end()))
            document.styles.at(EnsureStyle(document, style)) = style;
    });
}

}  // namespace

void InstallStyles(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kTextStyleBoss, Facets<NamedStyle<ITextStyle>, AttributeSet>());
    catalogue.Bind(kObjectStyleBoss, Facets<NamedStyle<IObjectStyle>>());
    catalogue.Bind(kWorkspaceBoss, Facets<DefaultStyleReference, AttributeSet>());
    for (const ClassID boss : {kGroupBoss, kRectangleBoss, kTextFrameBoss})
        catalogue.Bind(boss, Facets<ObjectStyleData>());
    catalogue.Bind(kRealAttributeBoss, Facets<RealAttribute>());
    catalogue.Bind(kFlagAttributeBoss, Facets<FlagAttribute>());
    catalogue.Bind(kFontStyleAttributeBoss, Facets<FontStyleAttribute>());
    host.commands.Define({{kLoadStylesCmdBoss, Facets<ArgumentData>(), LoadStyles}});
}

}  // namespace minihost
