/*
 * Declares the abstract boundary between the SDK's functions and the host behind them. A concrete
 * host derives from the class, and the base constructor makes it the one that Get returns until
 * the base destructor withdraws it. Persistent objects cross this boundary as UIDRefs in the
 * coordinate conversions.
 */
#pragma once

#include "sdk/core/Commands.h"
#include "sdk/core/Geometry.h"
#include "sdk/core/PMString.h"
#include "sdk/core/Session.h"
#include "sdk/graphics/SnapshotUtils.h"

/// What the SDK's free functions forward to. The host implements it; plug-ins never name it.
///
/// There is one at a time, from its construction to its destruction.
class RunningHost {
public:
    virtual ~RunningHost();
    // A copy would not register itself, yet its destructor would still clear the registration of
    // the original.
    RunningHost(const RunningHost&) = delete;
    RunningHost& operator=(const RunningHost&) = delete;

    // Asserts that a host exists; the reference is good only for that host's lifetime.
    static RunningHost& Get();

    virtual ISession* Session() = 0;
    virtual IPMUnknown* QueryUtility(PMIID iid) = 0;
    // The `CreateObject` template passes this on as its model, so nil here makes it give nil.
    virtual IObjectModel* Model() = 0;
    virtual IPMUnknown* CreateObject(ClassID boss, PMIID iid) = 0;
    // Must accept nil, which GetUIDRef forwards untested.
    virtual UIDRef Locate(const IPMUnknown* object) = 0;

    virtual ICommand* CreateCommand(ClassID command) = 0;
    virtual ResultCode ProcessCommand(ICommand* command) = 0;
    virtual CommandSequence* BeginSequence() = 0;
    virtual void EndSequence(CommandSequence* sequence) = 0;
    virtual ResultCode GlobalError() = 0;
    virtual PMString GlobalErrorText() = 0;

    virtual IPMUnknown* QueryPreferences(PMIID iid, const UIDRef& context) = 0;
    virtual PMPoint ParentPointToPasteboard(const UIDRef& object, const PMPoint& point) = 0;
    virtual PMRect InnerRectToParent(const UIDRef& item, const PMRect& rect) = 0;
    virtual PMRect InnerRectToPasteboard(const UIDRef& item, const PMRect& rect) = 0;

    virtual IPMStream* CreateFileStream(const IDFile& file, uint32_t mode, uint32_t fileType,
                                        uint32_t creator) = 0;
    virtual IPMStream* CreateBufferStream(std::string& buffer) = 0;
    virtual ISnapshot* CreateSnapshot(const SnapshotUtils::Settings& settings) = 0;

    virtual PMLocaleId Locale() = 0;
    // `buttons` is empty for an information alert; otherwise the result numbers the chosen button
    // from 1.
    virtual int16_t ShowAlert(const PMString& message, const K2Vector<PMString>& buttons) = 0;

protected:
    RunningHost();
};
