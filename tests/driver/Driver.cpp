/*
 * Implements the test driver over the Win32 API. TProgram starts and owns a child process. Windows
 * are found by enumerating top-level or child windows and matching the process id, caption, class
 * or control id. Input is posted rather than sent, so it is handled later in queue order, and
 * tests wait with WaitUntilHandled or the polling WaitUntil before checking results. Most reads go
 * through Send with a time limit, so a hung program reads as zero instead of blocking the test.
 * Screen captures become top-down RGB bytes that can be compared, counted per window or written as
 * BMP.
 */
#include "Driver.h"

#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Driver {

namespace {

// Passed to SendMessageTimeoutA in Send; when it expires, Send returns 0.
const int ReplyTime = 5000;  // the longest a sent message may take

// The driver measures the program's windows in real pixels: a program that
// is not DPI-aware would see them scaled to 96 DPI.
const BOOL DpiAware = SetProcessDPIAware();

// Passed through the LPARAM of EnumWindows to CollectTopLevel or CollectAnyTopLevel, which append
// matching windows to Found in enumeration order.
struct TFindTopLevel {
    DWORD ProcessId;
    std::vector<HWND> Found;
};

// Keeps only visible windows owned by the process; returning TRUE keeps EnumWindows going over
// every top-level window.
BOOL CALLBACK CollectTopLevel(HWND Window, LPARAM Data)
{
    auto* Find = reinterpret_cast<TFindTopLevel*>(Data);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Window, &Owner);
    if (Owner == Find->ProcessId && IsWindowVisible(Window))
        Find->Found.push_back(Window);
    return TRUE;
}

// The same as CollectTopLevel without the visibility test, so AnyWindowOf also sees windows that
// exist but are hidden.
BOOL CALLBACK CollectAnyTopLevel(HWND Window, LPARAM Data)
{
    auto* Find = reinterpret_cast<TFindTopLevel*>(Data);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Window, &Owner);
    if (Owner == Find->ProcessId)
        Find->Found.push_back(Window);
    return TRUE;
}

// Found stays null unless FindChildById meets a window with control id Id.
struct TFindChild {
    int Id;
    HWND Found;
};

BOOL CALLBACK FindChildById(HWND Window, LPARAM Data)
{
    auto* Find = reinterpret_cast<TFindChild*>(Data);
    if (GetDlgCtrlID(Window) == Find->Id) {
        Find->Found = Window;
        // Returning FALSE stops the enumeration at the first match, which can be any descendant,
        // not only a direct child.
        return FALSE;
    }
    return TRUE;
}

// Appends every descendant unfiltered; callers sort by class afterwards.
BOOL CALLBACK CollectChildren(HWND Window, LPARAM Data)
{
    reinterpret_cast<std::vector<HWND>*>(Data)->push_back(Window);
    return TRUE;
}

// SMTO_ABORTIFHUNG and ReplyTime keep a slow or hung target from stalling the test. On failure or
// timeout the result is 0, which callers read as a zero length, count or flag.
LRESULT Send(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    DWORD_PTR Result = 0;
    if (!SendMessageTimeoutA(Window, Message, WParam, LParam, SMTO_ABORTIFHUNG, ReplyTime, &Result))
        return 0;
    return static_cast<LRESULT>(Result);
}

// Keys go to the focused control of the window's thread, or to Window when Focus finds none.
HWND KeyTarget(HWND Window)
{
    HWND Target = Focus(Window);
    return Target ? Target : Window;
}

// Builds the keystroke lParam: repeat count 1 in the low word, scan code from bit 16, bit 29 for
// Alt, and bits 30 and 31 (previously down, now released) for a key up. Example: a key up with
// scan code 0x1C gives 1 | 0x1C << 16 | 0xC0000000.
LPARAM KeyData(WORD VirtualKey, bool Up, bool Alt = false)
{
    UINT Scan = MapVirtualKeyA(VirtualKey, MAPVK_VK_TO_VSC);
    LPARAM Data = 1 | (static_cast<LPARAM>(Scan) << 16);
    if (Alt)
        Data |= 1 << 29;
    if (Up)
        Data |= (1u << 30) | (1u << 31);
    return Data;
}

}  // namespace

