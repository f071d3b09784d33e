/*
 * Works the library panel as a user would, by clicking, typing and scrolling, and checks its rows,
 * its selection and the texts around the list. Tests write files into Library, choose that folder,
 * and then read the widgets. HighlightedRows tells what the rows show and Selection what the list
 * holds; the two differ once the selected row is scrolled out of view. After scrolling or
 * right-clicking directly, a test pumps a frame before it reads the result.
 */
#include "LibraryPanelTest.h"

#include <cstdio>

#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Text/STextBlock.h"

using namespace Velquorin::TestKit;

class LibraryPanel : public FLibraryPanelTest
{
};

TEST_F(LibraryPanel, StartsWithCaptionFolderChooserEmptyFolderBoxSearchAndPrompt)
{
	const TArray<FString> Texts = VisibleTexts(Window.ToSharedRef());
	const int32 Caption = Texts.IndexOfByKey(TEXT("BROWSE LIBRARY"));
	ASSERT_NE(Caption, INDEX_NONE);
	ASSERT_GE(Texts.Num(), Caption + 5);
	// Five neighbouring texts are compared from the caption on, so a text slipped in between fails
	// the test as well as a missing one.
	const TArray<FString> Panel = { Texts[Caption], Texts[Caption + 1], Texts[Caption + 2], Texts[Caption + 3], Texts[Caption + 4] };
	EXPECT_EQ(Panel, (TArray<FString>{ TEXT("BROWSE LIBRARY"), TEXT("Choose library folder..."), TEXT("No library selected"), TEXT("Search models"),
		TEXT("Choose a folder to scan") }));
	EXPECT_EQ(Rows().Num(), 0);

	const TArray<TSharedRef<SWidget>> TextBlocks = FindWidgetsOfType(Window.ToSharedRef(), TEXT("STextBlock"));
	const TSharedRef<SWidget>* CaptionBlock = TextBlocks.FindByPredicate([](const TSharedRef<SWidget>& Widget) { return ReadText(Widget) == TEXT("BROWSE LIBRARY"); });
	ASSERT_NE(CaptionBlock, nullptr);
	EXPECT_EQ(StaticCastSharedRef<STextBlock>(*CaptionBlock)->GetFont(), FAppStyle::Get().GetFontStyle(TEXT("SmallFont")));

	// The folder box only shows the chosen folder; the user cannot type into it.
	const TSharedRef<SEditableTextBox> FolderBox = StaticCastSharedRef<SEditableTextBox>(FindWidgetsOfType(Window.ToSharedRef(), TEXT("SEditableTextBox"))[0]);
	EXPECT_FALSE(FolderBox->HostTypeText(FText::FromString(TEXT("C:/Models"))));
	EXPECT_EQ(FolderBoxText(), TEXT("No library selected"));
}

TEST_F(LibraryPanel, RowsReadTheFileNameWithRoomAroundIt)
{
	MakeFiles({ "Chair.FBX", "lamp.obj" });
	ChooseLibrary();

	const TArray<TSharedRef<SWidget>> RowWidgets = FindRows(Window.ToSharedRef());
	ASSERT_EQ(RowWidgets.Num(), 2);
	// The == of FString ignores case, so only a case-sensitive Equals shows that the name keeps
	// its capitals.
	EXPECT_TRUE(ReadText(RowWidgets[0]).Equals(TEXT("Chair.FBX"), ESearchCase::CaseSensitive));
	for (const TSharedRef<SWidget>& Row : RowWidgets)
	{
		EXPECT_EQ(StaticCastSharedRef<SBorder>(Row)->HostGetPadding(), FMargin(6.0f, 4.0f, 6.0f, 4.0f));
	}
}

TEST_F(LibraryPanel, ClickSelectsOneModelAtATime)
{
	MakeFiles({ "chair.fbx", "lamp.obj", "table.glb" });
	ChooseLibrary();

	ClickRow(TEXT("chair.fbx"));
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("chair.fbx") });

	ClickRow(TEXT("table.glb"));
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("table.glb") });
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0]->FileName, TEXT("table.glb"));

	// Comparing the pointer afterwards shows that the list holds the very same record, not another
	// one with an equal name.
	const TSharedPtr<Velquorin::FModelFile> Selected = Selection()[0];
	ClickRow(TEXT("table.glb"));
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0], Selected) << "clicking the selected row keeps it selected";
}

