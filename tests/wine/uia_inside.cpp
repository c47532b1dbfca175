// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads Quorvale's own UI Automation provider from inside its process, as
// Windows' UI Automation does for a screen reader: what Wine 10 serves no
// client from another process (values, ranges, the table's grid, invoking,
// notifications). Loaded into the running program by uia_inject, which calls
// one of the functions below on a thread of its own:
//   WriteTree(PATH)            writes every element below the window, one
//                              line each, indented by its depth: control
//                              type, name, help text, its patterns' values
//                              and whether it holds the keyboard;
//   RecordNotifications(PATH)  from then on writes each notification the
//                              program raises, with the element it names.
// Qt's Windows platform plugin looks up UI Automation's functions by name
// the first time it needs each; loaded before anything asks the program for
// UI Automation, this library answers those look-ups for the two functions
// that hand it Qt's providers, then passes every call on.
#include "uia_shared.h"

#include <uiautomationcore.h>
#include <uiautomationcoreapi.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using ReturnProvider = LRESULT(WINAPI *)(HWND, WPARAM, LPARAM, IRawElementProviderSimple *);
using RaiseNotification = HRESULT(WINAPI *)(
    IRawElementProviderSimple *, NotificationKind, NotificationProcessing, BSTR, BSTR);
using LookUp = FARPROC(WINAPI *)(HMODULE, LPCSTR);

// Marks the window message that asks for the tree, among those UI Automation sends.
constexpr WPARAM TreeRequest = 0x51554f52;

LookUp g_lookUp = nullptr;
ReturnProvider g_returnProvider = nullptr;
RaiseNotification g_raiseNotification = nullptr;
const wchar_t *g_treePath = nullptr;
bool g_treeWritten = false;
std::unique_ptr<Output> g_notifications;

std::string Text(IRawElementProviderSimple *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    element->GetPropertyValue(property, &value);
    const std::string text = Text(value);
    VariantClear(&value);
    return text;
}

bool IsTrue(IRawElementProviderSimple *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    element->GetPropertyValue(property, &value);
    return V_VT(&value) == VT_BOOL && V_BOOL(&value);
}

std::string Named(IRawElementProviderSimple *element)
{
    VARIANT type;
    VariantInit(&type);
    element->GetPropertyValue(UIA_ControlTypePropertyId, &type);
    // Qt gives a top-level window's as an int, every other as a long.
    VariantChangeType(&type, &type, 0, VT_I4);
    return ControlTypeName(V_VT(&type) == VT_I4 ? V_I4(&type) : 0) + " \"" + Text(element, UIA_NamePropertyId) + '"';
}

template<typename Pattern> bool Get(IRawElementProviderSimple *element, PATTERNID id, Held<Pattern> &pattern)
{
    Held<IUnknown> provider;
    if (FAILED(element->GetPatternProvider(id, provider.put())) || !provider.get())
        return false;
    return SUCCEEDED(provider->QueryInterface(__uuidof(Pattern), reinterpret_cast<void **>(pattern.put())));
}

// The names of the elements a pattern lists, joined by commas.
std::string Names(SAFEARRAY *elements)
{
    std::string names;
    LONG first = 0;
    LONG last = -1;
    if (elements) {
        SafeArrayGetLBound(elements, 1, &first);
        SafeArrayGetUBound(elements, 1, &last);
    }
    for (LONG index = first; index <= last; ++index) {
        Held<IUnknown> item;
        Held<IRawElementProviderSimple> element;
        SafeArrayGetElement(elements, &index, item.put());
        if (item.get()
            && SUCCEEDED(
                item->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void **>(element.put()))))
            names += (names.empty() ? "" : ",") + Text(element.get(), UIA_NamePropertyId);
    }
    if (elements)
        SafeArrayDestroy(elements);
    return names;
}

// " key=names" of the elements the pattern lists.
template<typename Pattern>
std::string Listed(const char *key, Pattern *pattern, HRESULT (STDMETHODCALLTYPE Pattern::*list)(SAFEARRAY **))
{
    SAFEARRAY *elements = nullptr;
    (pattern->*list)(&elements);
    return std::string(" ") + key + '=' + Names(elements);
}

