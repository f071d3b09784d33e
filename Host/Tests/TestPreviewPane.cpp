/*
 * Drives the library window as a user would and checks that its preview controls reach the
 * embedded viewport: the shown mesh, the camera, the view mode and the key light. The fixture
 * finds the viewport widget once in the window its base class supplies, and reads the scene and
 * the redraw count through that pointer. A typical case finds a widget, acts on it, and compares
 * the widget's own text or colour with what arrived in the scene. The helpers go through Window
 * and Viewport, so a case that reopens the window must set both again before using them.
 */
#include "LibraryPanelTest.h"

#include <fstream>

#include "Components/DirectionalLightComponent.h"
#include "EditorViewportClient.h"
#include "PointerInput.h"
#include "SVelquorinLightDirectionControl.h"
#include "Engine/StaticMesh.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "PreviewScene.h"
#include "SVelquorinPreviewViewport.h"
#include "Styling/AppStyle.h"
#include "VelquorinViewModes.h"
#include "Widgets/Colors/SColorBlock.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

using namespace Velquorin::TestKit;

class PreviewPane : public FLibraryPanelTest
{
protected:
	void SetUp() override
	{
		FLibraryPanelTest::SetUp();
		Viewport = FindWidgetOfType<SVelquorinPreviewViewport>(Root(), TEXT("SVelquorinPreviewViewport"));
		// A fatal failure in SetUp makes googletest skip the test body, so the helpers below can
		// dereference Viewport without a check of their own.
		ASSERT_TRUE(Viewport.IsValid());
	}

	TSharedRef<SWidget> Root() const
	{
		return Window.ToSharedRef();
	}

	FPreviewScene& Scene() const
	{
		return *Viewport->GetViewportClient()->GetPreviewScene();
	}

	// Counts redraw requests, not drawn frames. It is a running total, so callers take it before
	// an action and compare the difference.
	int32 ViewportRedraws() const
	{
		return Viewport->GetViewportClient()->HostGetInvalidateCount();
	}

	TSharedPtr<SSpinBox<float>> IntensityBox() const
	{
		// The type name is passed as text beside the template argument, so both must change
		// together. Each call searches again, so the result follows a reopened window.
		return FindWidgetOfType<SSpinBox<float>>(Root(), TEXT("SSpinBox<float>"));
	}

	/** Chooses a library folder holding one model, and selects it. */
	void SelectOneModel()
	{
		// The file must exist before the folder is chosen, or there would be no row to click. Its
		// 100 bytes are filler, since selecting a row needs no readable model.
		WriteFile(Library / "Chair.fbx", std::string(100, 'x'));
		ChooseLibrary();
		ClickRow(TEXT("Chair.fbx"));
	}

	void ExpectKeyLight(const FRotator& Direction, float Intensity, const FColor& Color) const
	{
		const FRotator Actual = Scene().GetLightDirection();
		EXPECT_NEAR(Actual.Pitch, Direction.Pitch, 1e-4);
		EXPECT_NEAR(Actual.Yaw, Direction.Yaw, 1e-4);
		EXPECT_NEAR(Actual.Roll, Direction.Roll, 1e-4);
		EXPECT_FLOAT_EQ(Scene().DirectionalLight->Intensity, Intensity);
		EXPECT_EQ(Scene().DirectionalLight->LightColor, Color);
	}

	/** The viewport must go before the editor does, as it would at exit. */
	void TearDown() override
	{
		Viewport.Reset();
		FLibraryPanelTest::TearDown();
	}

	TSharedPtr<SVelquorinPreviewViewport> Viewport;
};

