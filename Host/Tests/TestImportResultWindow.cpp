/*
 * Checks the modal window that reports the outcome of "Import selected": its layout, how it closes
 * and is freed, and that each report gets a new one. The click does not return while the window is
 * open, so PressImportSelected hands over the callback that plays the user before it clicks.
 * Checks on the open window therefore sit inside the callback, and checks on what is left behind
 * follow the call. The editor fixture keeps a record of each modal window that can still be read
 * after the window is gone.
 */
#include "ImportPanelTest.h"

#include "Framework/Application/SlateApplication.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

using namespace Velquorin::TestKit;

class ImportResultWindow : public FImportPanelTest
{
protected:
	/** Presses "Import selected" with the next result window answered by Answer. */
	void PressImportSelected(TFunction<void(const TSharedRef<SWindow>&)> Answer)
	{
		// The answer has to be in place before the click, which opens the window and waits for it
		// to close.
		Editor->AnswerModalWindow(MoveTemp(Answer));
		ClickButton(Window.ToSharedRef(), TEXT("Import selected"));
		Editor->PumpFrame();
	}
};

TEST_F(ImportResultWindow, ShowsTheMessageAboveARightAlignedOkInAModalWindowAboveTheLibrary)
{
	// If no window opened, the callback and its checks would be skipped without a failure; the
	// flag, checked at the end, catches that.
	bool bAnswered = false;
	PressImportSelected([this, &bAnswered](const TSharedRef<SWindow>& ResultWindow)
	{
		bAnswered = true;
		// No model has been selected, so the report asks for one. The whole outline is compared,
		// so an additional widget or text fails the test too.
		EXPECT_EQ(Outline(ResultWindow), TEXT("Window \"Import result\"\n  Import result\n  --\n    Select a 3D file to import.\n    [OK]\n"));

		// A small window that fits its text, stays above the others and can only be closed.
		EXPECT_TRUE(ResultWindow->IsModalWindow());
		EXPECT_EQ(ResultWindow->GetParentWindow(), Window);
		EXPECT_EQ(ResultWindow->GetSizingRule(), ESizingRule::Autosized);
		EXPECT_FALSE(ResultWindow->HasMaximizeBox());
		EXPECT_FALSE(ResultWindow->HasMinimizeBox());
		EXPECT_TRUE(ResultWindow->HasCloseBox());
		EXPECT_TRUE(ResultWindow->IsTopmostWindow());
		EXPECT_TRUE(ResultWindow->HostGetFocusWhenFirstShown());
		EXPECT_EQ(ResultWindow->HostGetAutoCenter(), EAutoCenter::PreferredWorkArea);
		EXPECT_EQ(ResultWindow->HostGetActivationPolicy(), EWindowActivationPolicy::Always);
		EXPECT_TRUE(ResultWindow->HostCreatesTitleBar());
		EXPECT_EQ(ResultWindow->GetType(), EWindowType::Normal);
		EXPECT_EQ(ResultWindow->GetClientSizeInScreen(), FVector2D(0.0, 0.0));
		EXPECT_EQ(FSlateApplication::Get().GetActiveModalWindow(), ResultWindow);

		// The frame around the message, and the message wrapping in the default text style.
		const TSharedRef<SBorder> Frame = StaticCastSharedRef<SBorder>(ResultWindow->GetContent());
		EXPECT_EQ(Frame->HostGetBorderImage(), FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")));
		EXPECT_EQ(Frame->HostGetPadding(), FMargin(20.0f));
		const TSharedPtr<SVerticalBox> Column = FindWidgetOfType<SVerticalBox>(Frame, TEXT("SVerticalBox"));
		ASSERT_TRUE(Column.IsValid());
		// The slots are read by index below, so the count must hold first. A failed ASSERT leaves
		// only this callback, and then OK is not clicked.
		ASSERT_EQ(Column->NumSlots(), 2);
		EXPECT_EQ(Column->GetSlot(0).GetSizeRule(), SBoxPanel::FSlot::ESizeRule::SizeRule_Auto);
		// FMargin takes left, top, right and bottom, so the 18 units are the gap between the
		// message and the button.
		EXPECT_EQ(Column->GetSlot(0).GetPadding(), FMargin(0.0f, 0.0f, 0.0f, 18.0f));
		EXPECT_EQ(Column->GetSlot(1).GetSizeRule(), SBoxPanel::FSlot::ESizeRule::SizeRule_Auto);
		EXPECT_EQ(Column->GetSlot(1).GetHorizontalAlignment(), HAlign_Right);
		EXPECT_EQ(Column->GetSlot(1).GetPadding(), FMargin(0.0f));
		const TSharedPtr<STextBlock> Text = FindWidgetOfType<STextBlock>(Frame, TEXT("STextBlock"));
		ASSERT_TRUE(Text.IsValid());
		EXPECT_TRUE(Text->HostGetAutoWrapText());
		EXPECT_FALSE(Text->HostHasFont());

		const TSharedPtr<SButton> Ok = FindButton(ResultWindow, TEXT("OK"));
		// The click closes the window, but Ok is a shared pointer and keeps the button alive for
		// reading its reply.
		Click(Ok);
		EXPECT_TRUE(Ok->HostGetLastClickReply().IsEventHandled());
	});
	EXPECT_TRUE(bAnswered);
}

TEST_F(ImportResultWindow, OkOrTheTitleBarClosesOnlyTheResultWindowAndFreesIt)
{
	struct FCase
	{
		const char* Name;
		TFunction<void(const TSharedRef<SWindow>&)> Close;
	};
	const FCase Cases[] = {
		{ "OK", [](const TSharedRef<SWindow>& ResultWindow) { ClickButton(ResultWindow, TEXT("OK")); } },
		{ "title bar", [](const TSharedRef<SWindow>& ResultWindow) { ResultWindow->RequestDestroyWindow(); } },
	};

	// The empty callback adds no mesh. The test needs a report to close, whatever its text is.
	MakeModel("Chair.fbx", [](UE::Host::FImportBuilder&) {});
	ChooseLibrary();
	// A folder on disk below the project's Content is shown as a package path: "Content/Models"
	// becomes "/Game/Models".
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Models"));
	ChooseCategory(TEXT("Foliage"));
	ClickRow(TEXT("Chair.fbx"));

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		PressImportSelected([&Case](const TSharedRef<SWindow>& ResultWindow)
		{
			Case.Close(ResultWindow);
			EXPECT_TRUE(ResultWindow->HostIsDestroyed()) << "destroyed before the close returns, inside the modal loop";
			EXPECT_FALSE(FSlateApplication::Get().GetActiveModalWindow().IsValid());
		});

		// Read after the press, when the newest record is the last one.
		const FModalWindowRecord& Report = Editor->GetModalWindows().Last();
		EXPECT_EQ(Report.Title, TEXT("Import result"));
		EXPECT_FALSE(Report.Window.IsValid()) << "nothing holds the result window once it is closed";
		EXPECT_EQ(FindWindow(TEXT("Velquorin Library")), Window);
		EXPECT_FALSE(FindWindow(TEXT("Import result")).IsValid());
		EXPECT_TRUE(Window->GetChildWindows().IsEmpty());
		// The library window keeps its destination, category and selected row, so the second case
		// can press the button again without setting them up anew.
		EXPECT_FALSE(Window->HostIsDestroyRequested());
		EXPECT_EQ(DestinationShown(), TEXT("/Game/Models"));
		EXPECT_EQ(CategoryShown(), TEXT("Foliage"));
		EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("Chair.fbx") });
	}
}

