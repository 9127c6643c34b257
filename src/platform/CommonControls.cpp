/*
 * Binds comctl32's functions by name once, on the first CommonControls call, and lets image-list
 * handles be released through that same table.
 */
#include "CommonControls.h"

#include "Handles.h"
#include "SystemDll.h"

namespace {

TCommonControls Load()
{
    const char* Name = "comctl32.dll";
    HMODULE Dll = LoadSystemDll(Name);
    TCommonControls Functions{};
    Bind(Dll, Name, "InitCommonControlsEx", Functions.InitCommonControlsEx);
    Bind(Dll, Name, "SetWindowSubclass", Functions.SetWindowSubclass);
    Bind(Dll, Name, "RemoveWindowSubclass", Functions.RemoveWindowSubclass);
    Bind(Dll, Name, "DefSubclassProc", Functions.DefSubclassProc);
    Bind(Dll, Name, "ImageList_Create", Functions.ImageList_Create);
    Bind(Dll, Name, "ImageList_AddMasked", Functions.ImageList_AddMasked);
    Bind(Dll, Name, "ImageList_Destroy", Functions.ImageList_Destroy);
    return Functions;
}

}  // namespace

// Image-list handles are freed through the bound ImageList_Destroy, so releasing one also loads
// comctl32 if nothing has loaded it yet.
void TImageListTraits::Release(HIMAGELIST List)
{
    CommonControls().ImageList_Destroy(List);
}

const TCommonControls& CommonControls()
{
    static const TCommonControls Functions = Load();
    return Functions;
}
