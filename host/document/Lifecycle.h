#pragma once

#include "host/core/Data.h"
#include "host/document/Document.h"
#include "sdk/document/DocumentLifecycle.h"

namespace minihost {

inline constexpr ClassID kNewDocumentCmdBoss{StandInID(0x210)};

struct NewDocumentData : Facet<INewDocumentData> {
    using Facet::Facet;

    void SetOption(int32_t option) override { options.push_back(option); }

    void SetMargins(PMReal left, PMReal top, PMReal right, PMReal bottom) override
    {
        preferences.page.margins = {left, top, right, bottom};
    }

    void SetColumns(int32_t count, PMReal gutter, Bool16 flag) override
    {
        preferences.page.columns = {count, gutter};
        columnFlag = flag;
    }

    void SetPageRect(const PMRect& page) override { preferences.pageRect = page; }
    void SetOrientation(Bool16 given) override { orientation = given; }
    void SetPageCount(int32_t count) override { pageCount = count; }
    void SetPagesPerSpread(int32_t count) override { preferences.pagesPerSpread = count; }
    void SetExtraValue(int32_t value) override { extraValue = value; }

    Preferences preferences;
    int32_t pageCount = 0;

    // Kept for inspection.
    Options options;  ///< Those of the command's creation, from the UI flags on, and then the data's own.
    Bool16 orientation = 0;
    std::optional<Bool16> columnFlag;
    std::optional<int32_t> extraValue;
};

/// Defines what creates, opens, saves and closes documents.
void InstallLifecycle(Host& host);

}  // namespace minihost
