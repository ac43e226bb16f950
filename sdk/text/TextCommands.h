#pragma once

#include "sdk/core/Commands.h"
#include "sdk/text/Attributes.h"
#include "sdk/text/TextModel.h"

#include <boost/shared_ptr.hpp>

inline constexpr PMIID IID_ITEXTMODELCOMMANDS{0x2fe};

/// Builds the commands that change a story, on whose boss it is. Each operation gives a new command, or
/// nil. A command may keep a share of its payload.
class ITextCommandFactory : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_ITEXTMODELCOMMANDS;

    using Text = boost::shared_ptr<WideString>;
    using Attributes = boost::shared_ptr<AttributeBossList>;

    /// A command that gives `text` to a range. The stand-in puts the text in the range's place.
    virtual ICommand* CreateRangeCommand(const RangeData& range, const Text& text,
                                         int32_t option) = 0;                                    // slot 3
    virtual ICommand* CreateInsertCommand(int32_t index, const Text& text, int32_t option) = 0;  // slot 4
    virtual ICommand* CreateDeleteCommand(int32_t start, int32_t length, int32_t option) = 0;    // slot 6
    virtual ICommand* CreateAttributesCommand(int32_t start, int32_t length, const Attributes& attributes,
                                              ClassID strand) = 0;  // slot 12
    virtual ICommand* CreateStyleCommand(int32_t start, int32_t length, UID style, ClassID strand,
                                         Bool16 option1, Bool16 option2, Bool16 option3) = 0;  // slot 13
};
