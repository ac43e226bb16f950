/*
 * Keeps the arguments of page and column commands in public fields for other host code to read.
 * Set checks nothing and overwrites its fields, so after two calls only the later values remain,
 * and the defaults stand until the first.
 */
#pragma once

#include "host/core/Data.h"
#include "sdk/layout/Pages.h"

namespace minihost {

struct PageSetupData : Facet<IPageSetupData> {
    using Facet::Facet;

    void Set(const UIDRef& givenDocument, const PMRect& givenPage, int32_t givenNumber) override
    {
        document = givenDocument;
        page = givenPage;
        number = givenNumber;
    }

    UIDRef document;
    PMRect page;
    int32_t number = 0;
};

struct ColumnPreferencesData : Facet<IColumnPreferencesData> {
    using Facet::Facet;

    void Set(const PMReal& given, int32_t first, int32_t second, int32_t option1, int32_t option2) override
    {
        value = given;
        // The position in the list is all that tells these four integers apart: Set(v, 1, 2, 3, 4)
        // leaves 1, 2, 3, 4, so a reader must count on this order.
        options = {first, second, option1, option2};
    }

    PMReal value = 0;
    Options options;
};

struct PageColumnsData : Facet<IPageColumnsData> {
    using Facet::Facet;

    void Set(const PMReal& value, int32_t number, int32_t option1, int32_t option2) override
    {
        gutter = value;
        count = number;
        options = {option1, option2};
    }

    PMReal gutter = 0;
    int32_t count = 0;
    Options options;
};

/// Kept for inspection: the stand-in adds pages at the end.
struct AddPagesData : Facet<IAddPagesData> {
    using Facet::Facet;

    void Set(UIDRef givenReference, int32_t givenNumber) override
    {
        reference = givenReference;
        number = givenNumber;
    }

    UIDRef reference;
    int32_t number = 0;
};

void InstallPages(Host& host);

}  // namespace minihost
