#pragma once

// The steps that the utilities have in common.

#include "sdk/core/Commands.h"
#include "sdk/core/IDFile.h"
#include "sdk/core/Session.h"

#include <functional>
#include <optional>

namespace utilvane {

/// Lengths that differ by less than this count as equal.
inline constexpr PMReal kTolerance = 1e-8;

inline bool GlobalErrorPending()
{
    return ErrorUtils::PMGetGlobalErrorCode() != kSuccess;
}

/// `result`, unless that is success: then the global error.
inline ResultCode OrGlobalError(ResultCode result)
{
    return result != kSuccess ? result : ErrorUtils::PMGetGlobalErrorCode();
}

/// Calls one operation of a host utility, which is released at once. Without the utility, the answer is the
/// blank one of its type: false, nil or `UIDRef::gNull`.
template <class Utility, class Operation, class... Arguments>
auto AskUtility(Operation Utility::*operation, Arguments&&... arguments)
{
    using Answer = std::invoke_result_t<Operation Utility::*, Utility&, Arguments...>;
    const auto utility = QueryUtility<Utility>();
    return utility ? std::invoke(operation, *utility, std::forward<Arguments>(arguments)...) : Answer();
}

/// Nil when the host makes none.
inline InterfacePtr<ICommand> NewCommand(ClassID command)
{
    return InterfacePtr(CmdUtils::CreateCommand(command));
}

inline InterfacePtr<ICommand> NewCommand(ClassID command, const UIDList& items)
{
    auto created = NewCommand(command);
    if (created)
        created->SetItems(items);
    return created;
}

/// The command's result; a nil command gives 1.
inline ResultCode RunCommand(const InterfacePtr<ICommand>& command)
{
    return command ? CmdUtils::ProcessCommand(command.get()) : kFailure;
}

inline ResultCode RunCommand(ClassID command, const UIDList& items)
{
    return RunCommand(NewCommand(command, items));
}

/// Calls `Set(values...)` on one of a command's data interfaces; false when it or the command is missing.
template <class Data, class... Values>
bool SetData(const InterfacePtr<ICommand>& command, const Values&... values)
{
    const auto data = Query<Data>(command);
    if (data)
        data->Set(values...);
    return bool(data);
}

/// The first entry of a command's item list; `UIDRef::gNull` when there is none.
inline UIDRef FirstItem(const ICommand& command)
{
    const UIDList* const items = command.GetItems();
    return items && !items->IsEmpty() ? items->GetRef(0) : UIDRef::gNull;
}

/// A command sequence that ends with its scope. False when the host begins none.
class ScopedSequence {
public:
    ScopedSequence() = default;
    ScopedSequence(const ScopedSequence&) = delete;
    ScopedSequence& operator=(const ScopedSequence&) = delete;

    ~ScopedSequence()
    {
        if (sequence_)
            CmdUtils::EndCommandSequence(sequence_);
    }

    explicit operator bool() const { return sequence_ != nullptr; }

private:
    CommandSequence* sequence_ = CmdUtils::BeginCommandSequence();
};

/// None when the host has no URI for the file.
inline std::optional<URI> URIOf(const IDFile& file)
{
    URI uri;
    return AskUtility(&IFileURIUtility::ToURI, file, uri) ? std::optional(uri) : std::nullopt;
}

}  // namespace utilvane
