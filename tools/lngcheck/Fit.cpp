#include "Fit.h"

#include "ExitForm.layout.h"
#include "ExtractForm.layout.h"
#include "FormFont.h"
#include "Handles.h"
#include "MainForm.layout.h"
#include "OverwriteForm.layout.h"
#include "Placeholder.h"

#include <windows.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Room that a control keeps from its text, in pixels at 96 DPI: a push
// button's frame and focus rectangle on each side, a radio button's circle
// with the gap after it, a group box's inset of its caption on each side.
constexpr int ButtonInset = 4;
constexpr int RadioIndent = 18;
constexpr int GroupCaptionInset = 8;
// A caption bar's margins, and its close box when the window has one.
constexpr int CaptionInset = 8;

// A pack text where one of the installer's windows shows it.
struct TShownText {
    const std::string TLanguagePack::*Text;
    const TFormLayout& Form;
    int ControlId;  // 0: the window's caption
    const char* Placeholder = nullptr;
    const char* Filling = nullptr;  // a typical value for the placeholder
};

namespace Main = MainFormId;
namespace Exit = ExitFormId;
namespace Extract = ExtractFormId;
namespace Overwrite = OverwriteFormId;
using P = TLanguagePack;

// As the windows put the texts on their controls when a pack is applied, and
// as the overwrite prompt fills its message. The licence itself scrolls in
// its memo and is not measured.
const TShownText ShownTexts[] = {
    {&P::BackButtonText, MainFormLayout::Form, Main::BackButton},
    {&P::NextButtonText, MainFormLayout::Form, Main::NextButton},
    {&P::CancelButtonText, MainFormLayout::Form, Main::CancelButton},
    {&P::FinishButtonText, MainFormLayout::Form, Main::FinishButton},
    {&P::WelcomeText, MainFormLayout::Form, Main::WelcomeLabel, "%v%", "1.0"},
    {&P::BeforeLicenceText, MainFormLayout::Form, Main::BeforeLicenceLabel},
    {&P::AfterLicenceText, MainFormLayout::Form, Main::AfterLicenceLabel},
    {&P::AgreeText, MainFormLayout::Form, Main::AgreeRadio},
    {&P::DisagreeText, MainFormLayout::Form, Main::DisagreeRadio},
    {&P::SelectInstallDirText, MainFormLayout::Form, Main::SelectInstallDirLabel},
    {&P::InstallDirBoxText, MainFormLayout::Form, Main::InstallDirBox},
    {&P::BrowseButtonText, MainFormLayout::Form, Main::BrowseButton},
    {&P::ProgFolderText, MainFormLayout::Form, Main::ProgFolderLabel},
    {&P::ConfirmSettingsText, MainFormLayout::Form, Main::ConfirmSettingsLabel},
    {&P::FinishedText, MainFormLayout::Form, Main::FinishedLabel},
    {&P::ExitCaptionText, ExitFormLayout::Form, 0},
    {&P::ExitText, ExitFormLayout::Form, Exit::TextLabel},
    {&P::ResumeButtonText, ExitFormLayout::Form, Exit::ResumeButton},
    {&P::ExitButtonText, ExitFormLayout::Form, Exit::ExitButton},
    {&P::ExtractCaptionText, ExtractFormLayout::Form, 0},
    {&P::ExtractText, ExtractFormLayout::Form, Extract::ExtractLabel},
    {&P::CancelButtonText, ExtractFormLayout::Form, Extract::CancelButton},
    {&P::OverwriteCaptionText, OverwriteFormLayout::Form, 0},
    {&P::OverwriteText, OverwriteFormLayout::Form, Overwrite::OverwriteLabel, "%f%", "Nederlands.lng"},
    {&P::YesButtonText, OverwriteFormLayout::Form, Overwrite::YesButton},
    {&P::YesToAllButtonText, OverwriteFormLayout::Form, Overwrite::YesToAllButton},
    {&P::NoButtonText, OverwriteFormLayout::Form, Overwrite::NoButton},
};

