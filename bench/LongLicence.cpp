// The long-text benchmark (not a test): how long Setup.exe takes to put a
// pack with a licence of SIZE bytes (one paragraph) on its windows, against
// a yardstick in the same run.
//
//   longlicence SETUP_EXE ENGLISH_LNG [SIZE]     (SIZE 1048576 by default)
//
// Setup.exe is started beside the ordinary English pack, then beside the
// same pack with the long licence; each time is from the start to the
// welcome page. Their difference is what the licence costs. The yardstick
// is the same text set on a plain multi-line edit that does not wrap.
#include "ControlIds.h"
#include "Driver.h"
#include "PackTexts.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

std::string LongParagraph(std::size_t Size)
{
    static const char* const Words[] = {"the ", "licensee ", "may ", "install ", "this ", "software ", "on ",
                                        "one ", "computer ", "only; "};
    std::string Text = "FIRSTWORD ";
    for (std::size_t I = 0; Text.size() + std::strlen(Words[I % 10]) + 8 <= Size; ++I)
        Text += Words[I % 10];
    return Text + "LASTWORD";
}

// Milliseconds from Setup.exe's start to its welcome page, with Pack as
// its only language pack; negative when the page did not come.
double TimeToWelcome(const std::string& SetupExe, const std::string& Pack)
{
    char Temp[MAX_PATH];
    GetTempPathA(MAX_PATH, Temp);
    std::string Dir = std::string(Temp) + "longlicence-" + std::to_string(GetCurrentProcessId());
    std::filesystem::create_directories(Dir);
    CopyFileA(SetupExe.c_str(), (Dir + "\\Setup.exe").c_str(), FALSE);
    std::ofstream(Dir + "\\English.lng", std::ios::binary) << Pack;
    double Result = -1;
    {
        Clock::time_point Start = Clock::now();
        Driver::TProgram Setup(Dir + "\\Setup.exe");
        HWND Main = Driver::WaitForWindow(Setup.ProcessId(), "Lexovant Setup", 60000);
        if (Main && Driver::WaitUntil([&] { return Driver::IsShown(Driver::Control(Main, MainFormId::WelcomePanel)); },
                                      900000))
            Result = MillisecondsSince(Start);
    }
    std::error_code Ignored;
    std::filesystem::remove_all(Dir, Ignored);
    return Result;
}

double YardstickMilliseconds(const std::string& Text)
{
    HWND Edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                WS_POPUP | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL, 0,
                                0, 361, 161, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Clock::time_point Start = Clock::now();
    SetWindowTextA(Edit, Text.c_str());
    double Result = MillisecondsSince(Start);
    DestroyWindow(Edit);
    return Result;
}

}  // namespace

int main(int Count, char** Arguments)
{
    if (Count < 3) {
        std::fprintf(stderr, "usage: longlicence SETUP_EXE ENGLISH_LNG [SIZE]\n");
        return 2;
    }
    std::string SetupExe = Driver::WindowsPath(Arguments[1]);
    std::size_t Size = Count > 3 ? std::strtoul(Arguments[3], nullptr, 10) : 1u << 20;
    std::ifstream File(Driver::WindowsPath(Arguments[2]), std::ios::binary);
    std::ostringstream Bytes;
    Bytes << File.rdbuf();
    std::string English = Bytes.str();
    if (English.empty()) {
        std::fprintf(stderr, "longlicence: cannot read %s\n", Arguments[2]);
        return 2;
    }
    std::string Licence = LongParagraph(Size);
    const int LicenceSlot = 14;

    double Ordinary = TimeToWelcome(SetupExe, English);
    double Long = TimeToWelcome(SetupExe, WithText(English, LicenceSlot, Licence));
    double Yardstick = YardstickMilliseconds(Licence);
    if (Ordinary < 0 || Long < 0) {
        std::fprintf(stderr, "longlicence: the welcome page did not come\n");
        return 1;
    }
    double Cost = Long - Ordinary;
    std::printf("licence of %zu bytes, one paragraph\n", Licence.size());
    std::printf("  to the welcome page: ordinary pack %.0f ms, with the long licence %.0f ms\n", Ordinary, Long);
    std::printf("  cost of the licence %.0f ms; yardstick (the text on a plain edit) %.0f ms; ratio %.1f\n", Cost,
                Yardstick, Cost / (Yardstick > 1 ? Yardstick : 1));
    return 0;
}
