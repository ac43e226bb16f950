#pragma once

// The host interfaces along which Akshiv's facade leads. We know how each is reached from the one before
// and nothing else, so they are named for their places, and no object of the stand-in carries them.

#include "sdk/core/IPMUnknown.h"

class IChainStart : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x104)};

    /// An object for `iid`, lent; nil when there is none.
    virtual IPMUnknown* LookUp(const PMIID& iid) const = 0;  // slot 1
};

class IChainFirstLink : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x182};

    /// An object for `iid`; nil when there is none.
    virtual IPMUnknown* QueryRelated(PMIID iid) const = 0;  // slot 8
};

class IChainSecondLink : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1d305};
};

class IChainThirdLink : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1d30f};
};

class IChainEnd : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x27e};
};
