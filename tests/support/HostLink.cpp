#include "HostLink.h"

#include "Driver.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The host's name of a path, through Wine's own export; empty elsewhere.
std::string UnixPath(const std::string& Path)
{
    using TToUnix = char*(CDECL*)(const WCHAR*);
    auto ToUnix = reinterpret_cast<TToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    if (!ToUnix)
        return {};
    std::wstring Wide(Path.begin(), Path.end());
    char* Unix = ToUnix(Wide.c_str());
    std::string Result = Unix ? Unix : "";
    HeapFree(GetProcessHeap(), 0, Unix);
    return Result;
}

// Starts a host program: Wine starts Unix programs too, though it cannot
// wait for them, so the caller waits for what the program makes.
void StartOnHost(const std::string& CommandLine)
{
    STARTUPINFOA Start{};
    Start.cb = sizeof Start;
    PROCESS_INFORMATION Process{};
    std::string Line = CommandLine;
    ASSERT_TRUE(CreateProcessA(nullptr, Line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Start, &Process))
        << CommandLine;
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
}

bool Exists(const std::string& Path)
{
    return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void MakeHostLink(const std::string& Link, const std::string& Target)
{
    const bool Absolute = Target.size() > 2 && Target[1] == ':';
    const std::string HostTarget = Absolute ? UnixPath(Target) : Target;
    const std::string HostLink = UnixPath(Link);
    ASSERT_FALSE(HostLink.empty() || HostTarget.empty()) << "not under Wine";
    StartOnHost("Z:\\bin\\ln -s \"" + HostTarget + "\" \"" + HostLink + "\"");
    ASSERT_TRUE(Driver::WaitUntil([&] { return Exists(Link); }, 30000)) << "the link " << Link << " to " << Target;
}
