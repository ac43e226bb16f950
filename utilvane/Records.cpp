#include "scripting/KTWScript.h"
#include "scripting/Providers.h"
#include "sdk/plugin/PlugInSupport.h"
#include "utils/EmptyUtils.h"
#include "utils/KYT_CopyUtils.h"
#include "utils/KYT_DocUtils.h"
#include "utils/KYT_ExportUtils.h"
#include "utils/KYT_PageItemUtils.h"
#include "utils/KYT_PageUtils.h"
#include "utils/KYT_PictureUtils.h"
#include "utils/KYT_SpreadUtils.h"
#include "utils/KYT_StringUtils.h"
#include "utils/KYT_StyleUtils.h"
#include "utils/KYT_TextUtils.h"

namespace utilvane {
namespace {

// The host receives these from the last to the first.
const ListedRecord kRecords[] = {
    RecordFor<KYT_CopyUtils>(kKYTCopyUtilsImpl),
    RecordFor<KYT_DocUtils>(kKYTDocUtilsImpl),
    RecordFor<KYT_ExportUtils>(kKYTExportUtilsImpl),
    RecordFor<KYT_MacFileUtils>(kKYTMacFileUtilsImpl),
    RecordFor<KYT_PageItemUtils>(kKYTPageItemUtilsImpl),
    RecordFor<KYT_PageUtils>(kKYTPageUtilsImpl),
    RecordFor<KYT_PictureUtils>(kKYTPictureUtilsImpl),
    RecordFor<KYT_SpreadUtils>(kKYTSpreadUtilsImpl),
    RecordFor<KYT_StyleUtils>(kKYTStyleUtilsImpl),
    RecordFor<KYT_TextUtils>(kKYTTextUtilsImpl),
    RecordFor<KTWScript>(kKTWScriptImpl),
    RecordFor<KTWScriptProvider>(kKTWKytProviderImpl),
    RecordFor<KTWDocUtilsScriptProvider>(kKTWDocProviderImpl),
    RecordFor<KTWExportUtilsScriptProvider>(kKTWExportProviderImpl),
    RecordFor<KTWPageItemUtilsScriptProvider>(kKTWPageItemProviderImpl),
    RecordFor<KTWPageUtilsScriptProvider>(kKTWPageProviderImpl),
    RecordFor<KTWSpreadUtilsScriptProvider>(kKTWSpreadProviderImpl),
    RecordFor<KTWStyleScriptProvider>(kKTWStyleProviderImpl),
    RecordFor<KTWTextScriptProvider>(kKTWTextProviderImpl),
    RecordFor<KYT_CurlUtils>(kKYTCurlUtilsImpl),
    RecordFor<KYT_StringUtils>(kKYTStringUtilsImpl),
};

}  // namespace
}  // namespace utilvane
