/*
 * Holds the arguments of the spread commands from the caller's Set until the command's function
 * reads them. Nothing is checked on the way in: a page count that disagrees with the list of pages
 * is stored as it is, and the insert command refuses it when it runs.
 */
#pragma once

#include "host/core/Data.h"
#include "sdk/layout/Spreads.h"

namespace minihost {

struct InsertSpreadData : Facet<IInsertSpreadData> {
    using Facet::Facet;

    void Set(const UIDRef& givenTarget, int32_t givenPosition, int32_t option1, int32_t givenPageCount,
             const K2Vector<PMRect>& givenPages, int32_t option2, int32_t option3) override
    {
        target = givenTarget;
        position = givenPosition;
        pageCount = givenPageCount;
        pages = givenPages;
        // The three options are apart in the argument list but adjacent here, at 0, 1 and 2.
        options = {option1, option2, option3};
    }

    UIDRef target;
    int32_t position = 0;
    int32_t pageCount = 0;
    K2Vector<PMRect> pages;
    Options options;
};

struct InsertSpreadOption : Facet<IInsertSpreadOption> {
    using Facet::Facet;

    void Set(int32_t option) override { options = {option}; }

    Options options;
};

struct SpreadSettingData : Facet<ISpreadSettingData> {
    using Facet::Facet;

    void Set(int32_t first, int32_t second) override { options = {first, second}; }

    Options options;
};

struct SpreadRangeData : Facet<ISpreadRangeData> {
    using Facet::Facet;

    void Set(const UIDRef& givenFirst, const UIDRef& givenLast, int32_t option) override
    {
        first = givenFirst;
        // Either order of the two spreads is accepted and kept as given.
        last = givenLast;
        options = {option};
    }

    UIDRef first;
    UIDRef last;
    Options options;
};

/// Defines the views on spreads and layers, and the commands for spreads.
void InstallSpreads(Host& host);

}  // namespace minihost
