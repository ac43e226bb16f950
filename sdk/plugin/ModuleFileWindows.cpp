/*
 * Records the library's own path when a process loads it.
 */
#include "sdk/plugin/PlugInSupport.h"

#include <windows.h>

#include <string>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        constexpr DWORD kLongestPath = 32768;
        std::wstring file(kLongestPath, L'\0');
        // Cuts the buffer to the length returned; a failure returns 0 and leaves it empty.
        file.resize(GetModuleFileNameW(module, file.data(), kLongestPath));
        RecordModuleFile(file);
    }
    return TRUE;
}
