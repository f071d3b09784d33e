/*
 * Drives the library window's preview switch through clicks and checks what one model import leads
 * to. A test first writes model files and scripts what their import makes, then chooses the
 * library, selects a row and switches the preview on. The click only queues a request;
 * Editor->PumpFrame() runs the import, so checks before the pump see the loading state and checks
 * after it see the result. Results are read from three places that have to agree: the widgets'
 * texts, the recorded import tasks, and the mesh component in the viewport's scene.
 */
#include "LibraryPanelTest.h"

#include <limits>
#include <string>

#include "Animation/AnimationAsset.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Containers/Ticker.h"
#include "EditorViewportClient.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HostEngine.h"
#include "Math/BoxSphereBounds.h"
#include "MessageLogModule.h"
#include "Modules/ModuleManager.h"
#include "PreviewScene.h"
#include "SVelquorinPreviewViewport.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Notifications/SNotificationList.h"
#include "Widgets/SWindow.h"

using namespace Velquorin::TestKit;

namespace
{
	const TCHAR* const PreviewOffText = TEXT("Preview is off. Click Preview Asset to load the selected model.");
	const TCHAR* const NoPreviewText = TEXT("No preview is available for this file format.");
	// Follows the label on a details line, so the whole expected text is, for example, "Vertices:
	// Enable preview to calculate".
	const TCHAR* const NoStatsText = TEXT("Enable preview to calculate");

	/** "Preview_" and 32 upper-case hexadecimal digits. */
	bool IsPreviewName(const FString& Name)
	{
		// The prefix is 8 characters long, so a valid name has 40. A name with 31 digits has 39
		// and fails here, before the loop looks at any digit.
		if (!Name.StartsWith(TEXT("Preview_"), ESearchCase::CaseSensitive) || Name.Len() != 8 + 32)
		{
			return false;
		}
		for (int32 Index = 8; Index < Name.Len(); ++Index)
		{
			const TCHAR Digit = Name[Index];
			// Lower-case digits are refused, so "Preview_" followed by 32 times 'a' is not a
			// preview name.
			if (!((Digit >= TEXT('0') && Digit <= TEXT('9')) || (Digit >= TEXT('A') && Digit <= TEXT('F'))))
			{
				return false;
			}
		}
		return true;
	}
}

/** The library window with models whose imports the test scripts, and the preview switch. */
class PreviewImport : public FLibraryPanelTest
{
protected:
	using FAnimationCombo = SComboBox<UAnimationAsset*>;

	// The base set-up comes first because Root() needs the window. A failed assertion here makes
	// GoogleTest skip the test body, so the tests can use Viewport without checking it.
	void SetUp() override
	{
		FLibraryPanelTest::SetUp();
		Viewport = FindWidgetOfType<SVelquorinPreviewViewport>(Root(), TEXT("SVelquorinPreviewViewport"));
		ASSERT_TRUE(Viewport.IsValid());
	}

	void TearDown() override
	{
		// Drops the fixture's strong reference before the base class tears down, so the widget is
		// not kept alive from here.
		Viewport.Reset();
		FLibraryPanelTest::TearDown();
	}

	TSharedRef<SWidget> Root() const
	{
		// ToSharedRef() requires a valid pointer, so no helper that goes through Root() may be
		// called once a test has reset Window.
		return Window.ToSharedRef();
	}

	FString ModelPath(const std::string& Name) const
	{
		return ToFString(Library / Name);
	}

	/** A model file in the library whose import makes what Script makes. */
	void AddModel(const std::string& Name, TFunction<void(UE::Host::FImportBuilder&)> Script)
	{
		// The file's text is only a placeholder. The script is registered under the same full path
		// that the import task later reports as its Filename, so both must come from ModelPath().
		WriteFile(Library / Name, "scripted");
		UE::Host::ScriptImport(ModelPath(Name), Script);
	}

	/** A model whose import makes one static mesh. */
	void AddStaticModel(const std::string& Name)
	{
		// 24 vertices and 12 faces, in that order, as the details panel later shows them.
		AddModel(Name, [](UE::Host::FImportBuilder& Builder) { Builder.AddStaticMesh(24, 12); });
	}

	/** Clicks the preview switch, whatever it reads. */
	void ClickPreviewSwitch()
	{
		// The button's label tells the state: "Preview Asset" while off, "Hide Preview" while on.
		// Trying both lets one helper switch in either direction, so a caller has to know which
		// state it starts from.
		const TSharedPtr<SButton> Switch = FindButton(Root(), TEXT("Preview Asset")).IsValid() ? FindButton(Root(), TEXT("Preview Asset")) : FindButton(Root(), TEXT("Hide Preview"));
		ASSERT_TRUE(Switch.IsValid());
		Click(Switch);
		// Read through the pointer found before the click, because the click changes the label and
		// a new search for the old text would find nothing.
		EXPECT_TRUE(Switch->HostGetLastClickReply().IsEventHandled());
	}

