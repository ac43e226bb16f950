/*
 * Copies page items under a target by filling in and running one host command.
 */
#include "utils/KYT_CopyUtils.h"

#include "utils/Conventions.h"

namespace utilvane {

ResultCode KYT_CopyUtils::CopyPageItems(const UIDList& items, const UIDRef& target,
                                        ICopyOptions* const& options, PMPoint /*offset*/, UIDList* copies)
{
    const auto command = NewCommand(kCopyItemsCmdBoss);
    const auto data = Query<ICopyData>(command);
    if (!data)
        return kFailure;
    data->Set(command.get(), std::make_unique<UIDList>(items), target, options);

    const ResultCode result = RunCommand(command);
    // The command's item list is read after the run and appended, so entries already in copies
    // stay.
    if (result == kSuccess && copies && command->GetItems())
        copies->Append(*command->GetItems());
    return result;
}

}  // namespace utilvane