// What the user sees at one time: a window, or one page of the wizard with
// the buttons that it shows.
struct TView {
    const char* Name;
    const TFormLayout& Form;
    int Panel;  // 0: the whole window
    std::vector<int> Buttons;
};

const std::vector<int> PageButtons = {Main::BackButton, Main::NextButton, Main::CancelButton};
const TView Views[] = {
    {"the welcome page", MainFormLayout::Form, Main::WelcomePanel, PageButtons},
    {"the licence page", MainFormLayout::Form, Main::LicencePanel, PageButtons},
    {"the directory page", MainFormLayout::Form, Main::InstallDirPanel, PageButtons},
    {"the program-folder page", MainFormLayout::Form, Main::ProgFolderPanel, PageButtons},
    {"the confirmation page", MainFormLayout::Form, Main::ConfirmPanel, PageButtons},
    {"the finished page", MainFormLayout::Form, Main::FinishPanel, {Main::FinishButton}},
    {"the exit question", ExitFormLayout::Form, 0, {}},
    {"the progress dialog", ExtractFormLayout::Form, 0, {}},
    {"the overwrite prompt", OverwriteFormLayout::Form, 0, {}},
};

const char* SlotNameOf(const std::string TLanguagePack::*Text)
{
    const TLanguagePack Probe;
    for (int Number = 1; Number <= TLanguagePack::SlotCount; ++Number)
        if (&Probe.Slot(Number) == &(Probe.*Text))
            return TLanguagePack::SlotName(Number);
    throw std::logic_error("a shown text that is no slot");
}

const TControlRow& RowOf(const TFormLayout& Form, int Id)
{
    for (const TControlRow& Row : Form.Controls)
        if (Row.Id == Id)
            return Row;
    throw std::logic_error("a shown text on a control that the layout lacks");
}

// Whether the row lies on Panel, directly or inside a group box there.
bool IsOnPanel(const TFormLayout& Form, const TControlRow& Row, int Panel)
{
    for (int Parent = Row.ParentId; Parent != 0; Parent = RowOf(Form, Parent).ParentId)
        if (Parent == Panel)
            return true;
    return false;
}

// The text as the user reads it: "&&" is one "&", a single "&" only
// underlines the next character.
std::string Displayed(const std::string& Text)
{
    std::string Out;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '&' && I + 1 < Text.size())
            ++I;
        Out += Text[I];
    }
    return Out;
}

// The access key that a text gives its control, upper-case; 0 for none.
unsigned char AccessKey(const std::string& Text)
{
    for (std::size_t I = 0; I + 1 < Text.size(); ++I) {
        if (Text[I] != '&')
            continue;
        if (Text[I + 1] != '&') {
            char Key = Text[I + 1];
            CharUpperBuffA(&Key, 1);
            return static_cast<unsigned char>(Key);
        }
        ++I;
    }
    return 0;
}

