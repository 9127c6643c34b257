/*
 * Upper-cases the copy of Text in place and returns it.
 */
#include "UpperCase.h"

#include <windows.h>

std::string UpperCase(std::string Text)
{
    CharUpperBuffA(Text.data(), static_cast<DWORD>(Text.size()));
    return Text;
}
