/*
 * Checks the library window as a Slate object: its title, size and chrome, the borders that frame
 * it, how its splitter shares out the width, and how its close button ends it. The tests read the
 * fixture's Window and find widgets by type name or button caption. Where they index a search
 * result, they rely on the order in which the widgets are found, so moving a border or text in the
 * layout can break them. The last two tests destroy the window through its own button.
 */
#include "LibraryPanelTest.h"

#include "Framework/Application/SlateApplication.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

using namespace Velquorin::TestKit;

class LibraryWindow : public FLibraryPanelTest
{
};

TEST_F(LibraryWindow, OpensAsATopmostWindowWithoutEngineChrome)
{
	// Equals with CaseSensitive is used because FString's == ignores letter case and would accept
	// a wrongly cased title.
	EXPECT_TRUE(Window->GetTitle().ToString().Equals(TEXT("Velquorin Library"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(1640.0, 1000.0));
	EXPECT_TRUE(Window->IsTopmostWindow());
	EXPECT_TRUE(Window->HostIsDragAnywhere());
	EXPECT_TRUE(Window->HasMaximizeBox());
	EXPECT_TRUE(Window->HasMinimizeBox());
	EXPECT_TRUE(Window->HasCloseBox());
	EXPECT_FALSE(Window->HasOSWindowBorder());
	EXPECT_EQ(Window->GetSizingRule(), ESizingRule::UserSized);
	EXPECT_EQ(Window->HostGetAutoCenter(), EAutoCenter::PreferredWorkArea);

	// The title reaches only the window object: nothing inside draws it.
	const TArray<FString> Texts = VisibleTexts(Window.ToSharedRef());
	EXPECT_FALSE(Texts.Contains(TEXT("Velquorin Library")));
	// This is an ASSERT because the next lines index the array, which must not happen when texts
	// are absent.
	ASSERT_GE(Texts.Num(), 3);
	EXPECT_TRUE(Texts[0].Equals(TEXT("Velquorin"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Texts[1].Equals(TEXT("Your model library"), ESearchCase::CaseSensitive));

	// StaticCastSharedRef checks nothing at run time, so the type name searched for must match the
	// type cast to.
	const TSharedPtr<STextBlock> Title = StaticCastSharedRef<STextBlock>(FindWidgetsOfType(Window.ToSharedRef(), TEXT("STextBlock"))[0]);
	EXPECT_EQ(Title->GetFont(), FAppStyle::Get().GetFontStyle(TEXT("HeadingMedium")));

	const TSharedPtr<SButton> Close = FindButton(Window.ToSharedRef(), TEXT("X"));
	ASSERT_TRUE(Close.IsValid());
	EXPECT_TRUE(Close->HostGetToolTipText().ToString().Equals(TEXT("Close asset library"), ESearchCase::CaseSensitive));
}

TEST_F(LibraryWindow, FramesAreGroupBordersAroundHeaderAndPanels)
{
	const FSlateBrush* GroupBorder = FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder"));
	const TArray<TSharedRef<SWidget>> Borders = FindWidgetsOfType(Window.ToSharedRef(), TEXT("SBorder"));
	ASSERT_GE(Borders.Num(), 4);

	const TSharedRef<SBorder> Root = StaticCastSharedRef<SBorder>(Borders[0]);
	EXPECT_EQ(Root->HostGetBorderImage(), GroupBorder);
	EXPECT_EQ(Root->HostGetPadding(), FMargin(0.0f));

	const TSharedRef<SBorder> Header = StaticCastSharedRef<SBorder>(Borders[1]);
	EXPECT_EQ(Header->HostGetBorderImage(), GroupBorder);
	EXPECT_EQ(Header->HostGetPadding(), FMargin(20.0f, 14.0f, 20.0f, 14.0f));
}

TEST_F(LibraryWindow, SplitterGivesBothPanelsTheirShareAndMinimum)
{
	const TSharedPtr<SSplitter> Splitter = FindWidgetOfType<SSplitter>(Window.ToSharedRef(), TEXT("SSplitter"));
	ASSERT_TRUE(Splitter.IsValid());
	EXPECT_EQ(Splitter->GetOrientation(), Orient_Horizontal);

	// At 1005 wide, 1000 is left after the handle: 27% would be 270, below the library's minimum
	// of 280, so it gets 280 and the preview 720. At 805 the same minimum leaves 520 of 800.
	struct FCase
	{
		float Width;
		float ExpectedLibrary;
		float ExpectedPreview;
	};
	// 1612 is the window's width less the layout's padding; the handle takes 5.
	const FCase Cases[] = {
		{ 1612.0f, 0.27f * 1607.0f, 0.73f * 1607.0f },
		{ 1005.0f, 280.0f, 720.0f },
		{ 805.0f, 280.0f, 520.0f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Width);
		const TArray<float> Sizes = Splitter->HostComputeSlotSizes(Case.Width);
		ASSERT_EQ(Sizes.Num(), 2);
		EXPECT_NEAR(Sizes[0], Case.ExpectedLibrary, 0.01f);
		EXPECT_NEAR(Sizes[1], Case.ExpectedPreview, 0.01f);
	}
}

TEST_F(LibraryWindow, CloseButtonDestroysTheWindowThroughTheEngineWithinTheClick)
{
	const TSharedPtr<SButton> Close = FindButton(Window.ToSharedRef(), TEXT("X"));
	// The leftover file must exist before the click, or the missing folder below would not show
	// that the purge ran.
	WriteFile(ProjectPath("Intermediate/VelquorinPreview/old.bin"));
	Click(Close);
	EXPECT_TRUE(Close->HostGetLastClickReply().IsEventHandled());

	// No frame is pumped after the click, so these checks hold only if the whole shutdown happens
	// inside it.
	EXPECT_TRUE(Window->HostIsDestroyRequested());
	EXPECT_TRUE(Window->HostIsDestroyed()) << "the engine destroys the window before the request returns";
	EXPECT_FALSE(FindWindow(TEXT("Velquorin Library")).IsValid());
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Intermediate/VelquorinPreview"))) << "its closed handler has purged";
}

TEST_F(LibraryWindow, ButtonOfADestroyedWindowNoLongerReachesIt)
{
	const TSharedPtr<SButton> Close = FindButton(Window.ToSharedRef(), TEXT("X"));
	// The weak pointer shows when the window is really freed. The fixture's own reference is
	// dropped and a frame pumped first; if anything still held the window, the second click would
	// not test a dead one.
	TWeakPtr<SWindow> WeakWindow = Window;
	Click(Close);
	Window.Reset();
	Editor->PumpFrame();
	ASSERT_FALSE(WeakWindow.IsValid());

	// The button outlives its window here; its handler must not run on the freed window.
	Close->SimulateClick();
	EXPECT_TRUE(Close->HostGetLastClickReply().IsEventHandled());
	EXPECT_FALSE(FindWindow(TEXT("Velquorin Library")).IsValid());
}
