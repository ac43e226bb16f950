#pragma once

#include "sdk/core/Commands.h"
#include "sdk/text/TextModel.h"

#include <boost/shared_ptr.hpp>

inline constexpr PMIID IID_ITEXTMODELCOMMANDS{0x2fe};

/// Builds the commands that change a story, on whose boss it is. Each operation gives a new command, or
/// nil. A command may keep a share of its payload. What the host makes of an `option` is not known to us.
class ITextCommandFactory : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_ITEXTMODELCOMMANDS;

    using Text = boost::shared_ptr<WideString>;

    /// A command that gives `text` to a range. The stand-in puts the text in the range's place.
    virtual ICommand* CreateRangeCommand(const RangeData& range, const Text& text,
                                         int32_t option) = 0;  // slot 3
};
