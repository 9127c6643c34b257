// The Windows side of the loader: packs lie beside the installer's program.
#include "Unit_LanguagePack.h"

#include "NativeFileSystem.h"
#include "ProgramFile.h"
#include "Unit_Paths.h"

bool TLanguagePack::Load(const std::string& Name)
{
    NativeFileSystem Files;
    return LoadFile(Files, CombinePath(ProgramDirectory(), Name + ".lng"));
}