	/** Chooses the library, selects the model and switches the preview on; the import waits for the next frame. */
	void PreviewModel(const FString& Name)
	{
		// The row is selected while the preview is still off, so the switch makes the one request.
		// Calling this with the preview already on would switch it off instead.
		ChooseLibrary();
		ClickRow(Name);
		ClickPreviewSwitch();
	}

	/** The overlay's status line, shown or not. */
	FString StatusText() const
	{
		// Works on a hidden line too, which lets tests tell an empty text from a line that is
		// merely not shown.
		return ReadText(StatusBlock());
	}

	bool IsStatusShown() const
	{
		// Compares widget identity, not text: the block counts as shown when the default search,
		// unlike the one in StatusBlock() that passes false, also returns it.
		return FindWidgetsOfType(Root(), TEXT("STextBlock")).ContainsByPredicate([this](const TSharedRef<SWidget>& Widget) { return Widget == StatusBlock(); });
	}

	bool IsThrobberShown() const
	{
		return !FindWidgetsOfType(Root(), TEXT("SThrobber")).IsEmpty();
	}

	/** The details line that starts with Label ("Vertices: "), or empty when none is shown. */
	FString DetailLine(const FString& Label) const
	{
		// Takes the first visible text with this prefix. A missing line gives an empty string,
		// which fails a comparison with an expected line instead of stopping the test.
		for (const FString& Text : VisibleTexts(Root()))
		{
			if (Text.StartsWith(Label, ESearchCase::CaseSensitive))
			{
				return Text;
			}
		}
		return FString();
	}

	TSharedPtr<FAnimationCombo> AnimationCombo() const
	{
		// Passing false also finds the combo box while it is hidden, so its options can be checked
		// when no animation choice is on screen. Tests that ask whether it shows repeat the search
		// without that argument.
		return FindWidgetOfType<FAnimationCombo>(Root(), TEXT("SComboBox<UAnimationAsset"), false);
	}

	/** The mesh the viewport's scene shows, or null. */
	UObject* ShownMesh() const
	{
		// The first static or skeletal mesh component decides the answer, even if its mesh is
		// null; later components are not looked at. The IsA checks are what make the static casts
		// valid.
		for (UActorComponent* Component : Viewport->GetViewportClient()->GetPreviewScene()->HostGetComponents())
		{
			if (Component && Component->IsA<UStaticMeshComponent>())
			{
				return static_cast<UStaticMeshComponent*>(Component)->GetStaticMesh();
			}
			if (Component && Component->IsA<USkeletalMeshComponent>())
			{
				return static_cast<USkeletalMeshComponent*>(Component)->GetSkeletalMeshAsset();
			}
		}
		return nullptr;
	}

	static const TArray<UE::Host::FImportTaskRecord>& ImportTasks()
	{
		return UE::Host::GetImportTasks();
	}

	/** The live objects the last preview import made, looked up by the paths it reported. */
	static TArray<UObject*> ImportedObjects()
	{
		// Gives one entry for each reported path, in the same order, so indexes match the order in
		// which a script made its objects. An object that has been deleted stays in the list as
		// null rather than shifting the others. The lookups search memory and load nothing.
		TArray<UObject*> Objects;
		if (ImportTasks().IsEmpty())
		{
			// Last() may not be called on an empty array, so no import yet means no objects.
			return Objects;
		}
		for (const FString& Path : ImportTasks().Last().ImportedObjectPaths)
		{
			FString PackageName;
			FString ObjectName;
			// Splits "/Folder/Name.Name" into the package "/Folder/Name" and the object "Name".
			Path.Split(TEXT("."), &PackageName, &ObjectName);
			UPackage* Package = FindPackage(nullptr, *PackageName);
			Objects.Add(Package ? StaticFindObject(nullptr, Package, *ObjectName) : nullptr);
		}
		return Objects;
	}

	// A strong reference: a test that checks that closing frees the window resets it first.
	TSharedPtr<SVelquorinPreviewViewport> Viewport;

private:
	// Both searches pass false so that the block is found while the overlay is hidden. The results
	// are indexed without a check, so the window must be open and its overlay must hold at least
	// one text.
	TSharedRef<SWidget> StatusBlock() const
	{
		// The first text of the viewport's overlay, above "Preview this asset".
		const TSharedRef<SWidget> Overlay = FindWidgetsOfType(Root(), TEXT("SOverlay"), false)[0];
		return FindWidgetsOfType(Overlay, TEXT("STextBlock"), false)[0];
	}
};

