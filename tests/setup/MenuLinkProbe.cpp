// Makes a Start-menu shortcut as the installation does (a link file in a
// folder below the Programs folder, saved through the shell-link object),
// waits until the programs that the system starts for a new link have
// ended, and removes the link again. For host_untouched_test.sh.
// (The waits poll: the builder is a process of the system's, not ours.)
// Exit status 0 when the link was saved, 1 otherwise.
#include "ComApartment.h"
#include "ShellFolders.h"
#include "ShellLink.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>

namespace {

// Wine starts its menu builder for every link saved into the Start menu.
bool MenuBuilderRunning()
{
    HANDLE Snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (Snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32 Entry{};
    Entry.dwSize = sizeof Entry;
    bool Found = false;
    for (BOOL More = Process32First(Snapshot, &Entry); More && !Found; More = Process32Next(Snapshot, &Entry))
        Found = lstrcmpiA(Entry.szExeFile, "winemenubuilder.exe") == 0;
    CloseHandle(Snapshot);
    return Found;
}

std::string LinkFolder()
{
    std::string Programs = GetProgramsFolder(nullptr);
    return Programs.empty() ? std::string() : Programs + "\\Lexovant probe";
}

// The saving happens in a process of its own, which ends at once: the menu
// builder waits for the process that saved the link to end before it
// finishes.
int SaveLink(const std::string& Folder)
{
    TComApartment Com;
    CreateDirectoryA(Folder.c_str(), nullptr);
    char Self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, Self, MAX_PATH);
    TShellLink Link;
    Link.SetPath(Self);
    HRESULT Saved = Link.Save(Folder + "\\Probe.lnk");
    if (FAILED(Saved)) {
        std::fprintf(stderr, "the link could not be saved (0x%08lx)\n", static_cast<unsigned long>(Saved));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int Count, char** Arguments)
{
    std::string Folder = LinkFolder();
    if (Folder.empty()) {
        std::fprintf(stderr, "no Programs folder\n");
        return 1;
    }
    if (Count > 1 && std::string(Arguments[1]) == "save")
        return SaveLink(Folder);

    char Self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, Self, MAX_PATH);
    std::string CommandLine = "\"" + std::string(Self) + "\" save";
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Saver{};
    if (!CreateProcessA(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Saver)) {
        std::fprintf(stderr, "the saving process could not be started\n");
        return 1;
    }
    WaitForSingleObject(Saver.hProcess, INFINITE);
    DWORD Status = 1;
    GetExitCodeProcess(Saver.hProcess, &Status);
    CloseHandle(Saver.hThread);
    CloseHandle(Saver.hProcess);
    for (int Waited = 0; MenuBuilderRunning() && Waited < 60000; Waited += 100)
        Sleep(100);
    DeleteFileA((Folder + "\\Probe.lnk").c_str());
    RemoveDirectoryA(Folder.c_str());
    if (Status == 0)
        std::printf("link saved\n");
    return static_cast<int>(Status);
}
