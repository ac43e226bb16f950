/*
 * Inserts, copies, moves and flags spreads by running host commands. The methods share one
 * pattern: make the command, attach its data, give it the spreads it acts on, and run it. If a
 * data interface is missing, they return kFailure before the command runs, so the document is not
 * touched.
 */
#include "utils/KYT_SpreadUtils.h"

#include "sdk/core/DataInterfaces.h"
#include "sdk/layout/Spreads.h"
#include "utils/Conventions.h"

#include <algorithm>

namespace utilvane {

ResultCode KYT_SpreadUtils::InsertSpread(const UIDRef& target, PMRect pageBounds, int32_t pageCount,
                                         int32_t position)
{
    // Bounds the list allocated below, which holds one rectangle for each page.
    if (pageCount > kMostPagesToInsert)
        return kFailure;
    const auto command = NewCommand(kInsertSpreadCmdBoss);
    const auto data = Query<IInsertSpreadData>(command);
    if (!data)
        return kFailure;
    // The same bounds serve every page: a count of 3 gives three copies. A negative count is
    // raised to 0, as it would otherwise turn into a huge unsigned size.
    const K2Vector<PMRect> pages(std::max(pageCount, 0), pageBounds);
    data->Set(target, position, /*option1=*/-1, pageCount, pages, /*option2=*/0, /*option3=*/0);
    if (!SetData<IInsertSpreadOption>(command, /*option=*/-1))
        return kFailure;
    return RunCommand(command);
}

ResultCode KYT_SpreadUtils::ApplySpreadSetting(int32_t first, int32_t second)
{
    const auto command = NewCommand(kSpreadSettingCmdBoss);
    if (!SetData<ISpreadSettingData>(command, first, second))
        return kFailure;
    return RunCommand(command);
}

ResultCode KYT_SpreadUtils::DuplicateSpread(IPMUnknown* destination, const UIDRef& spread)
{
    // The destination's UIDRef is taken from this pointer below, so nil has to stop here.
    if (!destination)
        return kFailure;
    const auto command = NewCommand(kCopySpreadsCmdBoss);
    if (!SetData<IDestinationData>(command, GetUIDRef(destination), /*option=*/0))
        return kFailure;
    // The spread goes in as a list of one; it must be set before the command runs.
    command->SetItems(UIDList(spread));
    return RunCommand(command);
}

ResultCode KYT_SpreadUtils::SetSpreadFlag(const UIDList& spreads, Bool16 flag)
{
    const auto command = NewCommand(kSpreadFlagCmdBoss);
    if (!SetData<IFlagData>(command, flag))
        return kFailure;
    command->SetItems(spreads);
    return RunCommand(command);
}

ResultCode KYT_SpreadUtils::MoveSpreads(const UIDList& spreads, int32_t value)
{
    const auto command = NewCommand(kMoveSpreadsCmdBoss, spreads);
    const auto data = Query<IArgumentData>(command);
    if (!data)
        return kFailure;
    // `value` is handed on unchecked, so its range is for the command to judge.
    data->SetValue(value);
    return RunCommand(command);
}

}  // namespace utilvane
