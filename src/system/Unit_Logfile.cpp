/*
 * Writes Install.log with one CR LF line per write. The constructor puts the head, each Begin call
 * opens a section and makes WriteLine report file names to the observer, and Close ends the file
 * with an empty line. Once Close has run, any further write throws.
 */
#include "Unit_Logfile.h"

#include "Error.h"
#include "FileSystem.h"
#include "RunObserver.h"
#include "Unit_Paths.h"

TLogFile::TLogFile(FileSystem& Files, const std::string& InstallDir, const std::string& ProgFolder,
                   const std::string& HeaderText)
    : File(Files.Create(CombinePath(InstallDir, "Install.log"))), InstallDir(InstallDir), ProgFolder(ProgFolder)
{
    WriteLine(HeaderText);
    WriteLine("0");
    WriteLine("");
    WriteLine("{program folder}");
    WriteLine(ProgFolder);
}

TLogFile::~TLogFile()
{
    if (!File)
        return;
    // The empty line makes the last entry readable; if the disk refuses it
    // now, there is nobody left to tell.
    try {
        Close();
    } catch (...) {
    }
}

void TLogFile::BeginProgramFiles()
{
    Put("");
    Put("{program files}");
    Section = TSection::ProgramFiles;
}

void TLogFile::BeginProgramFolderFiles()
{
    Put("");
    Put("{program folder files}");
    Section = TSection::ProgramFolderFiles;
}

void TLogFile::WriteLine(const std::string& Text)
{
    Put(Text);
    if (Section == TSection::ProgramFiles)
        Report(Observer, "Writing " + CombinePath(InstallDir, Text));
    else if (Section == TSection::ProgramFolderFiles)
        Report(Observer, "Shortcut " + CombinePath(ProgFolder, Text));
}

void TLogFile::Put(const std::string& Text)
{
    if (!File)
        throw TError("Install.log is already closed");
    std::string Line = Text + "\r\n";
    File->Write(Line.data(), Line.size());
}

void TLogFile::WriteNumber(std::int32_t Value)
{
    Put(std::to_string(Value));
}

void TLogFile::Close()
{
    Put("");
    // The writer is moved out before closing, so even when Close throws, File is already empty and
    // the destructor does not try again.
    std::unique_ptr<FileWriter> Closing = std::move(File);
    Closing->Close();
}
