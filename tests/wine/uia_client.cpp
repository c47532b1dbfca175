// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a Windows screen reader reads of Quorvale through UI Automation, from
// another process as a screen reader does, with the COM client:
//   tree OUTPUT   every element below the window, one line each, indented by
//                 its depth: control type, name, help text, full description,
//                 whether its value is read-only, whether it holds the
//                 keyboard, and its rectangle in the window;
//   focus OUTPUT  each focus change as it comes, until the window closes:
//                 control type, name and rectangle of the element; first a
//                 line "listening" once the handler is in place.
// Under Wine 10 the client side serves no pattern, so values, ranges and the
// table's grid are read from inside the program (uia_inside).
#include "uia_shared.h"

#include <objbase.h>

#include <string>

namespace {

class Property
{
public:
    Property(IUIAutomationElement *element, PROPERTYID id)
    {
        VariantInit(&m_value);
        element->GetCurrentPropertyValueEx(id, TRUE, &m_value);
    }
    Property(const Property &) = delete;
    Property &operator=(const Property &) = delete;
    ~Property() { VariantClear(&m_value); }
    std::string text() const { return Text(m_value); }
    bool isTrue() const { return V_VT(&m_value) == VT_BOOL && V_BOOL(&m_value); }
    bool isBool() const { return V_VT(&m_value) == VT_BOOL; }

private:
    VARIANT m_value;
};

// A rectangle as " @x,y,width,height", measured from the given origin.
std::string Placed(const RECT &box, const POINT &origin)
{
    char text[64];
    std::snprintf(text, sizeof text, " @%ld,%ld,%ld,%ld", box.left - origin.x, box.top - origin.y, box.right - box.left,
        box.bottom - box.top);
    return text;
}

POINT Origin(IUIAutomationElement *element)
{
    RECT box{};
    element->get_CurrentBoundingRectangle(&box);
    return {box.left, box.top};
}

std::string Named(IUIAutomationElement *element, const POINT &origin)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    RECT box{};
    element->get_CurrentBoundingRectangle(&box);
    const std::string line = ControlTypeName(type) + " \"" + Utf8(name) + '"';
    SysFreeString(name);
    return line + Placed(box, origin);
}

std::string Described(IUIAutomationElement *element, const POINT &origin)
{
    std::string line = Named(element, origin);
    std::string said = Quoted("help", Property(element, UIA_HelpTextPropertyId).text())
                       + Quoted("description", Property(element, UIA_FullDescriptionPropertyId).text());
    const Property readOnly(element, UIA_ValueIsReadOnlyPropertyId);
    if (readOnly.isBool())
        said += readOnly.isTrue() ? " value=read-only" : " value=writable";
    if (Property(element, UIA_HasKeyboardFocusPropertyId).isTrue())
        said += " focused";
    // The rectangle last, where the checks of the words can leave it.
    return line.insert(line.find(" @"), said);
}

void WriteTree(
    IUIAutomationTreeWalker *walker, IUIAutomationElement *element, int depth, const POINT &origin, Output &output)
{
    output.line(std::string(2 * depth, ' ') + Described(element, origin));
    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        WriteTree(walker, child, depth + 1, origin, output);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

class FocusWriter : public IUIAutomationFocusChangedEventHandler
{
public:
    FocusWriter(Output &output, const POINT &origin)
        : m_output(output)
        , m_origin(origin)
    { }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid != __uuidof(IUnknown) && iid != __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    // Lives on the stack for as long as it is registered.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        m_output.line(Named(sender, m_origin));
        return S_OK;
    }

private:
    Output &m_output;
    const POINT m_origin;
};

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring mode = argc == 3 ? argv[1] : L"";
    if (mode != L"tree" && mode != L"focus") {
        std::fprintf(stderr, "usage: uia_client tree|focus OUTPUT\n");
        return 2;
    }
    Output output(argv[2]);
    const HWND window = FindWindowW(nullptr, WindowTitle);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    Held<IUIAutomation> automation;
    Held<IUIAutomationElement> root;
    if (!output || !window
        || FAILED(CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IUIAutomation),
            reinterpret_cast<void **>(automation.put())))
        || FAILED(automation->ElementFromHandle(window, root.put()))) {
        std::fprintf(stderr, "uia_client: no UI Automation element for the window titled Quorvale\n");
        return 1;
    }
    const POINT origin = Origin(root.get());
    if (mode == L"tree") {
        Held<IUIAutomationCondition> all;
        Held<IUIAutomationTreeWalker> walker;
        automation->get_RawViewCondition(all.put());
        automation->CreateTreeWalker(all.get(), walker.put());
        WriteTree(walker.get(), root.get(), 0, origin, output);
        return 0;
    }
    FocusWriter writer(output, origin);
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, &writer))) {
        std::fprintf(stderr, "uia_client: focus changes cannot be followed\n");
        return 1;
    }
    output.line("listening");
    while (IsWindow(window))
        Sleep(100);
    automation->RemoveAllEventHandlers();
    return 0;
}
