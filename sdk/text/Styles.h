#pragma once

#include "sdk/core/PMString.h"
#include "sdk/core/UIDRef.h"

/// A paragraph or character style.
class ITextStyle : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x218};

    virtual PMString GetName() const = 0;  // slot 5
};

class IObjectStyle : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1b904};

    virtual PMString GetName() const = 0;  // slot 3
};

/// On a page item.
class IObjectStyleData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1b908};

    virtual UID GetObjectStyle() const = 0;  // slot 2
};

/// On a document's workspace.
class IDefaultStyleReference : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xca0c};

    virtual UID GetDefaultStyle() const = 0;  // slot 2
    /// The item on which the style-loading command works.
    virtual UID GetLoadingTarget() const = 0;  // slot 4
};

/// Loads styles into the document of its item list. Its `IArgumentData` takes the source's
/// `IDefaultStyleReference`.
inline constexpr ClassID kLoadStylesCmdBoss{0xcafb};