TEST_F(PreviewImport, SwitchingOnWithAModelSelectedNotifiesThenImportsOnTheNextTick)
{
	// Starts as true so that the later EXPECT_FALSE also proves that the script ran. The script
	// captures it by reference, which works because the import runs in PumpFrame() while this
	// local still exists.
	bool bMessageLogShownDuringImport = true;
	AddModel("Chair.fbx", [&bMessageLogShownDuringImport](UE::Host::FImportBuilder& Builder)
	{
		bMessageLogShownDuringImport = FModuleManager::GetModuleChecked<FMessageLogModule>(TEXT("MessageLog")).HostCanDisplayMessageLog();
		Builder.AddStaticMesh(24, 12);
	});
	ChooseLibrary();
	ClickRow(TEXT("Chair.fbx"));
	ClickPreviewSwitch();

	const TArray<FNotificationInfo>& Notifications = FSlateNotificationManager::Get().HostGetNotifications();
	// Asserted rather than expected, because the next line indexes the array.
	ASSERT_EQ(Notifications.Num(), 1);
	const FNotificationInfo& Info = Notifications[0];
	EXPECT_EQ(Info.Text.Get().ToString(), TEXT("Preview assets are temporary. Do not save them; Velquorin clears them automatically when you switch assets, close the window, or exit Unreal."));
	EXPECT_FLOAT_EQ(Info.ExpireDuration, 8.0f);
	EXPECT_FALSE(Info.bUseThrobber);
	EXPECT_FALSE(Info.bUseSuccessFailIcons);
	EXPECT_FLOAT_EQ(Info.FadeInDuration, 0.5f);
	EXPECT_FLOAT_EQ(Info.FadeOutDuration, 2.0f);
	EXPECT_TRUE(Info.bFireAndForget);
	EXPECT_TRUE(Info.bUseLargeFont);
	EXPECT_EQ(Info.WidthOverride, FOptionalSize(320.0f));
	EXPECT_EQ(Info.Image, nullptr);
	EXPECT_TRUE(Info.ButtonDetails.IsEmpty());
	EXPECT_FALSE(Info.Hyperlink.IsBound());
	EXPECT_FALSE(Info.CheckBoxStateChanged.IsBound());
	EXPECT_TRUE(Info.SubText.Get().IsEmpty());

	// Nothing is imported inside the click: the request waits for the core ticker.
	EXPECT_EQ(StatusText(), TEXT("Loading Chair.fbx..."));
	EXPECT_TRUE(IsStatusShown());
	EXPECT_TRUE(IsThrobberShown());
	EXPECT_TRUE(ImportTasks().IsEmpty());
	// One entry with a delay of zero means that the core ticker runs the request on its next tick.
	const TArray<FTSTicker::FHostTickerEntry> Entries = FTSTicker::GetCoreTicker().HostGetEntries();
	ASSERT_EQ(Entries.Num(), 1);
	EXPECT_EQ(Entries[0].Name, TEXT("Velquorin.PreviewImport"));
	EXPECT_EQ(Entries[0].Delay, 0.0f);

	Editor->PumpFrame();

	ASSERT_EQ(ImportTasks().Num(), 1);
	const UE::Host::FImportTaskRecord& Task = ImportTasks()[0];
	EXPECT_EQ(Task.Filename, ModelPath("Chair.fbx"));
	EXPECT_TRUE(IsPreviewName(Task.DestinationName)) << TCHAR_TO_UTF8(*Task.DestinationName);
	EXPECT_EQ(Task.DestinationPath, TEXT("/Game/__VelquorinPreview/") + Task.DestinationName) << "a folder of its own";
	ExpectAutomatedInPlaceTask(Task, true);

	const FMessageLogModule& MessageLog = FModuleManager::GetModuleChecked<FMessageLogModule>(TEXT("MessageLog"));
	EXPECT_FALSE(bMessageLogShownDuringImport);
	EXPECT_TRUE(MessageLog.HostCanDisplayMessageLog());
	// The import turns the message log's display off and then on again. The flag read inside the
	// script shows that the off switch comes before the import's work, and
	// HostCanDisplayMessageLog() that the display is restored afterwards.
	ASSERT_EQ(MessageLog.HostGetDisplaySwitches().Num(), 2);
	EXPECT_FALSE(MessageLog.HostGetDisplaySwitches()[0]);
	EXPECT_TRUE(MessageLog.HostGetDisplaySwitches()[1]);

	EXPECT_EQ(PendingPreviewImports(), 0) << "the entry fires once";
	EXPECT_FALSE(IsStatusShown()) << "the shown mesh replaces the overlay";
	EXPECT_FALSE(IsThrobberShown());
	EXPECT_EQ(ShownMesh(), ImportedObjects()[0]);
}