bool SameElement(IUnknown *one, IUnknown *other)
{
    Held<IUnknown> first;
    Held<IUnknown> second;
    return one && other && SUCCEEDED(one->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void **>(first.put())))
           && SUCCEEDED(other->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void **>(second.put())))
           && first.get() == second.get();
}

std::string Value(IRawElementProviderSimple *element)
{
    Held<IValueProvider> value;
    if (!Get(element, UIA_ValuePatternId, value))
        return {};
    BSTR text = nullptr;
    BOOL readOnly = FALSE;
    value->get_Value(&text);
    value->get_IsReadOnly(&readOnly);
    const std::string said = " value=\"" + Utf8(text) + (readOnly ? "\" read-only" : "\" writable");
    SysFreeString(text);
    return said;
}

std::string Range(IRawElementProviderSimple *element)
{
    Held<IRangeValueProvider> range;
    if (!Get(element, UIA_RangeValuePatternId, range))
        return {};
    double value = 0, minimum = 0, maximum = 0, step = 0;
    range->get_Value(&value);
    range->get_Minimum(&minimum);
    range->get_Maximum(&maximum);
    range->get_SmallChange(&step);
    char said[96];
    std::snprintf(said, sizeof said, " range=%g in %g..%g by %g", value, minimum, maximum, step);
    return said;
}

std::string Grid(IRawElementProviderSimple *element)
{
    Held<IGridProvider> grid;
    Held<ITableProvider> table;
    std::string said;
    int rows = 0, columns = 0;
    if (Get(element, UIA_GridPatternId, grid) && SUCCEEDED(grid->get_RowCount(&rows))
        && SUCCEEDED(grid->get_ColumnCount(&columns)))
        said += " grid=" + std::to_string(rows) + 'x' + std::to_string(columns);
    if (Get(element, UIA_TablePatternId, table)) {
        said += Listed("row-headers", table.get(), &ITableProvider::GetRowHeaders)
                + Listed("column-headers", table.get(), &ITableProvider::GetColumnHeaders);
    }
    return said;
}

// Its place in the grid, where the grid's own item at that place is this element.
std::string Place(IRawElementProviderSimple *element)
{
    Held<IGridItemProvider> item;
    Held<ITableItemProvider> tableItem;
    std::string said;
    int row = -1, column = -1;
    if (Get(element, UIA_GridItemPatternId, item) && SUCCEEDED(item->get_Row(&row))
        && SUCCEEDED(item->get_Column(&column))) {
        Held<IRawElementProviderSimple> grid;
        Held<IGridProvider> gridPattern;
        Held<IRawElementProviderSimple> there;
        item->get_ContainingGrid(grid.put());
        const bool found = grid.get() && Get(grid.get(), UIA_GridPatternId, gridPattern)
                           && SUCCEEDED(gridPattern->GetItem(row, column, there.put()))
                           && SameElement(there.get(), element);
        said += " at=" + std::to_string(row) + ',' + std::to_string(column) + (found ? "" : "(the grid has another)");
    }
    if (Get(element, UIA_TableItemPatternId, tableItem)) {
        said += Listed("row-header", tableItem.get(), &ITableItemProvider::GetRowHeaderItems)
                + Listed("column-header", tableItem.get(), &ITableItemProvider::GetColumnHeaderItems);
    }
    return said;
}

std::string Described(IRawElementProviderSimple *element)
{
    Held<IInvokeProvider> invoke;
    std::string line = Named(element) + Quoted("help", Text(element, UIA_HelpTextPropertyId));
    line += Value(element) + Range(element) + Grid(element) + Place(element);
    if (Get(element, UIA_InvokePatternId, invoke))
        line += " invoke";
    if (IsTrue(element, UIA_HasKeyboardFocusPropertyId))
        line += " focused";
    return line;
}

void WriteElement(IRawElementProviderSimple *element, int depth, Output &output)
{
    output.line(std::string(2 * depth, ' ') + Described(element));
    Held<IRawElementProviderFragment> fragment;
    if (FAILED(
            element->QueryInterface(__uuidof(IRawElementProviderFragment), reinterpret_cast<void **>(fragment.put()))))
        return;
    IRawElementProviderFragment *child = nullptr;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        Held<IRawElementProviderSimple> simple;
        if (SUCCEEDED(
                child->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void **>(simple.put()))))
            WriteElement(simple.get(), depth + 1, output);
        IRawElementProviderFragment *next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

