#pragma once

#include "host/core/Data.h"
#include "sdk/text/TextCommands.h"

namespace minihost {

inline constexpr ClassID kReplaceTextCmdBoss{StandInID(0x401)};
inline constexpr ClassID kInsertTextCmdBoss{StandInID(0x402)};
inline constexpr ClassID kDeleteTextCmdBoss{StandInID(0x403)};
inline constexpr ClassID kApplyAttributesCmdBoss{StandInID(0x404)};
inline constexpr ClassID kApplyStyleCmdBoss{StandInID(0x405)};
inline constexpr ClassID kTransferTextCmdBoss{StandInID(0x406)};

/// What a text command was built with. Each kind of command uses some of it.
struct TextEdit {
    UIDRef story;
    int32_t start = 0;
    int32_t length = 0;
    ITextCommandFactory::Text text;
    ITextCommandFactory::Attributes attributes;
    UID style;
    ClassID strand;
    UIDRef source;
    Options options;
};

struct TextEditData : Facet<IPMUnknown> {
    static constexpr PMIID kIID{StandInID(0x405)};

    using Facet::Facet;

    TextEdit edit;
};

/// Defines the views on stories and their strands, the text commands and the text utility.
void InstallStories(Host& host);

}  // namespace minihost