// Each selection adds a ticker entry and leaves the older ones in place, so three are pending
// after three clicks. All three run in the next frame, but only the one for Lamp.fbx may import;
// the single task and "Meshes: 1" show that the other two did nothing.
TEST_F(PreviewImport, ThreeRequestsBeforeTheNextTickImportOnlyTheLast)
{
	AddStaticModel("Bench.fbx");
	AddStaticModel("Chair.fbx");
	AddStaticModel("Lamp.fbx");
	ChooseLibrary();
	ClickPreviewSwitch();
	EXPECT_EQ(StatusText(), TEXT("Select a model, then click Preview Asset."));
	// Switching on with nothing selected must not queue an import, so a frame passes here without
	// a task.
	Editor->PumpFrame();
	EXPECT_TRUE(ImportTasks().IsEmpty());

	// Three selections within one frame, each a request of its own.
	for (const TCHAR* Name : { TEXT("Bench.fbx"), TEXT("Chair.fbx"), TEXT("Lamp.fbx") })
	{
		// Qualified because the fixture's own ClickRow hides the free function of the same name.
		// The free one leaves the request pending, which the count of three below depends on.
		Velquorin::TestKit::ClickRow(Root(), Name);
	}
	EXPECT_EQ(StatusText(), TEXT("Loading Lamp.fbx..."));
	EXPECT_EQ(PendingPreviewImports(), 3);

	Editor->PumpFrame();

	ASSERT_EQ(ImportTasks().Num(), 1);
	EXPECT_EQ(ImportTasks()[0].Filename, ModelPath("Lamp.fbx"));
	EXPECT_EQ(PendingPreviewImports(), 0) << "the stale entries ran once and went";
	EXPECT_EQ(ShownMesh(), ImportedObjects()[0]);
	EXPECT_EQ(DetailLine(TEXT("Meshes: ")), TEXT("Meshes: 1"));
}

// A right click has to select and request just like a left click. The second import replaces the
// first one's counts, so the line reads "Meshes: 1" and not 2.
TEST_F(PreviewImport, RightClickOnARowWithThePreviewOnRequestsItsPreview)
{
	AddStaticModel("Chair.fbx");
	AddStaticModel("Lamp.fbx");
	PreviewModel(TEXT("Chair.fbx"));
	Editor->PumpFrame();
	ASSERT_EQ(ImportTasks().Num(), 1);

	Velquorin::TestKit::RightClickRow(Root(), TEXT("Lamp.fbx"));
	EXPECT_EQ(StatusText(), TEXT("Loading Lamp.fbx..."));
	EXPECT_EQ(PendingPreviewImports(), 1);
	Editor->PumpFrame();

	ASSERT_EQ(ImportTasks().Num(), 2);
	EXPECT_EQ(ImportTasks()[1].Filename, ModelPath("Lamp.fbx"));
	EXPECT_EQ(DetailLine(TEXT("Meshes: ")), TEXT("Meshes: 1"));
}

// The request is already queued when the switch goes off. The entry may still run in the next
// frame, but it must find the preview off and import nothing, and the overlay must return to its
// off text.
TEST_F(PreviewImport, SwitchingOffWhileARequestWaitsImportsNothing)
{
	AddStaticModel("Chair.fbx");
	PreviewModel(TEXT("Chair.fbx"));
	ASSERT_EQ(PendingPreviewImports(), 1);

	ClickPreviewSwitch();
	Editor->PumpFrame();

	EXPECT_TRUE(ImportTasks().IsEmpty());
	EXPECT_EQ(PendingPreviewImports(), 0);
	EXPECT_EQ(StatusText(), PreviewOffText);
	EXPECT_TRUE(IsStatusShown());
	EXPECT_FALSE(IsThrobberShown());
	EXPECT_EQ(DetailLine(TEXT("Vertices: ")), FString(TEXT("Vertices: ")) + NoStatsText);
}

TEST_F(PreviewImport, ClosingTheWindowWhileARequestWaitsDoesNothing)
{
	AddStaticModel("Chair.fbx");
	PreviewModel(TEXT("Chair.fbx"));
	ASSERT_EQ(PendingPreviewImports(), 1);

	ClickButton(Root(), TEXT("X"));
	// Only a weak pointer is kept, and both strong references of the fixture are dropped before
	// the frame is pumped. Whatever still held the window afterwards would then be the pending
	// request. From here on the checks avoid Root(), which needs Window.
	const TWeakPtr<SWindow> Closed = Window;
	Viewport.Reset();
	Window.Reset();
	Editor->PumpFrame();

	EXPECT_FALSE(Closed.IsValid()) << "the pending request must not keep the window alive";
	EXPECT_TRUE(ImportTasks().IsEmpty());
	EXPECT_EQ(PendingPreviewImports(), 0);
}