TEST_F(ImportResultWindow, EveryReportOpensAWindowOfItsOwn)
{
	MakeModel("Chair.fbx", [](UE::Host::FImportBuilder& Builder) { Builder.AddStaticMesh(8, 12); });
	ChooseLibrary();
	// The three presses take three different ways: nothing selected, an import that works, and a
	// refusal because the first import's asset exists.
	EXPECT_EQ(ImportSelected(), TEXT("Select a 3D file to import."));
	ClickRow(TEXT("Chair.fbx"));
	EXPECT_EQ(ImportSelected(), TEXT("Imported 1 asset(s) into /Game/Chair with category General."));
	// The asset is there already and is not replaced, so the same import is now refused.
	EXPECT_TRUE(ImportSelected().StartsWith(TEXT("A model of this name is already imported into /Game/Chair."), ESearchCase::CaseSensitive));

	const TArray<FModalWindowRecord>& Reports = Editor->GetModalWindows();
	ASSERT_EQ(Reports.Num(), 3);
	for (const FModalWindowRecord& Report : Reports)
	{
		EXPECT_EQ(Report.Title, TEXT("Import result"));
		EXPECT_EQ(Report.ParentWindow.Pin(), Window);
		EXPECT_FALSE(Report.Window.IsValid());
	}
	// Records 1 and 2 are the success and the refusal, made with the same row selected.
	EXPECT_NE(Reports[1].Outline, Reports[2].Outline) << "no earlier text is shown again";
}