TEST_F(PreviewPane, FreshWindowShowsThePaneAtItsStartState)
{
	EXPECT_TRUE(FindButton(Root(), TEXT("Preview Asset")).IsValid());
	EXPECT_TRUE(FindButton(Root(), TEXT("Reset view")).IsValid());
	EXPECT_FALSE(FindButton(Root(), TEXT("Preview this asset")).IsValid()) << "nothing is selected";
	EXPECT_TRUE(IsTextShown(TEXT("PREVIEW")));
	EXPECT_TRUE(IsTextShown(TEXT("Unlit")));
	EXPECT_TRUE(IsTextShown(TEXT("Preview is off. Click Preview Asset to load the selected model.")));
	EXPECT_FALSE(IsTextShown(TEXT("Animation"))) << "no animation picker without animations";
	EXPECT_TRUE(FindWidgetsOfType(Root(), TEXT("SThrobber")).IsEmpty()) << "no throbber while nothing loads";
	// With false as the last argument the search also returns widgets that are not shown, so this
	// line and the one before prove together that the throbber exists but is hidden.
	EXPECT_EQ(FindWidgetsOfType(Root(), TEXT("SThrobber"), false).Num(), 1);
	EXPECT_FALSE(IsTextShown(TEXT("Select a model to see its details."))) << "the details area starts empty";

	const TSharedRef<SWidget> Caption = FindWidgets(Root(), [](const TSharedRef<SWidget>& Widget)
	{
		return Widget->GetTypeAsString() == TEXT("STextBlock") && ReadText(Widget) == TEXT("PREVIEW");
	})[0];
	EXPECT_EQ(StaticCastSharedRef<STextBlock>(Caption)->GetFont(), FAppStyle::Get().GetFontStyle(TEXT("SmallFont")));
}

TEST_F(PreviewPane, PreviewThisAssetIsOfferedOnceAModelIsSelected)
{
	SelectOneModel();

	const TSharedPtr<SButton> PreviewThis = FindButton(Root(), TEXT("Preview this asset"));
	ASSERT_TRUE(PreviewThis.IsValid());
	EXPECT_TRUE(IsTextShown(TEXT("Preview is off. Click Preview Asset to load this model.")));
	EXPECT_TRUE(FindWidgetsOfType(Root(), TEXT("SThrobber")).IsEmpty());

	Click(PreviewThis);
	EXPECT_TRUE(PreviewThis->HostGetLastClickReply().IsEventHandled());
}

TEST_F(PreviewPane, ANewSelectionClearsTheShownMesh)
{
	// The mesh is put into the viewport directly, so no import is needed and the clearing can be
	// traced to the selection alone.
	UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage(), NAME_None, RF_Transient);
	Mesh->HostSetBounds(FBoxSphereBounds(FVector::ZeroVector, FVector(10.0, 10.0, 10.0), 10.0));
	// The scene's lights count as components too, so the mesh shows up as a difference of one
	// rather than as a total.
	const int32 ComponentsBefore = Scene().HostGetComponents().Num();
	ASSERT_TRUE(Viewport->SetPreviewAsset(Mesh, nullptr));
	ASSERT_EQ(Scene().HostGetComponents().Num(), ComponentsBefore + 1);

	SelectOneModel();

	EXPECT_EQ(Scene().HostGetComponents().Num(), ComponentsBefore) << "the selection's reset takes the mesh out of the scene";
	EXPECT_FALSE(Viewport->GetViewportClient()->IsRealtime());
}

