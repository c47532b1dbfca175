// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a UI Automation client (a Windows screen reader) reads of a program's
// window from another process, through UI Automation's flat API (Wine has
// no COM client): the window's element and the properties a screen reader
// asks for, as key=value lines. A property the system cannot serve prints as
// key=!HRESULT, so that the output says what was not checked. Only the
// window's own element: under Wine 8 a walk below it does not return.
// Usage: uia_root TITLE
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <objbase.h>
#include <oleauto.h>
#include <uiautomationclient.h>

#include <cstdio>
#include <string>

namespace {

// The client half of the flat API, which mingw-w64's headers leave out (its
// uiautomationcoreapi.h compiles only as C), as the system documents it,
// looked up at run time.
using HUIANODE = struct UiaNodeHandle *;
using NodeFromHandle = HRESULT(WINAPI *)(HWND, HUIANODE *);
using GetPropertyValue = HRESULT(WINAPI *)(HUIANODE, PROPERTYID, VARIANT *);
using NodeRelease = BOOL(WINAPI *)(HUIANODE);

template <typename Function>
Function Lookup(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name)));
}

std::string Utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();
    return result;
}

// A property's value as text; empty when the element does not have it.
std::string Text(GetPropertyValue getPropertyValue, HUIANODE node, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    const HRESULT result = getPropertyValue(node, property, &value);
    char buffer[32];
    std::string text;
    if (FAILED(result)) {
        std::snprintf(buffer, sizeof buffer, "!0x%08lx", static_cast<unsigned long>(result));
        return buffer;
    }
    switch (V_VT(&value)) {
    case VT_BSTR:
        text = Utf8(V_BSTR(&value));
        break;
    case VT_I4:
        text = std::to_string(V_I4(&value));
        break;
    case VT_BOOL:
        text = V_BOOL(&value) ? "true" : "false";
        break;
    case VT_R8:
        std::snprintf(buffer, sizeof buffer, "%g", V_R8(&value));
        text = buffer;
        break;
    default:
        break;
    }
    VariantClear(&value);
    return text;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia_root TITLE\n");
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    const auto nodeFromHandle = Lookup<NodeFromHandle>(library, "UiaNodeFromHandle");
    const auto getPropertyValue = Lookup<GetPropertyValue>(library, "UiaGetPropertyValue");
    const auto nodeRelease = Lookup<NodeRelease>(library, "UiaNodeRelease");
    if (!window || !nodeFromHandle || !getPropertyValue || !nodeRelease) {
        std::printf("found=0\n");
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HUIANODE root = nullptr;
    const HRESULT result = nodeFromHandle(window, &root);
    if (FAILED(result) || !root) {
        std::printf("element=!0x%08lx\n", static_cast<unsigned long>(result));
        return 1;
    }
    const struct {
        const char *key;
        PROPERTYID property;
    } properties[] = {
        {"controltype", UIA_ControlTypePropertyId},
        {"name", UIA_NamePropertyId},
        {"focusable", UIA_IsKeyboardFocusablePropertyId},
        {"focused", UIA_HasKeyboardFocusPropertyId},
        {"value", UIA_ValueValuePropertyId},
        {"bounds", UIA_BoundingRectanglePropertyId},
    };
    for (const auto &[key, property] : properties)
        std::printf("%s=%s\n", key, Text(getPropertyValue, root, property).c_str());
    nodeRelease(root);
    return 0;
}