// On the program's GUI thread, in its answer to the window message.
LRESULT WINAPI ReturnProviderSeen(HWND window, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple *provider)
{
    if (wParam != TreeRequest || !g_treePath)
        return g_returnProvider(window, wParam, lParam, provider);
    Output output(g_treePath);
    if (output && provider) {
        WriteElement(provider, 0, output);
        g_treeWritten = true;
    }
    return 0;
}

HRESULT WINAPI RaiseNotificationSeen(IRawElementProviderSimple *provider, NotificationKind kind,
    NotificationProcessing processing, BSTR text, BSTR activity)
{
    if (g_notifications && provider) {
        // Qt's polite announcements are for every one to be read in turn, its assertive ones first.
        const char *how = processing == NotificationProcessing_All            ? "in turn"
                          : processing == NotificationProcessing_ImportantAll ? "first"
                                                                              : "otherwise";
        std::string line = Named(provider) + " says \"" + Utf8(text) + "\" " + how;
        if (kind != NotificationKind_Other)
            line += ", of kind " + std::to_string(kind);
        g_notifications->line(line);
    }
    return g_raiseNotification(provider, kind, processing, text, activity);
}

FARPROC WINAPI LookUpSeen(HMODULE library, LPCSTR name)
{
    const FARPROC found = g_lookUp(library, name);
    // A name, not an ordinal.
    if (!found || reinterpret_cast<ULONG_PTR>(name) >> 16 == 0)
        return found;
    if (std::strcmp(name, "UiaReturnRawElementProvider") == 0) {
        g_returnProvider = reinterpret_cast<ReturnProvider>(reinterpret_cast<void *>(found));
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(&ReturnProviderSeen));
    }
    if (std::strcmp(name, "UiaRaiseNotificationEvent") == 0) {
        g_raiseNotification = reinterpret_cast<RaiseNotification>(reinterpret_cast<void *>(found));
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(&RaiseNotificationSeen));
    }
    return found;
}

// Has the module's calls to a function it imports come here instead.
void *Redirect(HMODULE module, const char *library, const char *function, void *replacement)
{
    auto *base = reinterpret_cast<BYTE *>(module);
    const auto *headers =
        reinterpret_cast<IMAGE_NT_HEADERS *>(base + reinterpret_cast<IMAGE_DOS_HEADER *>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto *entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress); entry->Name;
         ++entry) {
        if (_stricmp(reinterpret_cast<char *>(base + entry->Name), library) != 0)
            continue;
        auto *names = reinterpret_cast<IMAGE_THUNK_DATA *>(base + entry->OriginalFirstThunk);
        auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)
                || std::strcmp(reinterpret_cast<IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData)->Name, function)
                       != 0)
                continue;
            DWORD protection = 0;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection);
            void *original = reinterpret_cast<void *>(slots->u1.Function);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
            return original;
        }
    }
    return nullptr;
}

BOOL CALLBACK FindQuorvale(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[16] = {};
    GetWindowTextW(window, title, 16);
    if (process != GetCurrentProcessId() || std::wcscmp(title, WindowTitle) != 0)
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

} // namespace

extern "C" __declspec(dllexport) DWORD WINAPI WriteTree(void *path)
{
    HWND window = nullptr;
    EnumWindows(FindQuorvale, reinterpret_cast<LPARAM>(&window));
    if (!window)
        return 2;
    g_treePath = static_cast<const wchar_t *>(path);
    g_treeWritten = false;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, TreeRequest, UiaRootObjectId, SMTO_BLOCK, 60'000, &answer);
    g_treePath = nullptr;
    // Not written: Qt had looked up UI Automation's functions before this library came in.
    return g_treeWritten ? 0 : 1;
}

extern "C" __declspec(dllexport) DWORD WINAPI RecordNotifications(void *path)
{
    g_notifications = std::make_unique<Output>(static_cast<const wchar_t *>(path));
    return *g_notifications ? 0 : 1;
}

BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void *)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    DisableThreadLibraryCalls(library);
    if (HMODULE platform = GetModuleHandleW(L"qwindows.dll"))
        g_lookUp = reinterpret_cast<LookUp>(
            Redirect(platform, "kernel32.dll", "GetProcAddress", reinterpret_cast<void *>(&LookUpSeen)));
    return g_lookUp != nullptr;
}