TEST_F(PreviewPane, ViewModeBoxListsThreeModesAndDrivesTheViewport)
{
	const TSharedPtr<SComboBox<TSharedPtr<EViewModeIndex>>> Combo =
		FindWidgetOfType<SComboBox<TSharedPtr<EViewModeIndex>>>(Root(), TEXT("SComboBox<TSharedPtr<EViewModeIndex>>"));
	ASSERT_TRUE(Combo.IsValid());
	EXPECT_EQ(Viewport->GetViewportClient()->GetViewMode(), VMI_Unlit);

	TArray<FString> Labels;
	for (const TSharedRef<SWidget>& Item : Combo->HostOpenMenu())
	{
		Labels.Add(ReadText(Item));
		EXPECT_EQ(StaticCastSharedRef<STextBlock>(Item)->HostGetMargin(), FMargin(6.0f));
	}
	ASSERT_EQ(Labels.Num(), 3);
	EXPECT_EQ(Labels[0], TEXT("Lit"));
	EXPECT_EQ(Labels[1], TEXT("Unlit"));
	EXPECT_EQ(Labels[2], TEXT("Wireframe"));

	Combo->HostChooseOption(2);
	EXPECT_TRUE(IsTextShown(TEXT("Wireframe")));
	EXPECT_EQ(Viewport->GetViewportClient()->GetViewMode(), VMI_Wireframe);

	// A cleared selection reaches the handler as null and changes nothing.
	Combo->ClearSelection();
	EXPECT_TRUE(IsTextShown(TEXT("Wireframe")));
	EXPECT_EQ(Viewport->GetViewportClient()->GetViewMode(), VMI_Wireframe);

	Combo->HostOpenMenu();
	Combo->HostChooseOption(0);
	EXPECT_TRUE(IsTextShown(TEXT("Lit")));
	EXPECT_EQ(Viewport->GetViewportClient()->GetViewMode(), VMI_Lit);
}

// A plain TEST, since the label lookup needs no editor. The modes that the pane's box does not
// list are expected to fall back to "Unlit".
TEST(ViewModeLabels, OnlyWireframeAndLitHaveTheirOwnLabel)
{
	struct FCase
	{
		EViewModeIndex ViewMode;
		const TCHAR* Label;
	};
	const FCase Cases[] = {
		{ VMI_BrushWireframe, TEXT("Unlit") },
		{ VMI_Wireframe, TEXT("Wireframe") },
		{ VMI_Unlit, TEXT("Unlit") },
		{ VMI_Lit, TEXT("Lit") },
		{ VMI_Lit_DetailLighting, TEXT("Unlit") },
		{ VMI_Unknown, TEXT("Unlit") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int>(Case.ViewMode));
		EXPECT_TRUE(Velquorin::GetViewModeDisplayText(Case.ViewMode).ToString().Equals(Case.Label, ESearchCase::CaseSensitive));
	}
}

TEST_F(PreviewPane, ResetViewReframesTheCamera)
{
	FEditorViewportClient& Client = *Viewport->GetViewportClient();
	const TSharedPtr<SButton> Reset = FindButton(Root(), TEXT("Reset view"));

	// The user orbits away with Alt held; "Reset view" brings the orbit framing back, Alt still held or not.
	for (const bool bAltHeld : { true, false })
	{
		SCOPED_TRACE(bAltHeld ? "Alt held" : "Alt let go");
		Client.HostSetAltPressed(true);
		// The drag counts as an orbit because Alt is down here in both rounds; bAltHeld decides
		// what Alt is when the button is clicked. The frame that follows lets the client take the
		// moved view before the reset.
		ASSERT_TRUE(Client.HostOrbitDrag(30.0, -80.0));
		Editor->PumpFrame();
		Client.HostSetAltPressed(bAltHeld);
		Click(Reset);

		EXPECT_TRUE(Reset->HostGetLastClickReply().IsEventHandled());
		const FEditorViewportClient::FHostDrawnView View = Client.HostGetDrawnView();
		// No mesh has been framed in this window, so the distance returns to the start value of
		// 400 rather than to one derived from a mesh.
		EXPECT_NEAR(View.GetLookAtDistance(), 400.0, 1e-6);
		EXPECT_TRUE(View.GetLookAtDirection().Equals(FRotator(-12.0, -35.0, 0.0), 1e-6));
		EXPECT_TRUE(View.Rotation.Equals(FRotator(-12.0, -35.0, 0.0), 1e-6));
		// Releasing Alt and pumping a frame lets the client leave orbit mode, so the next round
		// starts from the same state.
		Client.HostSetAltPressed(false);
		Editor->PumpFrame();
	}
}