TEST_F(LibraryPanel, ListMakesRowsOnlyForWhatIsInViewAndWhatScrollingBringsIn)
{
	for (int32 Index = 0; Index < 1200; ++Index)
	{
		char Name[32];
		// Four digits make name order equal number order, so the item at index 677 is
		// "model0677.obj". Without the zeros, "model10" would come before "model2".
		std::snprintf(Name, sizeof(Name), "model%04d.obj", Index);
		WriteFile(Library / Name);
	}
	ChooseLibrary();

	const TArray<FString> First = RowsInView();
	// The exact number of rows depends on the height of the list, so the test allows a range from
	// 10 to 60.
	ASSERT_GE(First.Num(), 10);
	ASSERT_LE(First.Num(), 60) << "a list holds rows for the items its height shows, not for all";
	EXPECT_EQ(List()->GetNumGeneratedChildren(), First.Num());
	EXPECT_EQ(First[0], TEXT("model0000.obj"));
	// A weak pointer, so that the test does not itself keep the row alive.
	const TWeakPtr<SWidget> FirstRow = FindRows(Window.ToSharedRef())[0];

	ClickRow(TEXT("model0003.obj"));
	// The offset counts items, not pixels: 600 brings "model0600.obj" to the top. The rows are
	// made in the next frame.
	List()->SetScrollOffset(600.0f);
	Editor->PumpFrame();
	const TArray<FString> Middle = RowsInView();
	ASSERT_EQ(Middle.Num(), First.Num());
	EXPECT_EQ(Middle[0], TEXT("model0600.obj"));
	EXPECT_FALSE(FirstRow.IsValid()) << "a row scrolled out of view is released";

	// The selection belongs to the item, not to its row: it stays while the row is out of view.
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0]->FileName, TEXT("model0003.obj"));
	EXPECT_TRUE(HighlightedRows().IsEmpty());

	List()->ScrollToBottom();
	Editor->PumpFrame();
	const TArray<FString> Last = RowsInView();
	ASSERT_FALSE(Last.IsEmpty());
	EXPECT_EQ(Last.Last(), TEXT("model1199.obj"));
	// The end of the list may show fewer rows than the top, but not more.
	EXPECT_LE(Last.Num(), First.Num());

	List()->ScrollToTop();
	Editor->PumpFrame();
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("model0003.obj") });
	// Rows returns all 1200 names although at most 60 rows exist at a time, so it has to scroll
	// through the list.
	const TArray<FString> All = Rows();
	ASSERT_EQ(All.Num(), 1200);
	EXPECT_EQ(All[0], TEXT("model0000.obj"));
	EXPECT_EQ(All[677], TEXT("model0677.obj"));
	EXPECT_EQ(All[1199], TEXT("model1199.obj"));
	EXPECT_EQ(RowsInView(), First) << "reading every row scrolls the list back where it was";
}

TEST_F(LibraryPanel, RightClickSelectsTheRowUnderThePointer)
{
	MakeFiles({ "chair.fbx", "lamp.obj" });
	ChooseLibrary();

	RightClickRow(Window.ToSharedRef(), TEXT("lamp.obj"));
	Editor->PumpFrame();
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("lamp.obj") });
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0]->FileName, TEXT("lamp.obj"));
	EXPECT_TRUE(IsTextShown(TEXT("Preview is off. Click Preview Asset to load this model."))) << "the selection handler ran";

	const TSharedPtr<Velquorin::FModelFile> Selected = Selection()[0];
	RightClickRow(Window.ToSharedRef(), TEXT("lamp.obj"));
	Editor->PumpFrame();
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0], Selected) << "a right-click on the selected row keeps it";

	// A right-click on another row replaces the selection instead of adding to it.
	RightClickRow(Window.ToSharedRef(), TEXT("chair.fbx"));
	Editor->PumpFrame();
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("chair.fbx") });
}
