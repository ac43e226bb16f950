/*
 * On load, finds this library's own path from the address of kPlugInDeclarations.
 */
#include "sdk/plugin/PlugInSupport.h"

#include <dlfcn.h>

namespace {

__attribute__((constructor)) void OnAttach()
{
    Dl_info module{};
    if (dladdr(&kPlugInDeclarations, &module) != 0)
        RecordModuleFile(module.dli_fname);
}

}  // namespace
