#pragma once

#include "AKVServiceProvider.h"
#include "sdk/text/Composition.h"

namespace akshiv {

/// A composer that passes every request to one of the host's, which it looks up anew each time. It answers
/// what that composer answers, and false when it cannot be reached.
class ForwardingComposer : public CPMUnknown<IParagraphComposer> {
public:
    using CPMUnknown::CPMUnknown;

    Bool16 ForwardFirstRequest(CompositionRequest* request) override;
    Bool16 ForwardSecondRequest(CompositionRequest* request) override;

private:
    using Operation = Bool16 (IParagraphComposer::*)(CompositionRequest*);

    virtual ClassID HostComposer() const = 0;
    Bool16 Forward(Operation operation, CompositionRequest* request) const;
};

class AKVParagraphComposer : public ForwardingComposer {
public:
    using ForwardingComposer::ForwardingComposer;

private:
    ClassID HostComposer() const override { return kHostParagraphComposerBoss; }
};

class AKVSingleLineComposer : public ForwardingComposer {
public:
    using ForwardingComposer::ForwardingComposer;

private:
    ClassID HostComposer() const override { return kHostSingleLineComposerBoss; }
};

class AKVParagraphComposerServiceProvider : public AKVServiceProvider {
public:
    using AKVServiceProvider::AKVServiceProvider;

    void GetName(PMString* name) override;
    ServiceID GetServiceID() override { return kParagraphComposerService; }
    int32_t GetProviderFlag() override { return 1; }
};

class AKVSingleLineComposerServiceProvider : public AKVServiceProvider {
public:
    using AKVServiceProvider::AKVServiceProvider;

    void GetName(PMString* name) override;
    ServiceID GetServiceID() override { return kParagraphComposerService; }
};

}  // namespace akshiv
