#pragma once

#include "sdk/core/UIDRef.h"

class PMString;

/// One change to a document. Its input is its item list and the data interfaces on its boss.
class ICommand : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1001};

    /// The command keeps a copy.
    virtual void SetItems(const UIDList& items) = 0;
    /// The item list, in which some commands leave what they made; nil when there is none.
    virtual const UIDList* GetItems() const = 0;  // slot 5
};

/// Commands that the host treats as one step. Plug-ins only hand it back.
class CommandSequence {};

class CmdUtils {
public:
    /// A new command, with a reference; nil when it cannot be made.
    static ICommand* CreateCommand(ClassID command);
    static ResultCode ProcessCommand(ICommand* command);

    /// Nil when no sequence can be begun; every other must be ended.
    static CommandSequence* BeginCommandSequence();
    static void EndCommandSequence(CommandSequence* sequence);
};

/// The host's global error, which stays pending until the host clears it. The stand-in does so before each
/// script request and action.
class ErrorUtils {
public:
    static ResultCode PMGetGlobalErrorCode();
    /// Empty when no error is pending.
    static PMString PMGetGlobalErrorString();
};
