#pragma once

#include "sdk/core/Geometry.h"
#include "sdk/core/UIDRef.h"
#include "utilvane/UtilvaneIDs.h"

/// Changes spreads. Each operation runs one command, and leaves it to the host to judge the arguments.
/// Utilvane.h has the rules that all operations share.
class I_KYT_SpreadUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_SPREADUTILS;

    /// The host is given a rectangle for each page of a new spread, and this keeps that list small.
    static constexpr int32_t kMostPagesToInsert = 100'000;

    /// Inserts a spread of `pageCount` equal pages into `target`, at `position`: in the stand-in, a document
    /// and the index of the new spread. A count above `kMostPagesToInsert` gives 1 without a command.
    virtual ResultCode InsertSpread(const UIDRef& target, PMRect pageBounds, int32_t pageCount,
                                    int32_t position) = 0;

    /// Runs the host's spread-setting command with two values. In the stand-in it changes nothing.
    virtual ResultCode ApplySpreadSetting(int32_t first, int32_t second) = 0;

    /// Copies a spread to `destination`, an interface of a persistent object. A nil destination gives 1.
    virtual ResultCode DuplicateSpread(IPMUnknown* destination, const UIDRef& spread) = 0;

    /// Sets the host's flag on spreads.
    virtual ResultCode SetSpreadFlag(const UIDList& spreads, Bool16 flag) = 0;

    /// Moves spreads to where the host takes `value` to mean: in the stand-in, their new index.
    virtual ResultCode MoveSpreads(const UIDList& spreads, int32_t value) = 0;
};