// Both files hold the same three meshes and differ only in where the skeletal one comes. Vertices
// add up to 1,000,000 + 200,000 + 34,567 = 1,234,567, faces to 200,000 + 30,000 + 4,567 = 234,567,
// and material slots to 3 + 2 + 1 = 6. The separate material asset is the fourth imported object
// and adds to none of these sums.
TEST_F(PreviewImport, MeshesOfEveryKindAreCountedAndTheFirstIsShown)
{
	struct FCase
	{
		const char* Name;
		bool bSkeletalFirst;
	};
	const FCase Cases[] = {
		{ "StaticFirst.fbx", false },
		{ "SkeletalFirst.fbx", true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Copied into a local and captured by value, because the script runs in the second loop,
		// long after this iteration's variables are gone.
		const bool bSkeletalFirst = Case.bSkeletalFirst;
		AddModel(Case.Name, [bSkeletalFirst](UE::Host::FImportBuilder& Builder)
		{
			if (bSkeletalFirst)
			{
				Builder.AddSkeletalMesh(1000000u, 200000, 3);
			}
			Builder.AddStaticMesh(200000, 30000, 2);
			Builder.AddMaterial();
			Builder.AddStaticMesh(34567, 4567, 1);
			if (!bSkeletalFirst)
			{
				Builder.AddSkeletalMesh(1000000u, 200000, 3);
			}
		});
	}
	ChooseLibrary();
	ClickPreviewSwitch();

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The preview is already on, so selecting a row is enough to request its import; using the
		// switch again would turn it off.
		ClickRow(UTF8_TO_TCHAR(Case.Name));
		Editor->PumpFrame();

		const TArray<UObject*> Objects = ImportedObjects();
		ASSERT_EQ(Objects.Num(), 4);
		EXPECT_EQ(ShownMesh(), Objects[0]);
		EXPECT_EQ(Objects[0]->IsA<USkeletalMesh>(), Case.bSkeletalFirst);
		EXPECT_EQ(DetailLine(TEXT("Meshes: ")), TEXT("Meshes: 3"));
		EXPECT_EQ(DetailLine(TEXT("Materials: ")), TEXT("Materials: 6")) << "material slots count, not material assets";
		EXPECT_EQ(DetailLine(TEXT("Vertices: ")), TEXT("Vertices: 1,234,567"));
		EXPECT_EQ(DetailLine(TEXT("Faces: ")), TEXT("Faces: 234,567"));
		EXPECT_TRUE(StatusText().IsEmpty());
	}
}

// The null entry is passed over, and the static mesh made by AddObject has no render data. Both
// meshes count, and each brings one material slot, giving 2 and 2. The 10 vertices and 4 faces
// come from the skeletal mesh alone.
TEST_F(PreviewImport, MeshesWithoutRenderDataCountOnlyThemselvesAndTheirMaterials)
{
	AddModel("Unbuilt.fbx", [](UE::Host::FImportBuilder& Builder)
	{
		Builder.AddNullEntry();
		UStaticMesh* Unbuilt = static_cast<UStaticMesh*>(Builder.AddObject(UStaticMesh::StaticClass()));
		Unbuilt->GetStaticMaterials().Add(FStaticMaterial(nullptr, TEXT("Slot0")));
		// A box with half-sizes of 10 and a sphere around it: 10 times the square root of 3 is
		// about 17.3.
		Unbuilt->HostSetBounds(FBoxSphereBounds(FVector::ZeroVector, FVector(10.0, 10.0, 10.0), 17.3));
		Builder.AddSkeletalMesh(10u, 4, 1);
	});
	PreviewModel(TEXT("Unbuilt.fbx"));
	Editor->PumpFrame();

	EXPECT_EQ(ShownMesh(), ImportedObjects()[0]);
	EXPECT_EQ(DetailLine(TEXT("Meshes: ")), TEXT("Meshes: 2"));
	EXPECT_EQ(DetailLine(TEXT("Materials: ")), TEXT("Materials: 2"));
	EXPECT_EQ(DetailLine(TEXT("Vertices: ")), TEXT("Vertices: 10"));
	EXPECT_EQ(DetailLine(TEXT("Faces: ")), TEXT("Faces: 4"));
}

// Covers imports that make animations only, materials only, nothing at all, and a file that cannot
// be read as a model. In each case the import does run, and the user then sees that there is no
// preview.
TEST_F(PreviewImport, FilesWithoutAMeshHaveNoPreviewAndLeaveNothingBehind)
{
	struct FCase
	{
		const char* Name;
		TFunction<void(UE::Host::FImportBuilder&)> Script;
	};
	const FCase Cases[] = {
		{ "Walk.fbx", [](UE::Host::FImportBuilder& Builder) { Builder.AddAnimation(); Builder.AddAnimation(); } },
		{ "Paint.fbx", [](UE::Host::FImportBuilder& Builder) { Builder.AddMaterial(); Builder.AddMaterial(); } },
		{ "Empty.fbx", [](UE::Host::FImportBuilder&) {} },
		{ "Broken.fbx", nullptr },
	};
	for (const FCase& Case : Cases)
	{
		// A null script converts to false, which marks the file that goes through the importer
		// unscripted.
		if (Case.Script)
		{
			AddModel(Case.Name, Case.Script);
		}
		else
		{
			// Nobody scripted it: the importer reads it and finds no model in it.
			WriteFile(Library / Case.Name, "this is not a model file");
		}
	}
	ChooseLibrary();
	ClickPreviewSwitch();

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ClickRow(UTF8_TO_TCHAR(Case.Name));
		Editor->PumpFrame();

		ASSERT_FALSE(ImportTasks().IsEmpty());
		EXPECT_EQ(ImportTasks().Last().Filename, ModelPath(Case.Name));
		EXPECT_EQ(StatusText(), NoPreviewText);
		EXPECT_TRUE(IsStatusShown());
		EXPECT_FALSE(IsThrobberShown());
		EXPECT_EQ(ShownMesh(), nullptr);
		EXPECT_EQ(DetailLine(TEXT("Meshes: ")), FString(TEXT("Meshes: ")) + NoStatsText);
		// Matters most after Walk.fbx, whose two animations were imported and then deleted:
		// neither the options nor the selection may still point to them.
		EXPECT_TRUE(AnimationCombo()->HostGetOptionsSource()->IsEmpty());
		EXPECT_EQ(AnimationCombo()->GetSelectedItem(), nullptr);
		// Checks by package name, since the objects are gone. A file whose import reported no
		// paths passes this loop without a check.
		for (const FString& Path : ImportTasks().Last().ImportedObjectPaths)
		{
			FString PackageName;
			Path.Split(TEXT("."), &PackageName, nullptr);
			EXPECT_FALSE(IsPackageInMemory(PackageName)) << TCHAR_TO_UTF8(*Path) << " was deleted at once";
		}
	}
}

