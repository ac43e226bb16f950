/*
 * Describes the plug-in to the host as constant tables that refer to one another by ID. A script
 * object names its provider boss, the boss table maps that boss's IScriptProvider to an
 * implementation ID, and Records.cpp pairs that ID with a C++ class. An implementation of the
 * plug-in's own therefore needs an entry in both files, under the same ID. The last definition
 * ties the tables together.
 */
#include "sdk/core/Session.h"
#include "sdk/plugin/PlugInSupport.h"
#include "sdk/scripting/ScriptProvider.h"
#include "utilvane/UtilvaneIDs.h"

namespace {

// The script object's boss mixes the plug-in's own IScript with host implementations for its data,
// and those kHost IDs have no record in Records.cpp. A provider boss carries one interface only.
constexpr BossDeclaration kBosses[] = {
    {kKTWScriptObjectBoss,
     {
         {IScript::kIID, kKTWScriptImpl},
         {IID_IKTWOBJECTTYPEDATA, kHostIntegerDataImpl},
         {IID_IKTWOBJECTNAMEDATA, kHostStringDataImpl},
         {IScriptProxyData::kIID, kHostScriptProxyDataImpl},
     }},
    {kKTWKytProviderBoss, {{IScriptProvider::kIID, kKTWKytProviderImpl}}},
    {kKTWDocProviderBoss, {{IScriptProvider::kIID, kKTWDocProviderImpl}}},
    {kKTWExportProviderBoss, {{IScriptProvider::kIID, kKTWExportProviderImpl}}},
    {kKTWPageItemProviderBoss, {{IScriptProvider::kIID, kKTWPageItemProviderImpl}}},
    {kKTWPageProviderBoss, {{IScriptProvider::kIID, kKTWPageProviderImpl}}},
    {kKTWSpreadProviderBoss, {{IScriptProvider::kIID, kKTWSpreadProviderImpl}}},
    {kKTWStyleProviderBoss, {{IScriptProvider::kIID, kKTWStyleProviderImpl}}},
    {kKTWTextProviderBoss, {{IScriptProvider::kIID, kKTWTextProviderImpl}}},
};

// The utilities reach one another through their boss, so they are all on one.
constexpr BossDeclaration kBossAdditions[] = {
    {kHostUtilitiesBoss,
     {
         {IID_I_KYT_COPYUTILS, kKYTCopyUtilsImpl},
         {IID_I_KYT_CURLUTILS, kKYTCurlUtilsImpl},
         {IID_I_KYT_DOCUTILS, kKYTDocUtilsImpl},
         {IID_I_KYT_EXPORTUTILS, kKYTExportUtilsImpl},
         {IID_I_KYT_MACFILEUTILS, kKYTMacFileUtilsImpl},
         {IID_I_KYT_PAGEITEMUTILS, kKYTPageItemUtilsImpl},
         {IID_I_KYT_PAGEUTILS, kKYTPageUtilsImpl},
         {IID_I_KYT_PICTUREUTILS, kKYTPictureUtilsImpl},
         {IID_I_KYT_SPREADUTILS, kKYTSpreadUtilsImpl},
         {IID_I_KYT_STRINGUTILS, kKYTStringUtilsImpl},
         {IID_I_KYT_STYLEUTILS, kKYTStyleUtilsImpl},
         {IID_I_KYT_TEXTUTILS, kKYTTextUtilsImpl},
     }},
};

using MemberKind = ScriptMemberDeclaration::Kind;

// Shared by all the script objects below, so a change to its ID or name shows on every one of
// them.
constexpr ScriptMemberDeclaration kGreeting{MemberKind::kProperty, GreetingProperty, "greeting"};

// The ID is taken by reference, so the argument must be a constant with static storage, not a
// literal. Each argument yields an array of its own: the script name stays "identify", while the
// method ID differs from object to object.
template <const ScriptID& kIdentify>
constexpr ScriptMemberDeclaration kMembersWith[2] = {kGreeting, {MemberKind::kMethod, kIdentify, "identify"}};

// Has no "identify", unlike the other objects' members. exportPageAsJPEG takes one list as its
// single parameter, not four arguments: the path comes first and the page index second.
constexpr ScriptMemberDeclaration kExportMembers[] = {
    kGreeting,
    {MemberKind::kMethod, ExportDocumentMethod, "exportDocument", {ExportDocumentPathParam, "path"}},
    {MemberKind::kMethod,
     ExportPageJPEGMethod,
     "exportPageAsJPEG",
     {ExportPageArgsParam, "[path, pageIndex, flags, unused]", /*isList=*/true}},
    {MemberKind::kMethod, OutputCommandsMethod, "runOutputCommands", {OutputCommandsPathParam, "path"}},
};

// clang-format off
constexpr ScriptObjectDeclaration kScriptObjects[] = {
    {KytObjType, "KytUtils", KytObjProperty, "kytUtils", kKTWKytProviderBoss,
     kMembersWith<IdentifyMethod>},
    {KytDocObjType, "DocUtils", KytDocObjProperty, "docUtils", kKTWDocProviderBoss,
     kMembersWith<IdentifyDocUtilsMethod>},
    {ExportUtilsObjType, "ExportUtils", ExportUtilsObjProperty, "exportUtils", kKTWExportProviderBoss,
     kExportMembers},
    {KytPageItemObjType, "PageItemUtils", KytPageItemObjProperty, "pageItemUtils", kKTWPageItemProviderBoss,
     kMembersWith<IdentifyPageItemUtilsMethod>},
    {PageUtilsObjType, "PageUtils", PageUtilsObjProperty, "pageUtils", kKTWPageProviderBoss,
     kMembersWith<IdentifyPageUtilsMethod>},
    {SpreadUtilsObjType, "SpreadUtils", SpreadUtilsObjProperty, "spreadUtils", kKTWSpreadProviderBoss,
     kMembersWith<IdentifySpreadUtilsMethod>},
    {StyleObjType, "StyleUtils", StyleObjProperty, "styleUtils", kKTWStyleProviderBoss,
     kMembersWith<IdentifyStyleUtilsMethod>},
    {TextObjType, "TextUtils", TextObjProperty, "textUtils", kKTWTextProviderBoss,
     kMembersWith<IdentifyTextUtilsMethod>},
};
// clang-format on

}  // namespace

// With constinit, an entry that needed run-time initialisation would fail to compile, so the
// tables are ready before any dynamic initialisation runs. The designators must keep the order in
// which the struct declares its members.
constinit const Declarations kPlugInDeclarations{
    .id = kKTWPluginID,
    .name = "Utilvane",
    .version = "1.0",
    .bosses = kBosses,
    .bossAdditions = kBossAdditions,
    .scriptObjects = kScriptObjects,
};
