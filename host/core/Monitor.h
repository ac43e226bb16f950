#pragma once

#include "sdk/core/BasicTypes.h"

#include <functional>

namespace minihost {

class Boss;
class Command;

// The stand-in's own error codes.
inline constexpr ResultCode kBadInput = 101;
inline constexpr ResultCode kFileError = 102;
inline constexpr ResultCode kRefusedByWatcher = 103;

/// Something that a plug-in asks of the host and that can fail.
struct Request {
    enum class Kind {
        kQuery,           ///< Another interface of a boss.
        kInstantiation,   ///< An interface of a persistent object.
        kUtility,         ///< An interface of the utilities boss.
        kHandOut,         ///< An object that an operation of the host returns.
        kCreateObject,    ///< A new boss.
        kCreateCommand,   ///< A new command.
        kProcessCommand,  ///< Running a command.
        kBeginSequence,   ///< A command sequence.
        kWrite,           ///< Writing a file, or a picture to a stream.
    };

    Kind kind;
    uint32_t id = 0;  ///< The number of the interface or class concerned, if any.

    friend bool operator==(const Request&, const Request&) = default;
};

/// The one point at which whoever runs the host can watch requests and make them fail.
class Monitor {
public:
    /// Sees every request; answering false fails it.
    std::function<bool(const Request&)> watcher;
    /// Sees every command, with its data, just before it runs.
    std::function<void(Command&)> commandWatcher;
    /// Sees every boss that is made at a plug-in's request, such as a stream or a snapshot.
    std::function<void(Boss&)> objectWatcher;

    bool Admit(Request::Kind kind, uint32_t id = 0) const { return !watcher || watcher({kind, id}); }

    template <class IDKind>
    bool Admit(Request::Kind kind, IDType<IDKind> id) const
    {
        return Admit(kind, id.Number());
    }

    /// Whether an operation may return an object as `Interface`.
    template <class Interface>
    bool AdmitHandOut() const
    {
        return Admit(Request::Kind::kHandOut, Interface::kIID);
    }
};

}  // namespace minihost