// Text measured as the controls draw it, with the forms' font at 96 DPI.
class TMeasure {
public:
    TMeasure() : Dc(CreateCompatibleDC(nullptr)), Font(CreateFormFont(TScale(96)))
    {
        NONCLIENTMETRICSA Metrics{};
        Metrics.cbSize = sizeof Metrics;
        if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0))
            CaptionFont.Reset(CreateFontIndirectA(&Metrics.lfCaptionFont));
        if (!Dc || !Font || !CaptionFont)
            throw std::runtime_error("the fonts of the installer's windows cannot be made");
    }

    // The size of the text drawn on one line; "&" as a label draws it.
    SIZE OneLine(const std::string& Text, bool Caption = false) const
    {
        RECT Box{0, 0, 0, 0};
        Draw(Text, Box, DT_CALCRECT | DT_SINGLELINE | (Caption ? DT_NOPREFIX : 0), Caption);
        return {Box.right, Box.bottom};
    }
    // The size of the text wrapped at word boundaries into Width, as a label
    // wraps it; wider than Width when one word alone is.
    SIZE Wrapped(const std::string& Text, int Width) const
    {
        RECT Box{0, 0, Width, 0};
        Draw(Text, Box, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
        return {Box.right, Box.bottom};
    }
    // What can be read of a one-line text within Width: a radio button
    // breaks its text at the blanks and shows the first line only, so the
    // words that fit whole; a first word too long shows as far as it fits.
    std::string FirstLine(const std::string& Shown, int Width) const
    {
        std::string Line;
        for (std::size_t End = 0; End != std::string::npos;) {
            End = Shown.find(' ', End + 1);
            std::string Longer = Shown.substr(0, End);
            if (Measure(Longer) > Width)
                break;
            Line = Longer;
        }
        if (!Line.empty())
            return Line;
        SelectObject(Dc.Get(), Font.Get());
        INT Count = 0;
        SIZE Size;
        GetTextExtentExPointA(Dc.Get(), Shown.c_str(), static_cast<int>(Shown.size()), Width, &Count, nullptr, &Size);
        return Shown.substr(0, Count);
    }

private:
    int Measure(const std::string& Shown) const
    {
        SelectObject(Dc.Get(), Font.Get());
        SIZE Size{};
        GetTextExtentPoint32A(Dc.Get(), Shown.c_str(), static_cast<int>(Shown.size()), &Size);
        return Size.cx;
    }

    void Draw(const std::string& Text, RECT& Box, UINT Format, bool Caption = false) const
    {
        SelectObject(Dc.Get(), Caption ? CaptionFont.Get() : Font.Get());
        DrawTextA(Dc.Get(), Text.empty() ? " " : Text.c_str(), -1, &Box, Format);
    }

    TMemoryDc Dc;
    TOwnedFont Font;
    TOwnedFont CaptionFont;
};

class TFitCheck {
public:
    TFitCheck(const TLanguagePack& Pack, TPackReport& Report) : Pack(Pack), Report(Report) {}

    void Run()
    {
        for (const TShownText& Shown : ShownTexts)
            CheckClipping(Shown);
        CheckLicenceChoices();
        for (const TView& View : Views)
            CheckAccessKeys(View);
    }

private:
    std::string Filled(const TShownText& Shown) const
    {
        const std::string& Text = Pack.*Shown.Text;
        return Shown.Placeholder ? ReplacePlaceholder(Text, Shown.Placeholder, Shown.Filling) : Text;
    }

    void Warn(const std::string& Text)
    {
        if (Warned.insert(Text).second)
            Report.Warnings.push_back(Text);
    }

    void CheckClipping(const TShownText& Shown)
    {
        const std::string Text = Filled(Shown);
        const std::string Name = SlotNameOf(Shown.Text);
        if (Shown.ControlId == 0) {
            int Room = Shown.Form.ClientWidth - CaptionInset -
                       (Shown.Form.Border == TFormBorder::Dialog ? GetSystemMetrics(SM_CXSIZE) : 0);
            int Needed = Measure.OneLine(Text, true).cx;
            if (Needed > Room)
                Warn(Name + " is clipped in the caption of " + WindowName(Shown.Form) + ": it needs " +
                     std::to_string(Needed) + " pixels, the caption has room for " + std::to_string(Room));
            return;
        }
        const TControlRow& Row = RowOf(Shown.Form, Shown.ControlId);
        const std::string Where = Name + " is clipped in " + Row.Name + ": ";
        switch (Row.Kind) {
        case TControlKind::Label: {
            SIZE Needed = Measure.Wrapped(Text, Row.Width);
            if (Needed.cx > Row.Width)
                Warn(Where + "a word of it needs " + std::to_string(Needed.cx) + " pixels, the label is " +
                     std::to_string(Row.Width) + " wide");
            else if (Needed.cy > Row.Height)
                Warn(Where + "its lines need " + std::to_string(Needed.cy) + " pixels, the label is " +
                     std::to_string(Row.Height) + " high");
            break;
        }
        case TControlKind::Button:
        case TControlKind::RadioButton:
        case TControlKind::GroupBox: {
            int Room = SingleLineRoom(Row);
            int Needed = Measure.OneLine(Text).cx;
            if (Needed > Room)
                Warn(Where + "it needs " + std::to_string(Needed) + " pixels, the " + KindName(Row.Kind) +
                     " has room for " + std::to_string(Room));
            break;
        }
        default:
            throw std::logic_error("a shown text on a control that is not measured");
        }
    }