// Only a path starting with '/' is mapped, so /tmp/x becomes Z:\tmp\x; empty or relative paths
// come back unchanged.
std::string WindowsPath(const std::string& Path)
{
    if (Path.empty() || Path[0] != '/')
        return Path;
    std::string Result = "Z:" + Path;
    for (char& C : Result)
        if (C == '/')
            C = '\\';
    return Result;
}

// An empty value counts as unset, so the test fails with the variable's name rather than using a
// blank.
std::string RequiredEnvironment(const char* Name)
{
    const char* Value = std::getenv(Name);
    if (!Value || !*Value)
        throw std::runtime_error(std::string("The environment variable ") + Name + " is not set");
    return Value;
}

// Program is quoted so that spaces in its path survive. Without WorkDir, the directory is Program
// cut at its last slash or backslash, so C:\a\b.exe runs in C:\a; with no separator it is ".".
TProgram::TProgram(const std::string& Program, const std::string& Arguments, const std::string& WorkDir)
{
    std::string CommandLine = "\"" + Program + "\"" + (Arguments.empty() ? "" : " " + Arguments);
    std::string Directory = WorkDir;
    if (Directory.empty()) {
        std::string::size_type Cut = Program.find_last_of("\\/");
        Directory = Cut == std::string::npos ? "." : Program.substr(0, Cut);
    }
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    // CreateProcessA may write into the command-line buffer, so the string's writable data is
    // passed. Handles are not inherited, and Info receives the process and thread handles that the
    // destructor closes.
    if (!CreateProcessA(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, Directory.c_str(), &Startup, &Info))
        throw std::runtime_error("Could not start " + Program + " (error " + std::to_string(GetLastError()) + ")");
}

// Kills a program that is still running so it cannot outlive the test, then closes both handles
// taken by the constructor.
TProgram::~TProgram()
{
    Kill();
    CloseHandle(Info.hThread);
    CloseHandle(Info.hProcess);
}

bool TProgram::Running() const
{
    // With a zero wait, WAIT_TIMEOUT means the process object is not yet signalled, that is, the
    // process still runs.
    return WaitForSingleObject(Info.hProcess, 0) == WAIT_TIMEOUT;
}

bool TProgram::WaitForExit(int Milliseconds)
{
    return WaitForSingleObject(Info.hProcess, Milliseconds) == WAIT_OBJECT_0;
}

DWORD TProgram::ExitCode() const
{
    // STILL_ACTIVE is returned both while the process runs and when the query fails.
    DWORD Code = STILL_ACTIVE;
    GetExitCodeProcess(Info.hProcess, &Code);
    return Code;
}

void TProgram::Kill()
{
    if (Running()) {
        // Exit code 255 marks a forced end. TerminateProcess does not wait, so the wait of up to
        // 5000 ms lets the process finish before its handles are used or closed.
        TerminateProcess(Info.hProcess, 255);
        WaitForSingleObject(Info.hProcess, 5000);
    }
}

