// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads a library into the process of the window titled Quorvale, if it is
// not there yet, and runs one of the library's functions there on a thread of
// its own with the given text, waiting for it: the program itself has no
// hook for a test. Exits with the function's own exit code.
// Usage: uia_inject LIBRARY FUNCTION TEXT
#include "uia_shared.h"

#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Where a module is loaded in the process, found by its file's name.
BYTE *LoadedAt(DWORD process, const wchar_t *name)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE)
        return nullptr;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    BYTE *found = nullptr;
    for (BOOL more = Module32FirstW(snapshot, &module); more && !found; more = Module32NextW(snapshot, &module)) {
        if (_wcsicmp(module.szModule, name) == 0)
            found = module.modBaseAddr;
    }
    CloseHandle(snapshot);
    return found;
}

// Runs the function at the address in the process with a copy of the text; its exit code, or -1.
DWORD RunThere(HANDLE process, const void *function, const std::wstring &text)
{
    const SIZE_T size = (text.size() + 1) * sizeof(wchar_t);
    void *copy = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    DWORD result = static_cast<DWORD>(-1);
    if (!copy || !WriteProcessMemory(process, copy, text.c_str(), size, nullptr))
        return result;
    const HANDLE thread = CreateRemoteThread(
        process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(const_cast<void *>(function)), copy, 0, nullptr);
    if (thread) {
        WaitForSingleObject(thread, INFINITE);
        GetExitCodeThread(thread, &result);
        CloseHandle(thread);
    }
    VirtualFreeEx(process, copy, 0, MEM_RELEASE);
    return result;
}

// The address in the process of what lies at the given address here, in the module of that name.
const void *There(DWORD process, const wchar_t *module, const void *here, HMODULE hereModule)
{
    BYTE *base = LoadedAt(process, module);
    return base ? base + (static_cast<const BYTE *>(here) - reinterpret_cast<BYTE *>(hereModule)) : nullptr;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: uia_inject LIBRARY FUNCTION TEXT\n");
        return 2;
    }
    const std::wstring library = argv[1];
    const std::wstring name = library.substr(library.find_last_of(L"\\/") + 1);
    DWORD id = 0;
    if (const HWND window = FindWindowW(nullptr, WindowTitle))
        GetWindowThreadProcessId(window, &id);
    const HANDLE process = id ? OpenProcess(PROCESS_ALL_ACCESS, FALSE, id) : nullptr;
    if (!process) {
        std::fprintf(stderr, "uia_inject: no process with a window titled Quorvale\n");
        return 1;
    }
    const HMODULE system = GetModuleHandleW(L"kernel32.dll");
    const void *load = reinterpret_cast<void *>(GetProcAddress(system, "LoadLibraryW"));
    if (!LoadedAt(id, name.c_str()))
        RunThere(process, There(id, L"kernel32.dll", load, system), library);
    // Here only to find the function: nothing of it runs, nothing it needs is loaded.
    const HMODULE here = LoadLibraryExW(library.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    char function[64] = {};
    std::snprintf(function, sizeof function, "%ls", argv[2]);
    const void *found = here ? reinterpret_cast<void *>(GetProcAddress(here, function)) : nullptr;
    const void *there = found ? There(id, name.c_str(), found, here) : nullptr;
    if (!there) {
        std::fprintf(stderr, "uia_inject: %ls is not in Quorvale's process, or has no %s\n", name.c_str(), function);
        return 1;
    }
    return static_cast<int>(RunThere(process, there, argv[3]));
}