    // Both licence choices must say different things where they can be read.
    void CheckLicenceChoices()
    {
        const TControlRow& Agree = RowOf(MainFormLayout::Form, Main::AgreeRadio);
        const TControlRow& Disagree = RowOf(MainFormLayout::Form, Main::DisagreeRadio);
        std::string AgreeSeen = Measure.FirstLine(Displayed(Pack.AgreeText), SingleLineRoom(Agree));
        std::string DisagreeSeen = Measure.FirstLine(Displayed(Pack.DisagreeText), SingleLineRoom(Disagree));
        if (AgreeSeen != DisagreeSeen)
            return;
        Report.Status = CheckFailed;
        Report.Verdict = "AgreeText and DisagreeText look alike: both licence choices show \"" + AgreeSeen + "\"";
    }

    void CheckAccessKeys(const TView& View)
    {
        struct TKeyed {
            std::string Slot;
            const char* Control;
        };
        std::vector<std::pair<unsigned char, TKeyed>> Keys;
        for (const TShownText& Shown : ShownTexts) {
            if (&Shown.Form != &View.Form || Shown.ControlId == 0)
                continue;
            const TControlRow& Row = RowOf(View.Form, Shown.ControlId);
            bool Seen = View.Panel == 0 || IsOnPanel(View.Form, Row, View.Panel) ||
                        std::count(View.Buttons.begin(), View.Buttons.end(), Row.Id) > 0;
            if (unsigned char Key = AccessKey(Pack.*Shown.Text); Seen && Key)
                Keys.push_back({Key, {SlotNameOf(Shown.Text), Row.Name}});
        }
        for (std::size_t I = 0; I < Keys.size(); ++I)
            for (std::size_t J = I + 1; J < Keys.size(); ++J)
                if (Keys[I].first == Keys[J].first)
                    Warn("access key " + std::string(1, static_cast<char>(Keys[I].first)) + " is given twice on " +
                         View.Name + ": by " + Keys[I].second.Slot + " (" + Keys[I].second.Control + ") and by " +
                         Keys[J].second.Slot + " (" + Keys[J].second.Control + ")");
    }

    static int SingleLineRoom(const TControlRow& Row)
    {
        switch (Row.Kind) {
        case TControlKind::RadioButton: return Row.Width - RadioIndent;
        case TControlKind::GroupBox: return Row.Width - 2 * GroupCaptionInset;
        default: return Row.Width - 2 * ButtonInset;
        }
    }

    static const char* KindName(TControlKind Kind)
    {
        switch (Kind) {
        case TControlKind::RadioButton: return "radio button";
        case TControlKind::GroupBox: return "group box";
        default: return "button";
        }
    }

    static std::string WindowName(const TFormLayout& Form)
    {
        if (&Form == &ExitFormLayout::Form)
            return "the exit question";
        if (&Form == &ExtractFormLayout::Form)
            return "the progress dialog";
        return "the overwrite prompt";
    }

    const TLanguagePack& Pack;
    TPackReport& Report;
    TMeasure Measure;
    std::set<std::string> Warned;
};

}  // namespace

void CheckFit(const TLanguagePack& Pack, TPackReport& Report)
{
    TFitCheck(Pack, Report).Run();
}
