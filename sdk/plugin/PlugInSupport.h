#pragma once

// What is compiled into each plug-in, and what each plug-in supplies in return.

#include "sdk/plugin/Declarations.h"
#include "sdk/plugin/FactoryRecord.h"

#include <filesystem>

/// A link in the plug-in's list of factory records. Constructing one, as a static object, puts it at the
/// front, so the host receives the records in the reverse of the order in which they are defined.
class ListedRecord {
public:
    ListedRecord(const FactoryRecord& record) noexcept;
    ListedRecord(const ListedRecord&) = delete;
    ListedRecord& operator=(const ListedRecord&) = delete;

    static void RegisterAll(IFactoryRegistry& registry);

private:
    FactoryRecord record_;
    const ListedRecord* next_;
};

/// Defined by each plug-in.
extern const Declarations kPlugInDeclarations;

/// Called by the platform's entry routine when the library is attached to the process.
void RecordModuleFile(std::filesystem::path file);
