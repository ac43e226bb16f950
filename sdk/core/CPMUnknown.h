#pragma once

#include "sdk/core/IPMUnknown.h"

/// The base of every implementation class: it leaves queries and reference counting to the owning boss.
/// Without a boss, a query gives nil and counting does nothing.
template <class Interface>
class CPMUnknown : public Interface {
public:
    explicit CPMUnknown(IPMUnknown* boss) : boss_(boss) {}
    CPMUnknown(const CPMUnknown&) = delete;
    CPMUnknown& operator=(const CPMUnknown&) = delete;

    IPMUnknown* QueryInterface(PMIID iid) const override
    {
        if (!boss_)
            return nullptr;
        if (iid != IPMUnknown::kBossIID)
            return boss_->QueryInterface(iid);
        boss_->AddRef();
        return boss_;
    }

    void AddRef() const override
    {
        if (boss_)
            boss_->AddRef();
    }

    void Release() const override
    {
        if (boss_)
            boss_->Release();
    }

protected:
    IPMUnknown* OwningBoss() const { return boss_; }

private:
    IPMUnknown* boss_;
};