TEST_F(PreviewPane, KeyLightStartsAtTheWindowsSettings)
{
	ExpectKeyLight(FRotator(-40.0, -67.5, 0.0), 4.0f, FColor::White);
	ASSERT_TRUE(IntensityBox().IsValid());
	EXPECT_EQ(IntensityBox()->HostGetDisplayedText(), TEXT("4.0"));
	EXPECT_TRUE(IsTextShown(TEXT("Key light intensity")));
}

TEST_F(PreviewPane, DraggingTheDirectionControlAimsTheKeyLight)
{
	const TSharedPtr<SVelquorinLightDirectionControl> Control =
		FindWidgetOfType<SVelquorinLightDirectionControl>(Root(), TEXT("SVelquorinLightDirectionControl"));
	ASSERT_TRUE(Control.IsValid());
	FMouse Mouse(Control.ToSharedRef(), FGeometry::HostMake(FVector2f(116.0f, 104.0f)));
	const int32 RedrawsBefore = ViewportRedraws();

	// The press already aims the light at the centre, straight ahead; every move aims it again.
	Mouse.Press(FVector2f(58.0f, 52.0f), EKeys::LeftMouseButton);
	ExpectKeyLight(FRotator(0.0, 0.0, 0.0), 4.0f, FColor::White);
	// One aim costs three redraw requests, which fits direction, brightness and colour each being
	// sent to the viewport again. The move below adds three more, making six.
	EXPECT_EQ(ViewportRedraws() - RedrawsBefore, 3);

	// The geometry of 116 by 104 has its centre at (58, 52), so this point lies 28.71 to the left
	// and 26.07 below. Left gives a negative yaw and below a negative pitch, and the result is the
	// start direction again, about -67.5 and -40.
	Mouse.Move(FVector2f(29.29f, 78.07f));
	const FRotator Aimed = Scene().GetLightDirection();
	EXPECT_NEAR(Aimed.Pitch, -40.0, 0.05);
	EXPECT_NEAR(Aimed.Yaw, -67.5, 0.05);
	EXPECT_EQ(Aimed.Roll, 0.0);
	EXPECT_EQ(ViewportRedraws() - RedrawsBefore, 6);

	Mouse.Release(FVector2f(29.29f, 78.07f), EKeys::LeftMouseButton);
	EXPECT_EQ(ViewportRedraws() - RedrawsBefore, 6) << "the release sends nothing";
}

TEST_F(PreviewPane, IntensityDragChangesNothingUntilReleased)
{
	const TSharedPtr<SSpinBox<float>> Box = IntensityBox();
	const int32 RedrawsBefore = ViewportRedraws();

	Box->HostBeginDrag();
	Box->HostDragTo(5.0f);
	Box->HostDragTo(7.3f);
	EXPECT_EQ(Box->HostGetDisplayedText(), TEXT("4.0"));
	EXPECT_FLOAT_EQ(Scene().DirectionalLight->Intensity, 4.0f);
	EXPECT_EQ(ViewportRedraws(), RedrawsBefore);

	Box->HostEndDrag();
	EXPECT_EQ(Box->HostGetDisplayedText(), TEXT("7.3"));
	EXPECT_NEAR(Scene().DirectionalLight->Intensity, 7.3f, 1e-5f);
	EXPECT_EQ(ViewportRedraws() - RedrawsBefore, 6) << "the full settings, pushed once on commit and once at the end of the drag";
	// Passing the light's own intensity back in makes that comparison hold by itself, so this line
	// checks that direction and colour survived the intensity change.
	ExpectKeyLight(FRotator(-40.0, -67.5, 0.0), Scene().DirectionalLight->Intensity, FColor::White);
}

TEST_F(PreviewPane, TypedIntensityIsBroughtToTheLimits)
{
	struct FCase
	{
		const TCHAR* Typed;
		float Stored;
		const TCHAR* Shown;
	};
	const FCase Cases[] = {
		{ TEXT("12"), 10.0f, TEXT("10.0") },
		{ TEXT("-3"), 0.0f, TEXT("0.0") },
		{ TEXT("5.5"), 5.5f, TEXT("5.5") },
	};
	// The limits are 0 and 10: 12 is stored as 10, -3 as 0, and 5.5 passes unchanged. The rounds
	// share one spin box, so each starts from the value the last one left.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Typed));
		ASSERT_TRUE(IntensityBox()->HostTypeText(Case.Typed));
		EXPECT_FLOAT_EQ(Scene().DirectionalLight->Intensity, Case.Stored);
		EXPECT_EQ(IntensityBox()->HostGetDisplayedText(), Case.Shown);
	}
}

