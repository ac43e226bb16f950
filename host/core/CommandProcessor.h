#pragma once

#include "host/core/Boss.h"
#include "sdk/core/Commands.h"

#include <list>
#include <map>
#include <optional>
#include <string>

namespace minihost {

class Command : public Facet<ICommand> {
public:
    using Facet::Facet;

    void SetItems(const UIDList& items) override { items_ = items; }
    const UIDList* GetItems() const override { return items_ ? &*items_ : nullptr; }

    /// Empty when there is no item list.
    UIDList Items() const { return items_.value_or(UIDList()); }
    /// `UIDRef::gNull` unless the item list has exactly one entry.
    UIDRef OnlyItem() const { return items_ && items_->Length() == 1 ? items_->GetRef(0) : UIDRef::gNull; }

    /// One of the data implementations that the command's row names.
    template <class Implementation>
    Implementation& Data() const
    {
        return *GetBoss().Find<Implementation>();
    }

private:
    std::optional<UIDList> items_;
};

/// A class of command. Its action checks the input first: if it refuses, it has changed nothing.
struct CommandRow {
    using Action = ResultCode (*)(Command&);

    ClassID id;
    Bindings data;
    Action action;
};

/// The action of a command whose effect in the host is not known: its data can be inspected, and that is all.
inline ResultCode KeepDataOnly(Command& /*command*/)
{
    return kSuccess;
}

/// Creates and runs commands, and keeps the open sequences and the global error. There is no undo, and a
/// refused command leaves the global error alone.
class CommandProcessor {
public:
    explicit CommandProcessor(Host& host) : host_(host) {}

    void Define(std::initializer_list<CommandRow> rows);

    /// With a reference; nil for an unknown class.
    Command* Create(ClassID command);
    ResultCode Process(ICommand* command);

    CommandSequence* BeginSequence();
    void EndSequence(const CommandSequence* sequence);
    bool InSequence() const { return !sequences_.empty(); }

    ResultCode globalError = kSuccess;

private:
    Host& host_;
    std::map<ClassID, CommandRow::Action> actions_;
    std::list<CommandSequence> sequences_;
};

}  // namespace minihost
