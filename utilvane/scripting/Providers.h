#pragma once

#include "scripting/UtilityScriptProvider.h"
#include "utilvane/UtilvaneIDs.h"

namespace utilvane {

// clang-format off
inline constexpr ProviderRow
    kKytRow      {KytObjType,         KytObjProperty,         "kytObj",         IdentifyMethod,              "KYTUtils"},
    kDocRow      {KytDocObjType,      KytDocObjProperty,      "kytdocObj",      IdentifyDocUtilsMethod,      "KYTDocUtils"},
    kExportRow   {ExportUtilsObjType, ExportUtilsObjProperty, "ExportUtilsObj", {},                          {}},
    kPageItemRow {KytPageItemObjType, KytPageItemObjProperty, "kytpageitemObj", IdentifyPageItemUtilsMethod, "KYTPageItemUtils"},
    kPageRow     {PageUtilsObjType,   PageUtilsObjProperty,   "PageUtilsObj",   IdentifyPageUtilsMethod,     "PageUtils"},
    kSpreadRow   {SpreadUtilsObjType, SpreadUtilsObjProperty, "SpreadUtilsObj", IdentifySpreadUtilsMethod,   "SpreadUtils"},
    kStyleRow    {StyleObjType,       StyleObjProperty,       "StyleObj",       IdentifyStyleUtilsMethod,    "StyleUtils"},
    kTextRow     {TextObjType,        TextObjProperty,        "TextObj",        IdentifyTextUtilsMethod,     "TextUtils"};
// clang-format on

template <const ProviderRow& kRow>
class ProviderFor : public UtilityScriptProvider {
public:
    explicit ProviderFor(IPMUnknown* boss) : UtilityScriptProvider(boss, kRow) {}
};

using KTWDocUtilsScriptProvider = ProviderFor<kDocRow>;
using KTWPageItemUtilsScriptProvider = ProviderFor<kPageItemRow>;
using KTWPageUtilsScriptProvider = ProviderFor<kPageRow>;
using KTWSpreadUtilsScriptProvider = ProviderFor<kSpreadRow>;
using KTWStyleScriptProvider = ProviderFor<kStyleRow>;
using KTWTextScriptProvider = ProviderFor<kTextRow>;

/// The provider of the general utility object, which it makes through the object model.
class KTWScriptProvider : public ProviderFor<kKytRow> {
public:
    using ProviderFor::ProviderFor;

    ResultCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override;

private:
    InterfacePtr<IScript> CreateScriptObject(const IScriptRequestData& request, IScript* parent) override;
};

/// Has three methods that export the front document, whatever their target. Each answers the export's own
/// result; the host's result for a parameter that is missing or of the wrong kind; and otherwise 1.
class KTWExportUtilsScriptProvider : public ProviderFor<kExportRow> {
public:
    using ProviderFor::ProviderFor;

    ResultCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override;

protected:
    virtual ResultCode ExportFrontDocument(ScriptID method, IScriptRequestData* request, IScript* target);
    virtual ResultCode ExportFrontPageAsJPEG(ScriptID method, IScriptRequestData* request, IScript* target);
    virtual ResultCode RunFrontDocumentOutputCommands(ScriptID method, IScriptRequestData* request,
                                                      IScript* target);
};

}  // namespace utilvane