// The script makes a mesh, an animation, a material and two more animations, so the animations sit
// at indexes 1, 3 and 4 of the imported objects. The choice must list just those, in that order,
// with the first one selected and playing.
TEST_F(PreviewImport, SkeletalMeshWithAnimationsPlaysTheFirst)
{
	AddModel("Hero.fbx", [](UE::Host::FImportBuilder& Builder)
	{
		Builder.AddSkeletalMesh(500u, 800, 2);
		Builder.AddAnimation();
		Builder.AddMaterial();
		Builder.AddAnimation();
		Builder.AddAnimation();
	});
	PreviewModel(TEXT("Hero.fbx"));
	Editor->PumpFrame();

	const TArray<UObject*> Objects = ImportedObjects();
	ASSERT_EQ(Objects.Num(), 5);
	const FString FirstAnimation = Objects[1]->GetName();
	EXPECT_EQ(FirstAnimation, ImportTasks()[0].DestinationName + TEXT("_AnimSequence_1"));
	EXPECT_EQ(StatusText(), TEXT("Playing ") + FirstAnimation);

	const TSharedPtr<FAnimationCombo> Combo = AnimationCombo();
	// Searches without the false that AnimationCombo() passes, so this tests that the choice is on
	// screen and not merely that it exists.
	ASSERT_TRUE(FindWidgetOfType<FAnimationCombo>(Root(), TEXT("SComboBox<UAnimationAsset")).IsValid()) << "the animation choice shows";
	const TArray<UAnimationAsset*>& Options = *Combo->HostGetOptionsSource();
	ASSERT_EQ(Options.Num(), 3);
	EXPECT_EQ(Options[0], Objects[1]);
	EXPECT_EQ(Options[1], Objects[3]);
	EXPECT_EQ(Options[2], Objects[4]);
	EXPECT_EQ(Combo->GetSelectedItem(), Objects[1]);
	TArray<FString> Labels;
	for (const TSharedRef<SWidget>& Item : Combo->HostOpenMenu())
	{
		Labels.Add(ReadText(Item));
	}
	EXPECT_EQ(Labels, TArray<FString>({ Objects[1]->GetName(), Objects[3]->GetName(), Objects[4]->GetName() }));

	const TArray<TObjectPtr<UActorComponent>>& Components = Viewport->GetViewportClient()->GetPreviewScene()->HostGetComponents();
	// FindByPredicate() returns a pointer into the component array, or null when nothing matches,
	// hence the assertion before it is dereferenced.
	const TObjectPtr<UActorComponent>* Skinned = Components.FindByPredicate([](const TObjectPtr<UActorComponent>& Component)
	{
		return Component && Component->IsA<USkeletalMeshComponent>();
	});
	ASSERT_NE(Skinned, nullptr);
	const USkeletalMeshComponent* MeshComponent = static_cast<USkeletalMeshComponent*>(Skinned->Get());
	EXPECT_EQ(MeshComponent->HostGetAnimation(), Objects[1]);
	EXPECT_TRUE(MeshComponent->IsPlaying());
}

// The combo box still exists here but is hidden: the default search fails while AnimationCombo()
// finds it with no options and no selection.
TEST_F(PreviewImport, StaticMeshWithoutAnimationsLeavesStatusAndChoiceEmpty)
{
	AddStaticModel("Chair.fbx");
	PreviewModel(TEXT("Chair.fbx"));
	Editor->PumpFrame();

	EXPECT_TRUE(StatusText().IsEmpty());
	EXPECT_FALSE(IsStatusShown());
	EXPECT_FALSE(FindWidgetOfType<FAnimationCombo>(Root(), TEXT("SComboBox<UAnimationAsset")).IsValid()) << "no animation choice";
	EXPECT_TRUE(AnimationCombo()->HostGetOptionsSource()->IsEmpty());
	EXPECT_EQ(AnimationCombo()->GetSelectedItem(), nullptr);
	EXPECT_NE(ShownMesh(), nullptr);
}

