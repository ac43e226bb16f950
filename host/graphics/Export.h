/*
 * Holds the arguments of the PDF export commands between the calls that set them and the run that
 * reads them. Files are copied during the call, and a null pointer to one leaves a blank file.
 * Setters that take a whole set of options replace the list, while those that take a single value
 * add to it.
 */
#pragma once

#include "host/core/Data.h"
#include "sdk/graphics/Export.h"

namespace minihost {

struct ExportFileData : Facet<IExportFileData> {
    using Facet::Facet;

    void Set(const IDFile* given) override { file = given ? *given : IDFile(); }

    IDFile file;
};

struct ExportContentData : Facet<IExportContentData> {
    using Facet::Facet;

    void SetPages(const UIDList& given, int32_t option) override
    {
        pages = given;
        // Replaces the list, so a second call leaves one option and not two.
        options = {option};
    }

    void SetName(const PMString& given) override { name = given.Utf8(); }

    std::string name;  ///< Becomes the PDF's title.
    UIDList pages;
    Options options;
};

struct ExportOptionsData : Facet<IExportOptionsData> {
    using Facet::Facet;

    // Both setters fill one list in the order of the calls: `SetOption(3)` and then `SetValue(5)`
    // give {3, 5}.
    void SetOption(int32_t option) override { options.push_back(option); }
    void SetValue(int32_t option) override { options.push_back(option); }

    Options options;
};

struct FirstOutputData : Facet<IFirstOutputData> {
    using Facet::Facet;

    void SetFirstValue(int32_t option) override { options.push_back(option); }
    void SetSecondValue(int32_t option) override { options.push_back(option); }

    Options options;
};

struct SecondOutputData : Facet<ISecondOutputData> {
    using Facet::Facet;

    void Set(const IDFile* givenFile, IPMUnknown* givenObject, int32_t option1, int32_t option2) override
    {
        file = givenFile ? *givenFile : IDFile();
        // Keeps the object's UIDRef and not the pointer.
        object = GetUIDRef(givenObject);
        options = {option1, option2};
    }

    IDFile file;
    UIDRef object;
    Options options;
};

/// Defines the commands that write PDF files.
void InstallExport(Host& host);

}  // namespace minihost
