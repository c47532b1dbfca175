// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What only Windows can tell about the program: the frame style and state of
// its window, the version resource of its executable, and what it put on the
// clipboard (Wine hands text on to X with its line ends turned into LF).
// Prints key=value lines for the tests to read.
// Usage: win32_probe window TITLE     style, state and sizes of the top-level window TITLE
//        win32_probe version FILE     the version resource's strings
//        win32_probe clipboard        the clipboard's text, tabs and line ends escaped, and whether it holds a picture
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char *StateOf(HWND window)
{
    if (IsIconic(window))
        return "minimized";
    return IsZoomed(window) ? "maximized" : "normal";
}

int PrintWindow(const wchar_t *title)
{
    const HWND window = FindWindowW(nullptr, title);
    if (!window) {
        std::printf("found=0\n");
        return 1;
    }
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    RECT client{};
    GetClientRect(window, &client);
    std::printf("found=1\nstate=%s\nvisible=%d\n", StateOf(window), IsWindowVisible(window) ? 1 : 0);
    std::printf("thickframe=%d\nmaximizebox=%d\nminimizebox=%d\nsysmenu=%d\n", (style & WS_THICKFRAME) ? 1 : 0,
        (style & WS_MAXIMIZEBOX) ? 1 : 0, (style & WS_MINIMIZEBOX) ? 1 : 0, (style & WS_SYSMENU) ? 1 : 0);
    std::printf("client=%ldx%ld\n", client.right - client.left, client.bottom - client.top);
    return 0;
}

int PrintVersion(const wchar_t *file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0) {
        std::printf("versioninfo=0\n");
        return 1;
    }
    std::vector<char> data(size);
    GetFileVersionInfoW(file, 0, size, data.data());
    std::printf("versioninfo=1\n");
    for (const wchar_t *name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription",
                                L"CompanyName", L"LegalCopyright", L"OriginalFilename"}) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        wchar_t *value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void **>(&value), &length) && length > 0)
            std::printf("%ls=%ls\n", name, value);
    }
    return 0;
}

int PrintClipboard()
{
    if (!OpenClipboard(nullptr))
        return 1;
    std::wstring escaped;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        for (const wchar_t *c = static_cast<const wchar_t *>(GlobalLock(data)); *c; ++c)
            escaped += *c == L'\t' ? L"\\t" : *c == L'\r' ? L"\\r" : *c == L'\n' ? L"\\n" : std::wstring(1, *c);
        GlobalUnlock(data);
    }
    std::printf("text=%ls\npicture=%d\n", escaped.c_str(), IsClipboardFormatAvailable(CF_DIB) ? 1 : 0);
    CloseClipboard();
    return 0;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc == 3 && std::wstring(argv[1]) == L"window")
        return PrintWindow(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"version")
        return PrintVersion(argv[2]);
    if (argc == 2 && std::wstring(argv[1]) == L"clipboard")
        return PrintClipboard();
    std::fprintf(stderr, "usage: win32_probe window TITLE | win32_probe version FILE | win32_probe clipboard\n");
    return 2;
}
