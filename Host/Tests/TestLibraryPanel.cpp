#include "LibraryPanelTest.h"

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

	const TSharedPtr<Velquorin::FModelFile> Selected = Selection()[0];
	ClickRow(TEXT("table.glb"));
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0], Selected) << "clicking the selected row keeps it selected";
}
