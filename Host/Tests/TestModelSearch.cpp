/*
 * Searches a library of six model files through the library panel and checks the listed rows, the
 * count text and the selection that follow. All tests but the one that types before any scan first
 * call MakeLibrary, so the counts they expect depend on the names given there. Searches go through
 * the inherited Search helper, except where the test of the typing delay enters text and pumps
 * frames itself.
 */
#include "LibraryPanelTest.h"

using namespace Velquorin::TestKit;

class ModelSearch : public FLibraryPanelTest
{
protected:
	void MakeLibrary()
	{
		MakeFiles({ "Armchair.obj", "chair.fbx", "props/glbviewer.obj", "props/table.glb", "old lamp.fbx", "lamp.stl" });
		ChooseLibrary();
	}
};

TEST_F(ModelSearch, ListsTheModelsWhoseNameContainsTheTextIgnoringCase)
{
	MakeLibrary();

	struct FCase
	{
		const TCHAR* Query;
		TArray<FString> Expected;
		const TCHAR* Count;
	};
	// Expected is compared in row order, which ignores case. The text is not trimmed: "lamp "
	// finds nothing, because a dot follows "lamp" in both names that have it.
	const FCase Cases[] = {
		{ TEXT("CHAIR"), { TEXT("Armchair.obj"), TEXT("chair.fbx") }, TEXT("2 of 6 3D files") },
		{ TEXT("glb"), { TEXT("glbviewer.obj"), TEXT("table.glb") }, TEXT("2 of 6 3D files") },
		{ TEXT(" "), { TEXT("old lamp.fbx") }, TEXT("1 of 6 3D files") },
		{ TEXT("lamp "), {}, TEXT("0 of 6 3D files") },
		{ TEXT(".FBX"), { TEXT("chair.fbx"), TEXT("old lamp.fbx") }, TEXT("2 of 6 3D files") },
		{ TEXT("zzz"), {}, TEXT("0 of 6 3D files") },
		{ TEXT(""), { TEXT("Armchair.obj"), TEXT("chair.fbx"), TEXT("glbviewer.obj"), TEXT("lamp.stl"), TEXT("old lamp.fbx"), TEXT("table.glb") },
			TEXT("6 of 6 3D files") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Query));
		Search(Case.Query);
		EXPECT_EQ(Rows(), Case.Expected);
		EXPECT_EQ(CountText(), Case.Count);
	}
}

TEST_F(ModelSearch, FiltersOnlyOnceTypingPausesOrTheTextIsCommitted)
{
	MakeLibrary();

	ASSERT_TRUE(SearchBox()->HostTypeText(FText::FromString(TEXT("chair"))));
	Editor->PumpFrame(0.1f);
	EXPECT_EQ(CountText(), TEXT("6 of 6 3D files")) << "still typing";
	ASSERT_TRUE(SearchBox()->HostTypeText(FText::FromString(TEXT("chai"))));
	// Now 0.3 s have passed since "chair" but only 0.2 s since "chai". The next 0.1 s completes
	// the pause, so the delay must lie above 0.2 s and be over by 0.3 s.
	Editor->PumpFrame(0.2f);
	EXPECT_EQ(CountText(), TEXT("6 of 6 3D files")) << "the pause counts from the last keystroke";
	Editor->PumpFrame(0.1f);
	EXPECT_EQ(CountText(), TEXT("2 of 6 3D files"));

	ASSERT_TRUE(SearchBox()->HostTypeText(FText::FromString(TEXT("table"))));
	SearchBox()->HostCommitText(ETextCommit::OnEnter);
	EXPECT_EQ(CountText(), TEXT("1 of 6 3D files")) << "Enter filters at once";
	// The count has to change before a frame passes; the rows are read after one.
	Editor->PumpFrame();
	EXPECT_EQ(Rows(), TArray<FString>{ TEXT("table.glb") });
}

TEST_F(ModelSearch, TypingBeforeAnyScanCountsNothing)
{
	Search(TEXT("chair"));
	EXPECT_EQ(CountText(), TEXT("0 of 0 3D files"));
	EXPECT_EQ(Rows().Num(), 0);
}

TEST_F(ModelSearch, RescanListsEverythingAndKeepsTheSearchText)
{
	MakeLibrary();
	Search(TEXT("chair"));
	ASSERT_EQ(CountText(), TEXT("2 of 6 3D files"));

	ChooseLibrary();
	EXPECT_EQ(CountText(), TEXT("6 of 6 3D files"));
	EXPECT_EQ(Rows().Num(), 6);
	EXPECT_EQ(SearchBox()->GetText().ToString(), TEXT("chair"));

	// The text applies again at its next change.
	Search(TEXT("chai"));
	EXPECT_EQ(Rows(), (TArray<FString>{ TEXT("Armchair.obj"), TEXT("chair.fbx") }));
}

TEST_F(ModelSearch, SelectionStaysWhileItMatchesAndIsDroppedOnceItDoesNot)
{
	MakeLibrary();
	ClickRow(TEXT("chair.fbx"));
	// Keeps the model object itself, so the check after the search compares identity and not just
	// the file name.
	const TSharedPtr<Velquorin::FModelFile> Selected = Selection()[0];

	Search(TEXT("CHAIR"));
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0], Selected);
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("chair.fbx") });

	Search(TEXT("lamp"));
	EXPECT_EQ(Selection().Num(), 0);

	Search(TEXT(""));
	EXPECT_EQ(Rows().Num(), 6);
	EXPECT_EQ(Selection().Num(), 0) << "a dropped selection does not come back with its row";
	EXPECT_EQ(HighlightedRows().Num(), 0);
}
