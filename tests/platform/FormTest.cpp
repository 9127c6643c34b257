// A form's rows on a hidden page wait for their windows until the page is
// shown or one of them is needed; then all are made, in the layout's order,
// which stays the tab order.
#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "Layout.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

namespace {

enum : int { Visible = 1, Page, First, Box, Framed, Inside, Auto, After };

using K = TControlKind;
constexpr TControlRow Rows[] = {
    {"Visible", Visible, K::Button, 0, 8, 8, 75, 25, 0, "Visible"},
    {"Page", Page, K::Panel, 0, 8, 40, 300, 150, LayoutFlag::Hidden, ""},
    {"First", First, K::Edit, Page, 8, 8, 200, 21, 0, ""},
    {"Box", Box, K::GroupBox, Page, 8, 40, 280, 60, 0, "Box"},
    {"Framed", Framed, K::Edit, Box, 8, 20, 150, 21, 0, ""},
    {"Inside", Inside, K::Button, Box, 170, 18, 75, 25, 0, "Inside"},
    {"Auto", Auto, K::Label, Page, 8, 110, 0, 0, LayoutFlag::AutoSize, "A label sized to its text"},
    {"After", After, K::Button, 0, 8, 200, 75, 25, 0, "After"},
};
constexpr TFormLayout Layout = {"Form test", 320, 240, TFormBorder::Dialog, Rows};

class TPageForm : public TForm {
public:
    TPageForm() : TForm(Layout) {}
    HWND Window(int Id) const { return Find<TControl>(Id).Handle(); }
    bool Made(int Id) const { return Find<TControl>(Id).WindowMade(); }
};

// The controls that Tab visits from Start, until it comes back round.
std::vector<HWND> TabOrder(HWND Form, HWND Start)
{
    std::vector<HWND> Order{Start};
    for (HWND Next = GetNextDlgTabItem(Form, Start, FALSE); Next && Next != Start;
         Next = GetNextDlgTabItem(Form, Next, FALSE))
        Order.push_back(Next);
    return Order;
}

void ExpectMadeInOrder(const TPageForm& Form)
{
    for (int Id : {First, Box, Framed, Inside, Auto})
        EXPECT_TRUE(Form.Made(Id)) << "row " << Id;
    EXPECT_EQ(TabOrder(Form.Handle(), Form.Window(Visible)),
              (std::vector<HWND>{Form.Window(Visible), Form.Window(First), Form.Window(Framed),
                                 Form.Window(Inside), Form.Window(After)}));
    // The group box lies below the rows it frames, and the label fits its text.
    EXPECT_EQ(GetWindow(Form.Window(Box), GW_HWNDNEXT), nullptr);
    RECT Label;
    GetWindowRect(Form.Window(Auto), &Label);
    EXPECT_GT(Label.right - Label.left, 40);
}

TEST(Form, RowsOfAHiddenPageAreMadeWhenThePageShows)
{
    Application.Initialize();
    TPageForm Form;
    for (int Id : {Visible, Page, After})
        EXPECT_TRUE(Form.Made(Id)) << "row " << Id;
    for (int Id : {First, Box, Framed, Inside, Auto})
        EXPECT_FALSE(Form.Made(Id)) << "row " << Id;
    EXPECT_EQ(GetDlgItem(Form.Window(Page), First), nullptr);
    Form.Show();
    Form.Find<TPanel>(Page).SetVisible(true);
    ExpectMadeInOrder(Form);
    Form.Hide();
}

TEST(Form, AWaitingRowAskedForItsWindowHasAllMade)
{
    Application.Initialize();
    TPageForm Form;
    // The last row of the page first: the others still come before it.
    EXPECT_NE(Form.Window(Auto), nullptr);
    Form.Show();
    Form.Find<TPanel>(Page).SetVisible(true);
    ExpectMadeInOrder(Form);
    Form.Hide();
}

TEST(Form, MakeWaitingControlsMakesTheRowsOfEveryHiddenPage)
{
    Application.Initialize();
    TPageForm Form;
    Form.MakeWaitingControls();
    EXPECT_NE(GetDlgItem(Form.Window(Page), First), nullptr);
    Form.Show();
    ShowWindow(Form.Window(Page), SW_SHOWNA);
    ExpectMadeInOrder(Form);
    Form.Hide();
}

}  // namespace
