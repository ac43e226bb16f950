#pragma once

#include "sdk/core/IDFile.h"
#include "sdk/core/UIDRef.h"

/// The stand-in writes the pages of its item list as a PDF. Data: the three interfaces below.
inline constexpr ClassID kExportDocumentCmdBoss{0x2505};

class IExportFileData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xe03};

    virtual void Set(const IDFile* file) = 0;  // slot 1
};

class IExportContentData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16318};

    virtual void SetPages(const UIDList& pages, int32_t option) = 0;  // slot 8
    virtual void SetName(const PMString& name) = 0;                   // slot 25
};

class IExportOptionsData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2507};

    virtual void SetOption(int32_t option) = 0;  // slot 1
    virtual void SetValue(int32_t option) = 0;   // slot 2
};

/// The stand-in does nothing for it.
inline constexpr ClassID kFirstOutputCmdBoss{0xa10};

class IFirstOutputData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xa0b};

    virtual void SetFirstValue(int32_t option) = 0;   // slot 12
    virtual void SetSecondValue(int32_t option) = 0;  // slot 15
};

/// The stand-in writes all pages of the object's document as a PDF.
inline constexpr ClassID kSecondOutputCmdBoss{0xa0f};

class ISecondOutputData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xa08};

    virtual void Set(const IDFile* file, IPMUnknown* object, int32_t option1, int32_t option2) = 0;  // slot 1
};
