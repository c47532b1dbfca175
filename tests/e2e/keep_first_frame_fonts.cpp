// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded by fonts.sh: the program asks fontconfig for its whole
// configuration through this function once its first frame is out. Refusing
// it keeps the configuration that the first frame was drawn with, so that
// frame can be looked at.
extern "C" void *FcInitLoadConfigAndFonts()
{
    return nullptr;
}