// Condition is checked before each 50 ms sleep, and the deadline only after a failed check, so
// Condition runs at least once even with a zero or negative time.
bool WaitUntil(const std::function<bool()>& Condition, int Milliseconds)
{
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    for (;;) {
        if (Condition())
            return true;
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Picks the first descendant edit control whose modified flag is clear, because an edit whose flag
// is already set would read as handled at once. The posted EM_SETMODIFY is queued behind the input
// posted before it, so the flag polled through sent EM_GETMODIFY turns on only once that earlier
// input is handled.
bool WaitUntilHandled(HWND Window, int Milliseconds)
{
    HWND Edit = nullptr;
    std::vector<HWND> Children;
    EnumChildWindows(Window, &CollectChildren, reinterpret_cast<LPARAM>(&Children));
    for (HWND Child : Children)
        if (ClassName(Child) == "Edit" && !Send(Child, EM_GETMODIFY, 0, 0)) {
            Edit = Child;
            break;
        }
    if (!Edit || !PostMessageA(Edit, EM_SETMODIFY, TRUE, 0))
        return false;
    bool Handled = WaitUntil([&] { return Send(Edit, EM_GETMODIFY, 0, 0) != 0; }, Milliseconds);
    // Clears the flag so that the next call can pick this edit again and tell its new marker
    // apart.
    Send(Edit, EM_SETMODIFY, FALSE, 0);
    return Handled;
}

std::vector<HWND> TopLevelWindows(DWORD ProcessId)
{
    TFindTopLevel Find{ProcessId, {}};
    EnumWindows(&CollectTopLevel, reinterpret_cast<LPARAM>(&Find));
    return Find.Found;
}

HWND AnyWindowOf(DWORD ProcessId, const std::string& Caption)
{
    TFindTopLevel Find{ProcessId, {}};
    EnumWindows(&CollectAnyTopLevel, reinterpret_cast<LPARAM>(&Find));
    // Returns the first window, shown or hidden, whose text equals Caption exactly.
    for (HWND Window : Find.Found)
        if (Text(Window) == Caption)
            return Window;
    return nullptr;
}

HWND WaitForWindow(DWORD ProcessId, const std::string& Caption, int Milliseconds, const char* WantedClass)
{
    HWND Found = nullptr;
    // Re-enumerates on every poll, so a window created after the call is still found. A null
    // WantedClass matches any class, and Found stays null when the time runs out.
    WaitUntil(
        [&] {
            for (HWND Window : TopLevelWindows(ProcessId))
                if (Text(Window) == Caption && (!WantedClass || ClassName(Window) == WantedClass)) {
                    Found = Window;
                    return true;
                }
            return false;
        },
        Milliseconds);
    return Found;
}

HWND Control(HWND Window, int Id)
{
    TFindChild Find{Id, nullptr};
    EnumChildWindows(Window, &FindChildById, reinterpret_cast<LPARAM>(&Find));
    return Find.Found;
}

// Asks for the length first and allocates one extra byte for the terminator that WM_GETTEXT
// writes, then trims to the count actually copied. A failed or timed-out Send gives an empty
// string.
std::string Text(HWND Window)
{
    LRESULT Length = Send(Window, WM_GETTEXTLENGTH, 0, 0);
    std::string Result(static_cast<std::size_t>(Length) + 1, '\0');
    Length = Send(Window, WM_GETTEXT, Result.size(), reinterpret_cast<LPARAM>(Result.data()));
    Result.resize(static_cast<std::size_t>(Length));
    return Result;
}

std::string ClassName(HWND Window)
{
    char Name[256];
    // Class names longer than 255 characters are cut; a failed call, which returns 0, gives an
    // empty string.
    int Length = GetClassNameA(Window, Name, sizeof Name);
    return std::string(Name, Length > 0 ? Length : 0);
}

bool HasVisibleStyle(HWND Window)
{
    return (GetWindowLongA(Window, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsShown(HWND Window)
{
    return IsWindowVisible(Window) != FALSE;
}

bool IsEnabled(HWND Window)
{
    return IsWindowEnabled(Window) != FALSE;
}

RECT RectIn(HWND Window, HWND Parent)
{
    RECT Rect;
    // GetWindowRect gives screen coordinates; MapWindowPoints then converts both corners, with the
    // RECT read as two POINTs, into Parent's client coordinates.
    GetWindowRect(Window, &Rect);
    MapWindowPoints(nullptr, Parent, reinterpret_cast<POINT*>(&Rect), 2);
    return Rect;
}

SIZE ClientSize(HWND Window)
{
    RECT Rect{};
    // A client rectangle always starts at 0,0, so right and bottom are the width and height.
    GetClientRect(Window, &Rect);
    return {Rect.right, Rect.bottom};
}

HWND Focus(HWND AnyWindowOfThread)
{
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    // Focus is tracked per thread, so any window of the thread identifies it. Null comes back when
    // the query fails or nothing in the thread has focus.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(AnyWindowOfThread, nullptr), &Info))
        return nullptr;
    return Info.hwndFocus;
}

bool Click(HWND Button)
{
    if (!Button || !IsShown(Button) || !IsEnabled(Button))
        return false;
    // Posted, not sent: a click that opens a modal window returns only
    // when that window closes.
    return PostMessageA(Button, BM_CLICK, 0, 0) != FALSE;
}

void CloseBox(HWND Window)
{
    // Posting SC_CLOSE takes the same system-command path as the close box, instead of sending
    // WM_CLOSE directly.
    PostMessageA(Window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void PressKey(HWND Window, WORD VirtualKey)
{
    // The target is chosen once, and both messages are queued to it; the key is handled only
    // later, when the program's thread reaches it.
    HWND Target = KeyTarget(Window);
    PostMessageA(Target, WM_KEYDOWN, VirtualKey, KeyData(VirtualKey, false));
    PostMessageA(Target, WM_KEYUP, VirtualKey, KeyData(VirtualKey, true));
}

// Mimics Alt with a letter. The key messages carry the upper-case letter, because a letter's
// virtual-key code is its upper-case character code, while WM_SYSCHAR carries the letter as given;
// all three set the Alt bit.
void PressKeyWithAlt(HWND Window, char Letter)
{
    HWND Target = KeyTarget(Window);
    WORD Key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(Letter)));
    PostMessageA(Target, WM_SYSKEYDOWN, Key, KeyData(Key, false, true));
    PostMessageA(Target, WM_SYSCHAR, static_cast<unsigned char>(Letter), KeyData(Key, false, true));
    PostMessageA(Target, WM_SYSKEYUP, Key, KeyData(Key, true, true));
}

// An lParam of 1 is a repeat count of 1 with no scan code. Bytes go through unsigned char so that
// characters above 127 do not turn negative.
void TypeText(HWND Control, const std::string& Text)
{
    for (char C : Text)
        PostMessageA(Control, WM_CHAR, static_cast<unsigned char>(C), 1);
}

void MouseDown(HWND Control, int X, int Y, bool Right, WPARAM Keys)
{
    // wParam reports the pressed button as held, plus Keys; MAKELPARAM packs X into the low word
    // and Y into the high word.
    PostMessageA(Control, Right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, (Right ? MK_RBUTTON : MK_LBUTTON) | Keys,
                 MAKELPARAM(X, Y));
}

void MouseDoubleDown(HWND Control, int X, int Y, bool Right)
{
    PostMessageA(Control, Right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK, Right ? MK_RBUTTON : MK_LBUTTON,
                 MAKELPARAM(X, Y));
}

void MouseUp(HWND Control, int X, int Y, bool Right, WPARAM Keys)
{
    // After a release no button flag is reported, only Keys.
    PostMessageA(Control, Right ? WM_RBUTTONUP : WM_LBUTTONUP, Keys, MAKELPARAM(X, Y));
}

void MouseMove(HWND Control, int X, int Y)
{
    // Reports a move with no button or key held.
    PostMessageA(Control, WM_MOUSEMOVE, 0, MAKELPARAM(X, Y));
}

void ParkPointer()
{
    SetCursorPos(0, 0);
}

std::vector<std::string> ListEntries(HWND ListBox)
{
    // In wide characters: across processes Wine hands the list's text over
    // as the list window keeps it.
    std::vector<std::string> Entries;
    // A failed count reads as 0, which gives an empty list.
    LRESULT Count = Send(ListBox, LB_GETCOUNT, 0, 0);
    for (LRESULT I = 0; I < Count; ++I) {
        LRESULT Length = SendMessageW(ListBox, LB_GETTEXTLEN, I, 0);
        std::wstring Wide(static_cast<std::size_t>(Length > 0 ? Length : 0) + 1, L'\0');
        Length = SendMessageW(ListBox, LB_GETTEXT, I, reinterpret_cast<LPARAM>(Wide.data()));
        Wide.resize(static_cast<std::size_t>(Length > 0 ? Length : 0));
        // Allows two bytes per wide character, plus one, for the conversion to the ANSI code page,
        // then trims to the bytes written; a failed conversion leaves an empty entry.
        std::string Entry(Wide.size() * 2 + 1, '\0');
        int Bytes = WideCharToMultiByte(CP_ACP, 0, Wide.c_str(), static_cast<int>(Wide.size()), Entry.data(),
                                        static_cast<int>(Entry.size()), nullptr, nullptr);
        Entry.resize(static_cast<std::size_t>(Bytes > 0 ? Bytes : 0));
        Entries.push_back(Entry);
    }
    return Entries;
}

HTREEITEM TreeChild(HWND Tree, HTREEITEM Parent)
{
    // A null Parent asks for TVGN_ROOT, the first root; otherwise TVGN_CHILD gives the first
    // child. Null comes back when there is none.
    return reinterpret_cast<HTREEITEM>(
        Send(Tree, TVM_GETNEXTITEM, Parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(Parent)));
}

HTREEITEM TreeNext(HWND Tree, HTREEITEM Node)
{
    return reinterpret_cast<HTREEITEM>(Send(Tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(Node)));
}

void TreeSelect(HWND Tree, HTREEITEM Node)
{
    // TVGN_CARET makes Node the current selection, the one a click sets.
    Send(Tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Node));
}

bool TreeExpanded(HWND Tree, HTREEITEM Node)
{
    // The item goes in wParam and the mask in lParam; only the expanded bit of the returned state
    // is kept.
    return (Send(Tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(Node), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

std::vector<int> ListSelection(HWND ListBox)
{
    std::vector<int> Selected;
    LRESULT Count = Send(ListBox, LB_GETCOUNT, 0, 0);
    for (LRESULT I = 0; I < Count; ++I)
        if (Send(ListBox, LB_GETSEL, I, 0) > 0)
            Selected.push_back(static_cast<int>(I));
    return Selected;
}

std::optional<TMessageBox> WaitForMessageBox(DWORD ProcessId, int Milliseconds)
{
    HWND Found = nullptr;
    WaitUntil(
        [&] {
            for (HWND Window : TopLevelWindows(ProcessId))
                if (ClassName(Window) == "#32770") {
                    Found = Window;
                    return true;
                }
            return false;
        },
        Milliseconds);
    if (!Found)
        return std::nullopt;
    TMessageBox Box;
    Box.Window = Found;
    Box.Caption = Text(Found);
    std::vector<HWND> Children;
    EnumChildWindows(Found, &CollectChildren, reinterpret_cast<LPARAM>(&Children));
    // Every Button text is collected in enumeration order; a Static with the icon style becomes
    // Icon, and the Static whose id reads 0xFFFF becomes Text.
    for (HWND Child : Children) {
        std::string Kind = ClassName(Child);
        LONG Style = GetWindowLongA(Child, GWL_STYLE);
        if (Kind == "Button")
            Box.Buttons.push_back(Text(Child));
        else if (Kind == "Static" && (Style & SS_TYPEMASK) == SS_ICON)
            Box.Icon = Child;
        else if (Kind == "Static" && GetDlgCtrlID(Child) == 0xFFFF)
            Box.Text = Text(Child);
    }
    return Box;
}

// Re-enumerates the box's children and clicks the first Button with exactly that text. Returns
// false when none matches, or when Click refuses a hidden or disabled button.
bool Answer(const TMessageBox& Box, const std::string& ButtonText)
{
    std::vector<HWND> Children;
    EnumChildWindows(Box.Window, &CollectChildren, reinterpret_cast<LPARAM>(&Children));
    for (HWND Child : Children)
        if (ClassName(Child) == "Button" && Text(Child) == ButtonText)
            return Click(Child);
    return false;
}

COLORREF TScreenImage::At(int X, int Y) const
{
    // Points outside the image give CLR_INVALID. Otherwise the bytes start at (Y * Width + X) * 3;
    // with width 4, the point (1, 2) reads bytes 27 to 29 as red, green and blue.
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return CLR_INVALID;
    const std::uint8_t* P = &Rgb[(static_cast<std::size_t>(Y) * Width + X) * 3];
    return RGB(P[0], P[1], P[2]);
}

int CountPixels(const TScreenImage& Image, HWND Window, const std::function<bool(COLORREF)>& Test)
{
    RECT Rect{};
    // The window's screen rectangle matches the image's pixel coordinates because the capture
    // starts at the screen's corner 0,0. Pixels off screen come back as CLR_INVALID and are
    // skipped.
    GetWindowRect(Window, &Rect);
    int Count = 0;
    for (int Y = Rect.top; Y < Rect.bottom; ++Y)
        for (int X = Rect.left; X < Rect.right; ++X)
            if (COLORREF Colour = Image.At(X, Y); Colour != CLR_INVALID && Test(Colour))
                ++Count;
    return Count;
}

TScreenImage CaptureScreen()
{
    TScreenImage Image;
    HDC Screen = GetDC(nullptr);
    Image.Width = GetSystemMetrics(SM_CXSCREEN);
    Image.Height = GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Image.Width;
    // A negative height makes the DIB top-down, so row 0 is the top of the screen.
    Info.bmiHeader.biHeight = -Image.Height;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    HBITMAP Bitmap = CreateDIBSection(Screen, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    HDC Memory = CreateCompatibleDC(Screen);
    HGDIOBJ Old = SelectObject(Memory, Bitmap);
    BitBlt(Memory, 0, 0, Image.Width, Image.Height, Screen, 0, 0, SRCCOPY);
    // Completes pending GDI work so that BitBlt has written Bits before they are read.
    GdiFlush();
    const auto* Pixels = static_cast<const std::uint8_t*>(Bits);
    Image.Rgb.resize(static_cast<std::size_t>(Image.Width) * Image.Height * 3);
    // Each 32-bit pixel of the DIB is stored as blue, green, red and an unused byte; the loop
    // reorders them into red, green, blue.
    for (std::size_t I = 0; I < static_cast<std::size_t>(Image.Width) * Image.Height; ++I) {
        Image.Rgb[I * 3] = Pixels[I * 4 + 2];
        Image.Rgb[I * 3 + 1] = Pixels[I * 4 + 1];
        Image.Rgb[I * 3 + 2] = Pixels[I * 4];
    }
    // The previous bitmap is selected back before the DC and the bitmap are deleted.
    SelectObject(Memory, Old);
    DeleteDC(Memory);
    DeleteObject(Bitmap);
    ReleaseDC(nullptr, Screen);
    return Image;
}

bool SaveScreenshot(const TScreenImage& Image, const std::string& BmpPath)
{
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    int Stride = (Image.Width * 3 + 3) & ~3;
    BITMAPFILEHEADER File{};
    BITMAPINFOHEADER Header{};
    File.bfType = 0x4D42;
    File.bfOffBits = sizeof File + sizeof Header;
    File.bfSize = File.bfOffBits + Stride * Image.Height;
    Header.biSize = sizeof Header;
    Header.biWidth = Image.Width;
    // The negative height stores the rows top-down, the order in which the image keeps them.
    Header.biHeight = -Image.Height;
    Header.biPlanes = 1;
    Header.biBitCount = 24;
    Header.biCompression = BI_RGB;
    std::FILE* Out = std::fopen(BmpPath.c_str(), "wb");
    if (!Out)
        return false;
    bool Ok = std::fwrite(&File, sizeof File, 1, Out) == 1 && std::fwrite(&Header, sizeof Header, 1, Out) == 1;
    // The padding bytes are zeroed once and never overwritten, because each row fills only its
    // first Width * 3 bytes.
    std::vector<std::uint8_t> Row(Stride, 0);
    for (int Y = 0; Ok && Y < Image.Height; ++Y) {
        for (int X = 0; X < Image.Width; ++X) {
            const std::uint8_t* P = &Image.Rgb[(static_cast<std::size_t>(Y) * Image.Width + X) * 3];
            // The file stores each pixel as blue, green, red, the reverse of the image's order.
            Row[X * 3] = P[2];
            Row[X * 3 + 1] = P[1];
            Row[X * 3 + 2] = P[0];
        }
        Ok = std::fwrite(Row.data(), Row.size(), 1, Out) == 1;
    }
    // fclose is checked too, so a failed final flush also returns false.
    return std::fclose(Out) == 0 && Ok;
}

TScreenImage SettledScreen(DWORD ProcessId, int Milliseconds)
{
    for (HWND Window : TopLevelWindows(ProcessId))
        RedrawWindow(Window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    TScreenImage Last = CaptureScreen();
    WaitUntil(
        [&] {
            TScreenImage Now = CaptureScreen();
            // The two captures are compared byte for byte, and the newest capture is always kept
            // as Last.
            bool Same = Now.Rgb == Last.Rgb;
            Last = std::move(Now);
            return Same;
        },
        Milliseconds);
    return Last;
}

bool ScreenshotIfAsked(DWORD ProcessId, const std::string& Name)
{
    // An unset variable returns true without capturing; a folder given as a Unix path is converted
    // by WindowsPath before the name and .bmp are added.
    const char* Folder = std::getenv("LEXOVANT_SCREENSHOTS");
    return !Folder || SaveScreenshot(SettledScreen(ProcessId), WindowsPath(Folder) + "\\" + Name + ".bmp");
}

}  // namespace Driver