TEST_F(PreviewImport, TwoPreviewsOfOneFileUseTheirOwnNames)
{
	AddStaticModel("Chair.fbx");
	PreviewModel(TEXT("Chair.fbx"));
	Editor->PumpFrame();
	const TArray<UObject*> First = ImportedObjects();
	// The first click switches off and deletes the first preview; the second switches on and
	// requests the same file again.
	ClickPreviewSwitch();
	ClickPreviewSwitch();
	Editor->PumpFrame();

	ASSERT_EQ(ImportTasks().Num(), 2);
	EXPECT_TRUE(IsPreviewName(ImportTasks()[1].DestinationName)) << TCHAR_TO_UTF8(*ImportTasks()[1].DestinationName);
	EXPECT_NE(ImportTasks()[0].DestinationName, ImportTasks()[1].DestinationName);
	EXPECT_FALSE(ImportTasks()[1].bReplaceExisting);
	ASSERT_EQ(ImportedObjects().Num(), 1);
	EXPECT_NE(ImportedObjects()[0], nullptr);
	EXPECT_EQ(ShownMesh(), ImportedObjects()[0]);
	EXPECT_NE(ImportTasks()[0].DestinationPath, ImportTasks()[1].DestinationPath);
	// The asset has the same name as its folder, so the package path ends in that name twice, as
	// in ".../Preview_X/Preview_X".
	EXPECT_FALSE(IsPackageInMemory(ImportTasks()[0].DestinationPath / ImportTasks()[0].DestinationName)) << "switching off deleted the first preview";
}

// The flags are checked on the outermost object, the package, because that is what gets saved. A
// transient package is not meant for disk, and one that is not dirty gives the editor no reason to
// offer saving it.
TEST_F(PreviewImport, ImportedPackagesAreTransientAndClean)
{
	AddModel("Hero.fbx", [](UE::Host::FImportBuilder& Builder)
	{
		Builder.AddSkeletalMesh(500u, 800, 1);
		Builder.AddMaterial();
		Builder.AddAnimation();
	});
	PreviewModel(TEXT("Hero.fbx"));
	Editor->PumpFrame();

	const TArray<UObject*> Objects = ImportedObjects();
	ASSERT_EQ(Objects.Num(), 3);
	for (UObject* Object : Objects)
	{
		ASSERT_NE(Object, nullptr);
		SCOPED_TRACE(TCHAR_TO_UTF8(*Object->GetPathName()));
		EXPECT_TRUE(Object->GetOutermost()->GetName().StartsWith(TEXT("/Game/__VelquorinPreview/Preview_"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Object->GetOutermost()->HasAnyFlags(RF_Transient));
		EXPECT_FALSE(Object->GetOutermost()->IsDirty());
	}
}

// Follows the numbers through three states: still missing while the request waits, filled after
// the frame that imports, and missing again once the preview is off. 1234567 has to appear with
// separators, as "1,234,567".
TEST_F(PreviewImport, DetailsShowTheCountsOnlyWhilePreviewing)
{
	AddModel("Tower.fbx", [](UE::Host::FImportBuilder& Builder) { Builder.AddStaticMesh(1234567, 2345678, 4); });
	PreviewModel(TEXT("Tower.fbx"));
	EXPECT_EQ(DetailLine(TEXT("Vertices: ")), FString(TEXT("Vertices: ")) + NoStatsText) << "not before the import ran";

	Editor->PumpFrame();
	EXPECT_EQ(DetailLine(TEXT("Meshes: ")), TEXT("Meshes: 1"));
	EXPECT_EQ(DetailLine(TEXT("Materials: ")), TEXT("Materials: 4"));
	EXPECT_EQ(DetailLine(TEXT("Vertices: ")), TEXT("Vertices: 1,234,567"));
	EXPECT_EQ(DetailLine(TEXT("Faces: ")), TEXT("Faces: 2,345,678"));

	ClickPreviewSwitch();
	for (const TCHAR* Label : { TEXT("Meshes: "), TEXT("Materials: "), TEXT("Vertices: "), TEXT("Faces: ") })
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Label));
		EXPECT_EQ(DetailLine(Label), FString(Label) + NoStatsText);
	}
}

