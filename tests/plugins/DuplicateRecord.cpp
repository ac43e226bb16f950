/*
 * Lists one implementation ID twice, and declares nothing that uses it.
 */
#include "Blank.h"

const ListedRecord kRecords[] = {RecordFor<Blank>(kBlankImpl), RecordFor<Blank>(kBlankImpl)};

constinit const Declarations kPlugInDeclarations{};
