#pragma once
// The one font of every form and its controls: "MS Sans Serif" 8 point, 11
// pixels high at 96 DPI. The pack checker measures texts with it too.
#include "Dpi.h"

#include <windows.h>

inline HFONT CreateFormFont(const TScale& Scale)
{
    return CreateFontA(-Scale(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
}
