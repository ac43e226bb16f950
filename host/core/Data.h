#pragma once

// The implementations of the interfaces that hold one value.

#include "host/core/Boss.h"
#include "sdk/core/DataInterfaces.h"

namespace minihost {

/// The values of a call whose meaning to the host is not known, in the order given.
using Options = std::vector<int32_t>;

struct IntegerData : Facet<IIntegerData> {
    using Facet::Facet;

    void Set(int32_t given) override { value = given; }
    int32_t Get() const override { return value; }

    int32_t value = 0;
};

struct FlagData : Facet<IFlagData> {
    using Facet::Facet;

    void Set(Bool16 given) override { flag = given; }

    Bool16 flag = false;
};

struct ArgumentData : Facet<IArgumentData> {
    using Facet::Facet;

    void SetValue(int32_t given) override { value = given; }
    void SetInterface(IPMUnknown* given) override { object = Share(given); }

    int32_t value = 0;
    InterfacePtr<IPMUnknown> object;
};

struct DestinationData : Facet<IDestinationData> {
    using Facet::Facet;

    void Set(const UIDRef& given, int32_t option) override
    {
        destination = given;
        options = {option};
    }

    UIDRef destination;
    Options options;
};

struct StringData : Facet<IStringData> {
    using Facet::Facet;

    void Set(const PMString& given) override { text = given; }
    const PMString& Get() const override { return text; }

    PMString text;
};

}  // namespace minihost
