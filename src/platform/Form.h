#pragma once
// A top-level window made from a layout: created once, shown, hidden and
// shown modally as often as needed, destroyed when the application ends.
// The rows on a hidden page (inside a hidden panel; panels themselves are
// made at once) wait for their windows until one of them is needed, a
// control is shown or MakeWaitingControls is called: then all are made, in
// the layout's order, which is the tab order.
// A button whose layout row names a modal result sets it when pressed on a
// modal form (after its own OnClick, if it has one).
//
// Keys: Enter presses the focused push button, or else the first visible,
// enabled default button; when there is none, the focused control gets the
// key as usual. Esc presses the first visible, enabled cancel button. Tab,
// the arrow keys and access keys move the focus as in a dialog.
//
// Closing: a close request (close box, system menu, Alt+F4, Close) on a
// modal form sets the modal result Cancel; on any other form it asks
// FormCloseQuery and, when allowed, runs FormClose and hides the form; the
// main form's close ends the program. Setting the modal result of a modal
// form ends its modal loop through FormCloseQuery and FormClose; when
// FormCloseQuery refuses, the result is cleared and the form stays open.
#include "Controls.h"
#include "Dpi.h"
#include "Error.h"
#include "Handles.h"
#include "Layout.h"
#include "Window.h"

#include <memory>
#include <string>
#include <vector>

class TForm : public TWindow {
public:
    explicit TForm(const TFormLayout& Layout);
    // Destroys the window (and with it every control window) before the
    // control objects go.
    ~TForm() override;

    // Runs FormShow, then shows the form in front and activates it.
    void Show();
    void Hide();
    bool Visible() const;
    // Shows the form while every other window of the program is disabled,
    // until a modal result is set; returns that result.
    int ShowModal();
    void SetModalResult(int Result);
    int ModalResult() const { return Result; }
    // A close request, as the close box makes it.
    void Close();

    void SetCaption(const std::string& Caption);
    const TScale& Scale() const { return ScaleValue; }

    template <typename Control>
    Control& Find(int Id) const
    {
        for (const auto& Each : Controls)
            if (Each->Id() == Id)
                if (auto* Found = ControlCast<Control>(Each.get()))
                    return *Found;
        throw TError("A form has no control of that id and kind");
    }

    // Focuses a control now, or when this form is next activated.
    void FocusControl(HWND Control);
    // The keys that this form handles itself (see above); true when done.
    bool PreTranslate(MSG& Message);
    // The form that a window belongs to, or null.
    static TForm* Of(HWND Window);
    // Makes the windows of the rows still waiting for them.
    void MakeWaitingControls();

protected:
    virtual void FormShow() {}
    virtual void FormCloseQuery(bool& /*CanClose*/) {}
    virtual void FormClose() {}
    LRESULT WindowProc(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    TControl* ControlOf(HWND Window) const;
    TButton* FirstButton(bool (TButton::*Role)() const) const;
    bool DialogKey(const MSG& Message);
    void EndModal();
    static void MakeWindows(const std::vector<TControl*>& Batch);

    TScale ScaleValue;
    TOwnedFont Font;
    std::vector<std::unique_ptr<TControl>> Controls;
    std::vector<TControl*> Waiting;  // in the layout's order
    HWND ActiveControl = nullptr;  // gets the focus when the form is activated
    bool Modal = false;
    int Result = ModalNone;
};
