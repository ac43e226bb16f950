#pragma once

// Text attributes: small bosses that hold one value each.

#include "sdk/core/InterfacePtr.h"
#include "sdk/core/PMString.h"

/// The stand-in takes it for the font size.
inline constexpr ClassID kRealAttributeBoss{0x1b03};

class IRealAttribute : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1b06};

    virtual PMReal Get() const = 0;  // slot 1
};

/// The stand-in keeps it with the text, and draws nothing for it.
inline constexpr ClassID kFlagAttributeBoss{0x1b2a};

class IFlagAttribute : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1b10};

    virtual void Set(Bool16 flag) = 0;  // slot 1
};

/// The stand-in takes a weight, a slant and a width from its name, and ignores the other words.
inline constexpr ClassID kFontStyleAttributeBoss{0x1b02};

class IFontStyleAttribute : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1b0d};

    virtual void Set(const PMString& name, int32_t option) = 0;  // slot 2
};

/// The attributes of a style, or the defaults of a workspace.
class IAttributeSet : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x21b};

    /// The interface `iid` of the attribute of that class; nil when it is not set here.
    virtual IPMUnknown* QueryAttribute(ClassID attribute, PMIID iid) const = 0;  // slot 4
};

/// Attributes on their way into a command.
class AttributeBossList {
public:
    /// Keeps a reference to `attribute`. The plug-ins pass `kInvalidClass`, and the stand-in goes by the
    /// attribute's own class.
    void ApplyAttribute(const IPMUnknown* attribute, ClassID /*attributeClass*/)
    {
        attributes_.push_back(Share(attribute));
    }

    const K2Vector<InterfacePtr<const IPMUnknown>>& Attributes() const { return attributes_; }

private:
    K2Vector<InterfacePtr<const IPMUnknown>> attributes_;
};
