#pragma once

// The two services through which plug-ins take part in composing text.

#include "sdk/core/IPMUnknown.h"
#include "sdk/core/PMString.h"

inline constexpr ServiceID kParagraphComposerService{0x201};
inline constexpr ClassID kHostParagraphComposerBoss{0x2078};
inline constexpr ClassID kHostSingleLineComposerBoss{0x2079};
inline constexpr PMIID IID_IPARAGRAPHCOMPOSER{0x22a};

/// What the host asks of a composer. Plug-ins only pass it on.
struct CompositionRequest;

/// Composes paragraphs. On the boss of a provider of `kParagraphComposerService`.
class IParagraphComposer : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_IPARAGRAPHCOMPOSER;

    /// Each answers whether the request was met.
    virtual Bool16 ForwardFirstRequest(CompositionRequest* request) = 0;   // slot 1
    virtual Bool16 ForwardSecondRequest(CompositionRequest* request) = 0;  // slot 2

    virtual ~IParagraphComposer() = default;
};

inline constexpr ServiceID kNumberingStyleService{0x1a400};

/// Writes the numbers of list paragraphs. On the boss of a provider of `kNumberingStyleService`.
class INumberConverter : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x401)};

    virtual Bool16 IsDigitStyle() = 0;  // slot 1
    /// Replaces `name` with the style's name.
    virtual void GetStyleName(PMString* name) = 0;  // slot 2
    /// Appends `number` to `text`.
    virtual void ConvertNumber(int32_t number, PMString* text) = 0;  // slot 3

    virtual ~INumberConverter() = default;
};
