#include "KTWUIActionComponent.h"
#include "KYT_UIUtils.h"
#include "sdk/plugin/PlugInSupport.h"

namespace uivane {
namespace {

// The host receives these from the last to the first.
const ListedRecord kRecords[] = {
    RecordFor<KYT_UIUtils>(kKYTUIUtilsImpl),
    RecordFor<KTWUIActionComponent>(kKTWUIActionComponentImpl),
};

}  // namespace
}  // namespace uivane
