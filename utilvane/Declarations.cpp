#include "sdk/core/Session.h"
#include "sdk/plugin/PlugInSupport.h"
#include "utilvane/UtilvaneIDs.h"

namespace {

// The utilities reach one another through their boss, so they are all on one.
constexpr BossDeclaration kBossAdditions[] = {
    {kHostUtilitiesBoss,
     {
         {IID_I_KYT_COPYUTILS, kKYTCopyUtilsImpl},
         {IID_I_KYT_CURLUTILS, kKYTCurlUtilsImpl},
         {IID_I_KYT_DOCUTILS, kKYTDocUtilsImpl},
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

}  // namespace

constinit const Declarations kPlugInDeclarations{
    .id = kKTWPluginID,
    .name = "Utilvane",
    .version = "1.0",
    .bossAdditions = kBossAdditions,
};
