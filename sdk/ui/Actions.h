#pragma once

#include "sdk/core/CPMUnknown.h"

// The host passes these to an action component; no plug-in looks inside.
class IActiveContext;
class IActionStateList;
struct tagPOINT;

/// Carries out the actions that a plug-in's declarations route to its boss.
class IActionComponent : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x703)};

    virtual void UpdateActionStates(IActiveContext* context, IActionStateList* states, const tagPOINT& point,
                                    IPMUnknown* object) = 0;                  // slot 1
    virtual void HandleAction(IActiveContext* context, ActionID action) = 0;  // slot 2

    virtual ~IActionComponent() = default;
};

/// The base of an action component. It leaves the states of its actions alone.
class CActionComponent : public CPMUnknown<IActionComponent> {
public:
    using CPMUnknown::CPMUnknown;

    void UpdateActionStates(IActiveContext*, IActionStateList*, const tagPOINT&, IPMUnknown*) override {}
};