TEST_F(PreviewPane, MouseWheelLeavesTheIntensity)
{
	IntensityBox()->HostTurnWheel(3.0f);
	EXPECT_FLOAT_EQ(Scene().DirectionalLight->Intensity, 4.0f);
	EXPECT_EQ(IntensityBox()->HostGetDisplayedText(), TEXT("4.0"));
}

TEST_F(PreviewPane, PickedColoursReachTheSwatchAndTheLight)
{
	const TSharedPtr<SColorBlock> Swatch = FindWidgetOfType<SColorBlock>(Root(), TEXT("SColorBlock"));
	ASSERT_TRUE(Swatch.IsValid());
	EXPECT_EQ(Swatch->HostGetColor(), FLinearColor::White);
	EXPECT_EQ(Swatch->GetDesiredSize(), FVector2D(32.0, 24.0));

	const TArray<TSharedRef<SWidget>> Buttons = FindWidgets(Root(), [](const TSharedRef<SWidget>& Widget)
	{
		return Widget->GetTypeAsString() == TEXT("SButton")
			&& Widget->HostGetToolTipText().ToString().Equals(TEXT("Choose preview key light color"), ESearchCase::CaseSensitive);
	});
	ASSERT_EQ(Buttons.Num(), 1);
	Click(StaticCastSharedRef<SButton>(Buttons[0]));

	// The test works from the arguments the picker was opened with; executing their
	// OnColorCommitted below acts as the user's pick.
	const FColorPickerArgs* Picker = UE::Host::GetOpenColorPickerArgs();
	ASSERT_NE(Picker, nullptr);
	EXPECT_FALSE(Picker->bIsModal);
	EXPECT_FALSE(Picker->bUseAlpha);
	EXPECT_EQ(Picker->ParentWidget.Get(), static_cast<SWidget*>(Window.Get()));
	EXPECT_EQ(Picker->InitialColor, FLinearColor::White);
	EXPECT_FLOAT_EQ(Picker->DisplayGamma.Get(), 2.2f);

	// The picker commits every colour the user picks; mid grey arrives in the light as 188.
	const FLinearColor Grey(0.5f, 0.5f, 0.5f);
	Picker->OnColorCommitted.Execute(Grey);
	EXPECT_EQ(Swatch->HostGetColor(), Grey);
	// Linear 0.5 becomes about 0.7354 in sRGB, and 0.7354 * 255 = 187.5, which rounds to 188.
	ExpectKeyLight(FRotator(-40.0, -67.5, 0.0), 4.0f, FColor(188, 188, 188));

	const FLinearColor Warm(1.0f, 0.5f, 0.0f);
	Picker->OnColorCommitted.Execute(Warm);
	EXPECT_EQ(Swatch->HostGetColor(), Warm);
	// The channels differ here, so a swap of red, green and blue would show: 1.0, 0.5 and 0.0
	// become 255, 188 and 0.
	EXPECT_EQ(Scene().DirectionalLight->LightColor, Warm.ToFColorSRGB());

	// A second window opens with the start colour again.
	ClickButton(Root(), TEXT("X"));
	Editor->PumpFrame();
	// Both members are replaced because Root() reads Window and Scene() reads Viewport; with the
	// old pointers the check would look at the closed window.
	Window = OpenLibraryWindow();
	Viewport = FindWidgetOfType<SVelquorinPreviewViewport>(Root(), TEXT("SVelquorinPreviewViewport"));
	ExpectKeyLight(FRotator(-40.0, -67.5, 0.0), 4.0f, FColor::White);
}
