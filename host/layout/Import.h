/*
 * Keeps the arguments of the import and placement commands. `ImportData` is filled in one of two
 * ways, from a link in the document or from a URI, and a command reads just the fields of the way
 * it expects.
 */
#pragma once

#include "host/core/Data.h"
#include "sdk/layout/Import.h"

namespace minihost {

struct ImportData : Facet<IImportData> {
    using Facet::Facet;

    // Leaves `uri` untouched. The target's number becomes a UID without a check, so the command
    // has to test it.
    void SetSource(IDataBase* givenDatabase, UID givenSource, int32_t option1, uint32_t targetID,
                   int32_t option2, int32_t option3, int32_t option4) override
    {
        database = givenDatabase;
        source = givenSource;
        target = UID(targetID);
        options = {option1, option2, option3, option4};
    }

    void SetURI(IDataBase* givenDatabase, const URI& givenURI, int32_t option1, Bool16 flag, int32_t option2,
                int32_t option3, UID option4) override
    {
        database = givenDatabase;
        uri = givenURI;
        // The UID is kept as its number, to fit in the list.
        options = {option1, flag, option2, option3, static_cast<int32_t>(option4.Number())};
    }

    IDataBase* database = nullptr;
    UID source;
    UID target;
    URI uri;
    Options options;
};

struct PlacementData : Facet<IPlacementData> {
    using Facet::Facet;

    void Set(const UIDRef& givenParent, const K2Vector<PMPoint>* givenCorners, int32_t option) override
    {
        parent = givenParent;
        // Copies the corners; null gives an empty list.
        corners = givenCorners ? *givenCorners : K2Vector<PMPoint>();
        options = {option};
    }

    UIDRef parent;
    K2Vector<PMPoint> corners;
    Options options;
};

/// Defines the commands that import pictures and text.
void InstallImport(Host& host);

}  // namespace minihost
