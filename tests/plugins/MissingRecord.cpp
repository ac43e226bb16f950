#include "Blank.h"
#include "sdk/core/Session.h"

const ListedRecord kRecords[] = {RecordFor<Blank>(kBlankImpl)};

// The first addition is sound, and must not outlast the refusal of the second.
constexpr BossDeclaration kAdditions[] = {
    {kHostUtilitiesBoss, {{kBlankIID, kBlankImpl}}},
    {kHostUtilitiesBoss, {{PMIID{0xbad02}, ImplementationID{0xbad02}}}},
};

constinit const Declarations kPlugInDeclarations{.bossAdditions = kAdditions};
