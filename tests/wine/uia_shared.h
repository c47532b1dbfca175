// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the UI Automation checkers share: the window they read, how they
// write an element, outside the program (uia_client) and inside it
// (uia_inside), one line each, ControlType "Name" and then what it says
// beside its name, and how they hold what COM hands them.

#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>

#include <cstdio>
#include <string>

// The window the checkers read, by its title.
constexpr wchar_t WindowTitle[] = L"Quorvale";

inline std::string Utf8(const wchar_t *text)
{
    const int size = text ? WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr) : 0;
    if (size <= 1)
        return {};
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();
    return result;
}

inline std::string ControlTypeName(long type)
{
    switch (type) {
    case UIA_WindowControlTypeId:
        return "Window";
    case UIA_SpinnerControlTypeId:
        return "Spinner";
    case UIA_TableControlTypeId:
        return "Table";
    case UIA_HeaderControlTypeId:
        return "Header";
    case UIA_DataItemControlTypeId:
        return "DataItem";
    case UIA_EditControlTypeId:
        return "Edit";
    case UIA_TextControlTypeId:
        return "Text";
    case UIA_ButtonControlTypeId:
        return "Button";
    default:
        return std::to_string(type);
    }
}

// A text the element says as " key="text"", nothing where it says none.
inline std::string Quoted(const char *key, const std::string &text)
{
    return text.empty() ? std::string() : std::string(" ") + key + "=\"" + text + '"';
}

// A string property's value as text; empty where the element has none.
inline std::string Text(const VARIANT &value)
{
    return V_VT(&value) == VT_BSTR ? Utf8(V_BSTR(&value)) : std::string();
}

// A COM object held, released when it goes.
template<typename Interface> class Held
{
public:
    Held() = default;
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    Interface **put() { return &m_pointer; }
    Interface *operator->() const { return m_pointer; }
    Interface *get() const { return m_pointer; }

private:
    Interface *m_pointer = nullptr;
};

// Lines written as they come, each kept even if the process is ended, and
// ended as on the side that reads them, with LF alone.
class Output
{
public:
    explicit Output(const wchar_t *path)
        : m_file(_wfopen(path, L"wb"))
    { }
    ~Output()
    {
        if (m_file)
            std::fclose(m_file);
    }
    explicit operator bool() const { return m_file != nullptr; }
    void line(const std::string &text)
    {
        std::fprintf(m_file, "%s\n", text.c_str());
        std::fflush(m_file);
    }

private:
    FILE *m_file;
};
