/*
 * Defines classes of command, creates commands as bosses and runs each through the action stored
 * for its class. The action table decides which classes count as commands, so Define must come
 * before Create or Process.
 */
#include "host/core/CommandProcessor.h"

#include "host/Host.h"

namespace minihost {

void CommandProcessor::Define(std::initializer_list<CommandRow> rows)
{
    for (const CommandRow& row : rows) {
        host_.objects.catalogue.Bind(row.id, Facets<Command>());
        host_.objects.catalogue.Bind(row.id, row.data);
        actions_[row.id] = row.action;
    }
}

Command* CommandProcessor::Create(ClassID command)
{
    if (!host_.monitor.Admit(Request::Kind::kCreateCommand, command) || !actions_.contains(command))
        return nullptr;
    return host_.objects.Make<Command>(command).Detach();
}

ResultCode CommandProcessor::Process(ICommand* command)
{
    const Boss* const boss = Boss::Of(command);
    if (!boss || !actions_.contains(boss->GetClass()))
        return kBadInput;
    if (!host_.monitor.Admit(Request::Kind::kProcessCommand, boss->GetClass()))
        return kRefusedByWatcher;

    // This is not nil, because Define binds Command to each class that it enters in actions_.
    Command& own = *boss->Find<Command>();
    if (host_.monitor.commandWatcher)
        host_.monitor.commandWatcher(own);
    return actions_.at(boss->GetClass())(own);
}

CommandSequence* CommandProcessor::BeginSequence()
{
    // List entries keep their address while others come and go, so the pointer can serve as the
    // handle for EndSequence.
    return host_.monitor.Admit(Request::Kind::kBeginSequence) ? &sequences_.emplace_back() : nullptr;
}

void CommandProcessor::EndSequence(const CommandSequence* sequence)
{
    sequences_.remove_if([sequence](const CommandSequence& open) { return &open == sequence; });
}

}  // namespace minihost
