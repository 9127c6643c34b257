/*
 * Keeps an append-only log file behind a unique_ptr whose absence means no log. Each Line puts the
 * local time before the text and writes it at once, and Close releases the handle.
 */
#include "UninstallLog.h"

#include "FileHandle.h"
#include "Win32Error.h"

#include <windows.h>

#include <cstdio>

struct TUninstallLog::TFile {
    FileHandle Handle;
};

TUninstallLog::TUninstallLog(const std::string& Path)
{
    if (Path.empty())
        return;
    // Appended to: the original begins the log, its copy goes on with it.
    HANDLE Handle = CreateFileA(Path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Handle == INVALID_HANDLE_VALUE)
        ThrowLastError("Could not open the log " + Path, "CreateFileA");
    File = std::make_unique<TFile>(TFile{FileHandle(Handle)});
}

// The destructor is defined here, where TFile is complete, so that unique_ptr can destroy it.
TUninstallLog::~TUninstallLog() = default;

void TUninstallLog::Line(const std::string& Text)
{
    if (!File)
        return;
    SYSTEMTIME Now;
    GetLocalTime(&Now);
    char Stamp[32];
    // Year-month-day hour:minute:second and a space, 20 characters, go ahead of every line.
    std::snprintf(Stamp, sizeof Stamp, "%04u-%02u-%02u %02u:%02u:%02u ", Now.wYear, Now.wMonth, Now.wDay, Now.wHour,
                  Now.wMinute, Now.wSecond);
    const std::string Whole = Stamp + Text + "\r\n";
    DWORD Written = 0;
    // A write that fails drops only that line; the run goes on.
    WriteFile(File->Handle.Get(), Whole.data(), static_cast<DWORD>(Whole.size()), &Written, nullptr);
}

void TUninstallLog::Close()
{
    File.reset();
}
