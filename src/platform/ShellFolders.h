#pragma once
// Folders the shell knows by number.
#include <windows.h>

#include <string>

// The current user's Start-menu Programs folder, absolute, without a
// trailing backslash; empty when the shell gives none or a relative one. Owner is the window that any
// shell user interface would belong to.
std::string GetProgramsFolder(HWND Owner);

// True for an absolute directory that belongs to the system or to a user as
// a whole rather than to one program, so that no program's files may be
// taken from it by a list: a drive or share root; the Windows, system and
// program-files folders; the temporary folder; a user's profile, the
// shell's special folders in it and their common counterparts; under Wine
// the host's home and the prefix; and every folder above one of these. A
// folder below one of them (C:\Program Files\Lexovant) is not. Names are
// compared as Windows compares them: whatever their case, "." and ".."
// resolved, short names made long; a "\\?\" or "\\.\" path counts as such
// a folder, as it cannot be compared.
bool IsSharedSystemFolder(const std::string& Dir);
