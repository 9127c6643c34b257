// A host for the installer's forms, driven by the tests like the real
// program. Two ways to start it:
//   FormsHost.exe          a host window with buttons that ask the exit
//                          question, fail in a handler, start a worker
//                          thread that uses Synchronize, and show a dialog
//                          whose buttons end it by their layout rows alone;
//                          the last result shows in its label
//   FormsHost.exe wizard   the installer's own five windows, as Setup.exe
//                          makes them, but with a language as good as
//                          chosen: closing the wizard asks the exit question
#include "Application.h"
#include "Form.h"
#include "SetupForms.h"
#include "Thread.h"
#include "Unit_ExitForm.h"

#include "FormsHost.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace FormsHostId;
using K = TControlKind;

constexpr TControlRow HostControls[] = {
    {"AskButton", AskButton, K::Button, 0, 8, 8, 120, 25, 0, "Ask"},
    {"FailButton", FailButton, K::Button, 0, 8, 40, 120, 25, 0, "Fail"},
    {"FailWithStopButton", FailWithStopButton, K::Button, 0, 8, 72, 120, 25, 0, "Fail with stop"},
    {"WorkerButton", WorkerButton, K::Button, 0, 8, 104, 120, 25, 0, "Worker"},
    {"ResultLabel", ResultLabel, K::Label, 0, 140, 8, 150, 25, 0, ""},
    {"DialogButton", DialogButton, K::Button, 0, 140, 104, 120, 25, 0, "Dialog"},
};
constexpr TFormLayout HostForm = {"Forms host", 300, 140, TFormBorder::Dialog, HostControls};

// No handlers: OK and Yes to all end the dialog through their rows; the
// plain button, without a result, leaves it open. The edit is there for
// the driver's WaitUntilHandled.
constexpr TControlRow DialogControls[] = {
    {"OkButton", OkButton, K::Button, 0, 8, 8, 90, 25, 0, "OK", ModalOk},
    {"YesToAllButton", YesToAllButton, K::Button, 0, 8, 40, 90, 25, 0, "Yes to all", ModalYesToAll},
    {"PlainButton", PlainButton, K::Button, 0, 8, 72, 90, 25, 0, "Plain"},
    {"NoteEdit", NoteEdit, K::Edit, 0, 8, 104, 90, 21, 0, ""},
};
constexpr TFormLayout DialogForm = {"Host dialog", 110, 133, TFormBorder::Dialog, DialogControls};

class THostDialog : public TForm {
public:
    THostDialog() : TForm(DialogForm) {}
};

struct TOtherWindow {
    HWND Host;
    bool Found = false;
};

BOOL CALLBACK FindOtherWindow(HWND Window, LPARAM Data)
{
    auto& Search = *reinterpret_cast<TOtherWindow*>(Data);
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    if (Window != Search.Host && Process == GetCurrentProcessId() && IsWindowVisible(Window))
        Search.Found = true;
    return !Search.Found;
}

// Whether a window of this process other than Host is shown: the exit
// question or an error box in front of it.
bool AnotherWindowShown(HWND Host)
{
    TOtherWindow Search{Host};
    EnumWindows(&FindOtherWindow, reinterpret_cast<LPARAM>(&Search));
    return Search.Found;
}

// Waits until the test has opened a modal window in front of the host (for
// ten seconds at the most), then has the label set on the user-interface
// thread, which is then inside that window's loop.
class TLateWorker : public TThread {
public:
    TLateWorker(HWND Host, TLabel& Result) : Host(Host), Result(Result) {}

protected:
    void Execute() override
    {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!AnotherWindowShown(Host) && std::chrono::steady_clock::now() < Deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Synchronize([this] { Result.SetText("synchronized"); });
    }

private:
    HWND Host;
    TLabel& Result;
};

class THostForm : public TForm {
public:
    THostForm() : TForm(HostForm)
    {
        auto& Result = Find<TLabel>(ResultLabel);
        Find<TButton>(DialogButton).OnClick = [this, &Result] {
            Result.SetText(std::to_string(Dialog->ShowModal()));
        };
        Find<TButton>(AskButton).OnClick = [&Result] { Result.SetText(std::to_string(ExitConfirmation())); };
        Find<TButton>(FailButton).OnClick = [] { throw std::runtime_error("Something failed"); };
        Find<TButton>(FailWithStopButton).OnClick = [] { throw std::runtime_error("Already ends."); };
        Find<TButton>(WorkerButton).OnClick = [this, &Result] {
            auto* Worker = new TLateWorker(Handle(), Result);
            Worker->FreeOnTerminate = true;
            Worker->Start();
        };
    }

    THostDialog* Dialog = nullptr;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CommandLine, int)
{
    Application.Initialize();
    Application.Title = "Setup";
    if (std::string(CommandLine) == "wizard") {
        CreateSetupForms(TSetupForms::Wizard);
    } else {
        THostForm* Host = Application.CreateForm<THostForm>();
        ExitForm = Application.CreateForm<TExitForm>();
        Host->Dialog = Application.CreateForm<THostDialog>();
    }
    Application.Run();
    return 0;
}
