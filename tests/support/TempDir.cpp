/*
 * Gives each test a fresh directory under the system temp folder, removed with all its contents
 * when the TempDir goes, and adds helpers that read or write a whole file through
 * NativeFileSystem.
 */
#include "TempDir.h"

#include "NativeFileSystem.h"
#include "Unit_Paths.h"

#include <atomic>
#include <chrono>
#include <memory>

TempDir::TempDir()
{
    // The counter keeps apart two directories made at the same clock reading.
    static std::atomic<int> Count{0};
    auto Now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path Made = std::filesystem::temp_directory_path() /
                                 ("lexovant-test-" + std::to_string(Now) + "-" + std::to_string(Count++));
    std::filesystem::create_directories(Made);
    Dir = Made.string();
}

TempDir::~TempDir()
{
    std::error_code Ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(Dir, Ignored);
}

std::string ReadWholeFile(const std::string& Path)
{
    NativeFileSystem Files;
    std::unique_ptr<FileReader> File;
    try {
        File = Files.OpenRead(Path);
    } catch (...) {
        return "<missing>";
    }
    return ReadRest(*File);
}

void WriteWholeFile(const std::string& Path, const std::string& Bytes)
{
    NativeFileSystem Files;
    // Makes the parents of Path, since Create needs them to exist.
    Files.MakeDirectories(Path);
    std::unique_ptr<FileWriter> File = Files.Create(Path);
    File->Write(Bytes.data(), Bytes.size());
    File->Close();
}