TEST_F(PreviewImport, SwitchAndOverlayFollowThePreviewState)
{
	AddStaticModel("Chair.fbx");
	// Makes only a material, so its preview ends in the no-preview text.
	AddModel("Notes.fbx", [](UE::Host::FImportBuilder& Builder) { Builder.AddMaterial(); });

	struct FStep
	{
		const char* What;
		TFunction<void()> Act;
		const TCHAR* SwitchText;
		const TCHAR* Status;
		bool bStatusShown;
		bool bThrobberShown;
		bool bPreviewThisShown;
	};
	// The steps run in order, each starting from the state the one before it left, so they can't
	// be reordered or run alone. The loading step uses the kit's ClickRow, which leaves the
	// request waiting; the Notes.fbx step uses the fixture's ClickRow and expects the import's
	// outcome without a PumpFrame() of its own.
	const FStep Steps[] = {
		{ "off, nothing selected", []() {}, TEXT("Preview Asset"), PreviewOffText, true, false, false },
		{ "on, nothing selected", [this]() { ChooseLibrary(); ClickPreviewSwitch(); },
			TEXT("Hide Preview"), TEXT("Select a model, then click Preview Asset."), true, false, false },
		{ "loading", [this]() { Velquorin::TestKit::ClickRow(Root(), TEXT("Chair.fbx")); },
			TEXT("Hide Preview"), TEXT("Loading Chair.fbx..."), true, true, false },
		{ "shown", [this]() { Editor->PumpFrame(); }, TEXT("Hide Preview"), TEXT(""), false, false, false },
		{ "nothing to show", [this]() { ClickRow(TEXT("Notes.fbx")); },
			TEXT("Hide Preview"), NoPreviewText, true, false, false },
		{ "off, a model selected", [this]() { ClickPreviewSwitch(); }, TEXT("Preview Asset"), PreviewOffText, true, false, true },
		{ "on again from the overlay", [this]() { ClickButton(Root(), TEXT("Preview this asset")); },
			TEXT("Hide Preview"), TEXT("Loading Notes.fbx..."), true, true, false },
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.What);
		Step.Act();
		EXPECT_TRUE(FindButton(Root(), Step.SwitchText).IsValid());
		EXPECT_EQ(StatusText(), Step.Status);
		EXPECT_EQ(IsStatusShown(), Step.bStatusShown);
		EXPECT_EQ(IsThrobberShown(), Step.bThrobberShown);
		EXPECT_EQ(FindButton(Root(), TEXT("Preview this asset")).IsValid(), Step.bPreviewThisShown);
	}
}

// No script is registered for this path, which the bScripted check confirms. The six quads become
// 6 x 2 = 12 faces, while the vertex count stays at the 8 corners. The file names no material, yet
// the mesh has one slot.
TEST_F(PreviewImport, RealModelFileIsReadByTheEngineImporter)
{
	// A unit cube: eight corners, six quads that the importer splits into triangles.
	WriteFile(Library / "Cube.obj",
		"o Cube\n"
		"v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
		"f 1 2 3 4\nf 5 8 7 6\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 4 8 5 1\n");
	PreviewModel(TEXT("Cube.obj"));
	Editor->PumpFrame();

	ASSERT_EQ(ImportTasks().Num(), 1);
	EXPECT_FALSE(ImportTasks()[0].bScripted);
	EXPECT_EQ(DetailLine(TEXT("Meshes: ")), TEXT("Meshes: 1"));
	EXPECT_EQ(DetailLine(TEXT("Materials: ")), TEXT("Materials: 1"));
	EXPECT_EQ(DetailLine(TEXT("Vertices: ")), TEXT("Vertices: 8"));
	EXPECT_EQ(DetailLine(TEXT("Faces: ")), TEXT("Faces: 12"));
	EXPECT_TRUE(StatusText().IsEmpty());
	ASSERT_NE(ShownMesh(), nullptr);
	EXPECT_TRUE(ShownMesh()->IsA<UStaticMesh>());
}

TEST_F(PreviewImport, ModelWithVerticesAtInfinityShowsItsCountsUnderAFiniteCamera)
{
	AddModel("Spiky.obj", [](UE::Host::FImportBuilder& Builder)
	{
		const double Infinity = std::numeric_limits<double>::infinity();
		// Infinite bounds break ordinary arithmetic: on the X axis, origin plus extent is
		// -infinity + infinity, which is NaN. The counts must still be right, and none of this may
		// reach the camera.
		Builder.AddStaticMesh(24, 12)->HostSetBounds(FBoxSphereBounds(FVector(-Infinity, Infinity, Infinity), FVector(Infinity), Infinity));
	});
	PreviewModel(TEXT("Spiky.obj"));
	Editor->PumpFrame();

	EXPECT_EQ(DetailLine(TEXT("Meshes: ")), TEXT("Meshes: 1"));
	EXPECT_EQ(DetailLine(TEXT("Vertices: ")), TEXT("Vertices: 24"));
	EXPECT_EQ(DetailLine(TEXT("Faces: ")), TEXT("Faces: 12"));
	EXPECT_FALSE(IsStatusShown()) << "the mesh is shown";

	// Framed as an empty mesh: the closest distance, from the preview's angle.
	Editor->PumpFrame();
	const FEditorViewportClient::FHostDrawnView View = Viewport->GetViewportClient()->HostGetDrawnView();
	// ContainsNaN() is also true for infinite components, so these three checks demand finite
	// values and not just numbers.
	EXPECT_FALSE(View.Location.ContainsNaN());
	EXPECT_FALSE(View.LookAt.ContainsNaN());
	EXPECT_FALSE(View.Rotation.ContainsNaN());
	EXPECT_NEAR(View.GetLookAtDistance(), 100.0, 1e-3);
	// A pitch of -12 and a yaw of -35 degrees, so the camera looks slightly down at the mesh from
	// one side.
	EXPECT_TRUE(View.GetLookAtDirection().Equals(FRotator(-12.0, -35.0, 0.0), 1e-3));
}
