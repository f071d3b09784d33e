/*
 * Checks the preview viewport widget outside the library panel: how it places a mesh, frames the
 * camera, plays an animation, sets the lights and decides when to redraw. The fixture hosts the
 * widget in a Slate window and pumps the editor frame by frame, since drawing and world ticks
 * happen there. Cases pass in meshes that carry bounds alone, then read the drawn view, the
 * scene's components and the draw and tick counters. A framed mesh has its bounds' centre at the
 * origin, with the camera 3.2 bounds radii away but not nearer than 100.
 */
#include "EditorTestFixture.h"

#include <limits>

#include "SVelquorinPreviewViewport.h"

#include "Animation/AnimSequence.h"
#include "Components/DirectionalLightComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SkyLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EditorViewportClient.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Materials/Material.h"
#include "Math/BoxSphereBounds.h"
#include "Math/Rotator.h"
#include "PreviewScene.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SOverlay.h"
#include "Widgets/SWindow.h"

namespace
{
	// The viewing angle each framing must end at: 12 degrees down and 35 degrees to the side. The
	// numbers are not read from the widget, so a change of the preview angle has to be made here
	// as well.
	const FRotator OrbitRotation(-12.0, -35.0, 0.0);

	/** Where the orbit camera renders from at that distance from the origin. */
	FVector OrbitEye(double Distance)
	{
		// The camera looks along the rotation's forward vector, so the eye lies the other way: at
		// 400 units it is about (-320.5, 224.4, 83.2), above the origin and looking down at it.
		return -OrbitRotation.Vector() * Distance;
	}

	void ExpectVector(const FVector& Actual, const FVector& Expected, double Tolerance = 1.e-3)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
		EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
		EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
	}

	FBoxSphereBounds Bounds(const FVector& Origin, double Radius)
	{
		// The half extents are half the radius, so a box corner lies about 0.87 radii from the
		// centre and the sphere encloses the box.
		return FBoxSphereBounds(Origin, FVector(Radius * 0.5), Radius);
	}

	/** What the user sees of a framed mesh: its centre straight ahead, from the preview's angle, at that distance. */
	void ExpectFramedView(const FEditorViewportClient& Client, double Distance)
	{
		// The view is read as drawn, because in orbit mode the location and rotation stored in the
		// camera need not be the rendered ones. Look-at point, distance, direction, facing and eye
		// are checked apart, so a right distance with a wrong facing still fails.
		const FEditorViewportClient::FHostDrawnView View = Client.HostGetDrawnView();
		ExpectVector(View.LookAt, FVector::ZeroVector);
		EXPECT_NEAR(View.GetLookAtDistance(), Distance, 1.e-3);
		EXPECT_NEAR(View.GetLookAtDirection().Pitch, OrbitRotation.Pitch, 1.e-3);
		EXPECT_NEAR(View.GetLookAtDirection().Yaw, OrbitRotation.Yaw, 1.e-3);
		EXPECT_TRUE(View.Rotation.Equals(OrbitRotation, 1.e-3)) << "the camera faces the mesh; it looks along pitch " << View.Rotation.Pitch
																<< ", yaw " << View.Rotation.Yaw;
		ExpectVector(View.Location, OrbitEye(Distance));
	}
}

class PreviewViewport : public FEditorTest
{
protected:
	void SetUp() override
	{
		FEditorTest::SetUp();
		StartEditorWithPlugin();

		// In a window of the Slate application, so each frame ticks it as the editor does.
		Viewport = SNew(SVelquorinPreviewViewport);
		Window = SNew(SWindow)[Viewport.ToSharedRef()];
		FSlateApplication::Get().AddWindow(Window.ToSharedRef());
		Editor->PumpFrame();
	}

	void TearDown() override
	{
		// Slate closes a requested window on its next tick, so a frame has to pass before the last
		// references go and the editor shuts down.
		Window->RequestDestroyWindow();
		Editor->PumpFrame();
		Window.Reset();
		Viewport.Reset();
		FEditorTest::TearDown();
	}

	FEditorViewportClient& Client() const
	{
		return *Viewport->GetViewportClient();
	}

	FPreviewScene& Scene() const
	{
		return *Client().GetPreviewScene();
	}

	UWorld& World() const
	{
		return *Scene().GetWorld();
	}

	/** The mesh components the scene holds (the lights aside). */
	TArray<UMeshComponent*> MeshComponents() const
	{
		TArray<UMeshComponent*> Result;
		for (UActorComponent* Component : Scene().HostGetComponents())
		{
			if (UMeshComponent* Mesh = Cast<UMeshComponent>(Component))
			{
				Result.Add(Mesh);
			}
		}
		return Result;
	}

	/** Distance of the rendered eye from the origin. */
	double EyeDistance() const
	{
		// A framed mesh is centred on the origin, so this equals the framing distance as long as
		// the camera has not been moved.
		return Client().HostGetEyeLocation().Size();
	}

	/** Whether the next frame draws the view. */
	bool DrawsNextFrame()
	{
		// Asking has a side effect: it pumps a frame and so uses up a pending redraw. A call
		// expecting true followed by one expecting false therefore proves that a change asked for
		// one draw and no more.
		const int32 Before = Client().HostGetDrawCount();
		Editor->PumpFrame();
		return Client().HostGetDrawCount() > Before;
	}

	static UStaticMesh* MakeStaticMesh(const FBoxSphereBounds& InBounds)
	{
		// The mesh has bounds but no geometry, which is enough because placing and framing work
		// from the bounds. NAME_None gives each object a unique name, so repeated calls do not
		// collide.
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage(), NAME_None, RF_Transient);
		Mesh->HostSetBounds(InBounds);
		return Mesh;
	}

	static USkeletalMesh* MakeSkeletalMesh(const FBoxSphereBounds& InBounds)
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage(), NAME_None, RF_Transient);
		Mesh->HostSetBounds(InBounds);
		return Mesh;
	}

	static UAnimSequence* MakeAnimation()
	{
		return NewObject<UAnimSequence>(GetTransientPackage(), NAME_None, RF_Transient);
	}

	TSharedPtr<SVelquorinPreviewViewport> Viewport;
	TSharedPtr<SWindow> Window;
};

TEST_F(PreviewViewport, NewViewportShowsAnEmptyBlackUnlitSceneUnderTheOrbitCamera)
{
	EXPECT_EQ(Scene().GetBackgroundColor(), FLinearColor::Black);
	EXPECT_EQ(MeshComponents().Num(), 0);
	EXPECT_EQ(Client().GetViewMode(), VMI_Unlit);
	EXPECT_FALSE(Client().IsRealtime());
	// Keeps the preview camera from moving the audio listener.
	EXPECT_FALSE(Client().bSetListenerPosition);

	EXPECT_TRUE(Client().IsPerspective());
	ExpectFramedView(Client(), 400.0);

	// No toolbar and no overlays above the view.
	EXPECT_EQ(Viewport->HostGetViewportOverlay()->GetNumWidgets(), 0);
}

TEST_F(PreviewViewport, SceneHasTheDefaultKeyAndSkyLightWithoutPhysics)
{
	ASSERT_NE(Scene().DirectionalLight, nullptr);
	ASSERT_NE(Scene().SkyLight, nullptr);
	EXPECT_TRUE(Scene().GetLightDirection().Equals(FRotator(-40.0, -67.5, 0.0)));
	EXPECT_FLOAT_EQ(Scene().DirectionalLight->Intensity, 4.0f);
	EXPECT_EQ(Scene().DirectionalLight->LightColor, FColor::White);
	EXPECT_FLOAT_EQ(Scene().SkyLight->Intensity, 1.25f);
	EXPECT_TRUE(Scene().DirectionalLight->IsRegistered());
	EXPECT_TRUE(Scene().SkyLight->IsRegistered());
	EXPECT_FALSE(World().bHostPhysicsScene);
}

TEST_F(PreviewViewport, OffCentreStaticMeshIsShownCentredAtTheOrigin)
{
	UStaticMesh* Mesh = MakeStaticMesh(Bounds(FVector(50.0, -20.0, 30.0), 40.0));
	ASSERT_TRUE(Viewport->SetPreviewAsset(Mesh, nullptr));

	const TArray<UMeshComponent*> Shown = MeshComponents();
	ASSERT_EQ(Shown.Num(), 1);
	UStaticMeshComponent* Component = Cast<UStaticMeshComponent>(Shown[0]);
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetStaticMesh(), Mesh);
	EXPECT_TRUE(Component->IsRegistered());
	EXPECT_TRUE(Component->HasAnyFlags(RF_Transient));
	EXPECT_EQ(Component->GetOuter(), GetTransientPackage());

	const FTransform Placed = Component->GetRelativeTransform();
	// The component is moved by the negated bounds origin, from (50, -20, 30) to (-50, 20, -30),
	// which puts the mesh's centre at the origin without turning or scaling it.
	ExpectVector(Placed.GetTranslation(), FVector(-50.0, 20.0, -30.0));
	EXPECT_TRUE(Placed.GetRotation().IsIdentity(1.e-6));
	ExpectVector(Placed.GetScale3D(), FVector::OneVector);

	// The camera looks at the centre of the mesh, framed to its size.
	ExpectFramedView(Client(), 128.0);
	EXPECT_FALSE(Client().IsRealtime());
}

TEST_F(PreviewViewport, CameraDistanceGrowsWithTheMeshButNotBelowOneHundred)
{
	struct FCase
	{
		double Radius;
		double Distance;
	};
	// At 3.2 radii, 10 gives 32 and is raised to 100, 31.25 gives exactly 100, and 250 gives 800.
	// A radius of 0 also ends at 100, so the camera does not sit inside an empty mesh.
	const FCase Cases[] = {
		{ 10.0, 100.0 },
		{ 31.25, 100.0 },
		{ 250.0, 800.0 },
		{ 0.0, 100.0 },
	};
	for (const FCase& Case : Cases)
	{
		for (const bool bSkeletal : { false, true })
		{
			SCOPED_TRACE(testing::Message() << "radius " << Case.Radius << (bSkeletal ? ", skeletal" : ", static"));
			UObject* Mesh = bSkeletal ? static_cast<UObject*>(MakeSkeletalMesh(Bounds(FVector(5.0, 5.0, 5.0), Case.Radius)))
									  : static_cast<UObject*>(MakeStaticMesh(Bounds(FVector(5.0, 5.0, 5.0), Case.Radius)));
			ASSERT_TRUE(Viewport->SetPreviewAsset(Mesh, nullptr));
			ExpectFramedView(Client(), Case.Distance);
		}
	}
}

TEST_F(PreviewViewport, NextMeshReplacesTheShownOne)
{
	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 10.0)), nullptr));
	UMeshComponent* First = MeshComponents()[0];

	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeSkeletalMesh(Bounds(FVector::ZeroVector, 10.0)), nullptr));
	const TArray<UMeshComponent*> Shown = MeshComponents();
	ASSERT_EQ(Shown.Num(), 1);
	EXPECT_NE(Shown[0], First);
	EXPECT_TRUE(Shown[0]->IsA<USkeletalMeshComponent>());
	// The replaced component must leave the world, or the old mesh would be drawn along with the
	// new one. It can still be read here because removal unregisters it and leaves its memory to
	// garbage collection.
	EXPECT_FALSE(First->IsRegistered());
}

TEST_F(PreviewViewport, SkeletalMeshPlaysItsAnimationInALoopWithRealtimeOn)
{
	USkeletalMesh* Mesh = MakeSkeletalMesh(Bounds(FVector(0.0, 0.0, 90.0), 100.0));
	UAnimSequence* Animation = MakeAnimation();
	ASSERT_TRUE(Viewport->SetPreviewAsset(Mesh, Animation));

	const TArray<UMeshComponent*> Shown = MeshComponents();
	ASSERT_EQ(Shown.Num(), 1);
	USkeletalMeshComponent* Component = Cast<USkeletalMeshComponent>(Shown[0]);
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetSkeletalMeshAsset(), Mesh);
	EXPECT_EQ(Component->HostGetPoseReinitCount(), 1);
	ExpectVector(Component->GetRelativeLocation(), FVector(0.0, 0.0, -90.0));
	EXPECT_EQ(Component->HostGetAnimation(), Animation);
	EXPECT_TRUE(Component->IsPlaying());
	EXPECT_TRUE(Component->IsLooping());
	EXPECT_TRUE(Client().IsRealtime());
	EXPECT_NEAR(EyeDistance(), 320.0, 1.e-3);

	// While it plays, every frame advances the preview world and redraws the view.
	const int32 TicksBefore = World().HostGetTickCount();
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		EXPECT_TRUE(DrawsNextFrame());
	}
	EXPECT_EQ(World().HostGetTickCount(), TicksBefore + 3);
	EXPECT_EQ(World().HostGetLastTickType(), LEVELTICK_All);
	// The clock reads three frames of 1/60 second in total, so the world stood still until the
	// animation began.
	EXPECT_NEAR(World().GetTimeSeconds(), 3.0 / 60.0, 1.e-6);
}

TEST_F(PreviewViewport, SkeletalMeshWithoutAnimationStaysStill)
{
	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeSkeletalMesh(Bounds(FVector::ZeroVector, 50.0)), nullptr));

	USkeletalMeshComponent* Component = Cast<USkeletalMeshComponent>(MeshComponents()[0]);
	ASSERT_NE(Component, nullptr);
	EXPECT_FALSE(Component->IsPlaying());
	EXPECT_FALSE(Client().IsRealtime());

	EXPECT_TRUE(DrawsNextFrame()) << "the new mesh is drawn once";
	EXPECT_FALSE(DrawsNextFrame());
	EXPECT_FALSE(DrawsNextFrame());
	EXPECT_EQ(World().HostGetTickCount(), 0);
}

TEST_F(PreviewViewport, ChoosingNoAnimationStopsThePlayingOne)
{
	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeSkeletalMesh(Bounds(FVector::ZeroVector, 50.0)), MakeAnimation()));
	Editor->PumpFrame();
	// Taken after the animation has played for a frame, so the later equality shows that stopping
	// it stops the world's ticks as well.
	const int32 Ticks = World().HostGetTickCount();

	Viewport->PlayAnimation(nullptr);
	EXPECT_FALSE(Cast<USkeletalMeshComponent>(MeshComponents()[0])->IsPlaying());
	EXPECT_FALSE(Client().IsRealtime());
	// Stopping asks for one last draw, so the view does not keep an out-of-date pose, and then
	// goes idle.
	EXPECT_TRUE(DrawsNextFrame());
	EXPECT_FALSE(DrawsNextFrame());
	EXPECT_EQ(World().HostGetTickCount(), Ticks);

	Viewport->PlayAnimation(MakeAnimation());
	EXPECT_TRUE(Client().IsRealtime());
	Editor->PumpFrame();
	EXPECT_EQ(World().HostGetTickCount(), Ticks + 1);
}

TEST_F(PreviewViewport, PlayAnimationWithoutASkeletalMeshLeavesEverythingAsItWas)
{
	for (const bool bStaticMeshShown : { false, true })
	{
		SCOPED_TRACE(bStaticMeshShown ? "static mesh shown" : "nothing shown");
		Viewport->ClearPreviewMesh();
		if (bStaticMeshShown)
		{
			ASSERT_TRUE(Viewport->SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 50.0)), nullptr));
		}

		// Realtime switched on from elsewhere stays as it is.
		Client().SetRealtime(true);
		const int32 Ticks = World().HostGetTickCount();
		Viewport->PlayAnimation(MakeAnimation());
		EXPECT_TRUE(Client().IsRealtime());
		Editor->PumpFrame();
		// Realtime alone does not tick the preview world; a playing animation is needed too. The
		// client's realtime flag and the viewport's playing state are separate, so code that
		// changes one must not infer the other from it.
		EXPECT_EQ(World().HostGetTickCount(), Ticks);
		Client().SetRealtime(false);
	}
}

TEST_F(PreviewViewport, ObjectsThatAreNotMeshesAreRefusedAndLeaveTheViewEmpty)
{
	struct FCase
	{
		const char* Name;
		UObject* Object;
	};
	const FCase Cases[] = {
		{ "nothing", nullptr },
		{ "a material", NewObject<UMaterial>(GetTransientPackage(), NAME_None, RF_Transient) },
		{ "an animation", MakeAnimation() },
		{ "another asset", MakeAsset(TEXT("/Game/__VelquorinPreview/Preview_1/Texture")) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each round starts with a playing mesh, so the refused object has something to clear: the
		// call returns false, yet the old mesh goes and playback stops.
		ASSERT_TRUE(Viewport->SetPreviewAsset(MakeSkeletalMesh(Bounds(FVector::ZeroVector, 50.0)), MakeAnimation()));
		UMeshComponent* Previous = MeshComponents()[0];
		// The distance is 160 here, from 3.2 * 50, and a refused object must not replace it.
		const double Distance = EyeDistance();

		EXPECT_FALSE(Viewport->SetPreviewAsset(Case.Object, nullptr));
		EXPECT_EQ(MeshComponents().Num(), 0);
		EXPECT_FALSE(Previous->IsRegistered());
		EXPECT_FALSE(Client().IsRealtime());
		EXPECT_NEAR(EyeDistance(), Distance, 1.e-3) << "the framing stays";

		const int32 Ticks = World().HostGetTickCount();
		Editor->PumpFrame();
		EXPECT_EQ(World().HostGetTickCount(), Ticks);
	}
}

TEST_F(PreviewViewport, ClearingStopsTheAnimationAndKeepsTheFraming)
{
	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeSkeletalMesh(Bounds(FVector::ZeroVector, 250.0)), MakeAnimation()));
	UMeshComponent* Shown = MeshComponents()[0];

	Viewport->ClearPreviewMesh();
	EXPECT_EQ(MeshComponents().Num(), 0);
	EXPECT_FALSE(Shown->IsRegistered());
	EXPECT_FALSE(Client().IsRealtime());
	const int32 Ticks = World().HostGetTickCount();
	EXPECT_TRUE(DrawsNextFrame());
	EXPECT_FALSE(DrawsNextFrame());
	EXPECT_EQ(World().HostGetTickCount(), Ticks);

	// "Reset view" on the empty view frames the last mesh's distance.
	Client().SetViewLocation(FVector(10.0, 10.0, 10.0));
	Viewport->ResetCamera();
	// The 800 is 3.2 * 250, remembered from the cleared mesh; falling back to the start distance
	// would give 400.
	EXPECT_NEAR(EyeDistance(), 800.0, 1.e-3);
}

TEST_F(PreviewViewport, ResetCameraUndoesTheUsersOrbiting)
{
	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeStaticMesh(Bounds(FVector(-3.0, 7.0, 1.0), 250.0)), nullptr));
	Editor->PumpFrame();

	// The user orbits with Alt held, then pans and zooms.
	Client().HostSetAltPressed(true);
	ASSERT_TRUE(Client().HostOrbitDrag(-40.0, 150.0));
	Client().HostSetAltPressed(false);
	Editor->PumpFrame();
	// Moves the pivot as well as the eye. The reset has to restore both, since with the pivot off
	// the origin a correct distance would still frame the wrong point.
	Client().SetLookAtLocation(FVector(40.0, -25.0, 10.0));
	Client().SetViewLocation(FVector(300.0, 200.0, 100.0));
	Editor->PumpFrame();

	Viewport->ResetCamera();
	ExpectFramedView(Client(), 800.0);
	EXPECT_TRUE(DrawsNextFrame());
	EXPECT_EQ(MeshComponents().Num(), 1) << "the mesh stays";
}

TEST_F(PreviewViewport, EveryFramingShowsTheMeshFromThePreviewAngleWhateverCameBefore)
{
	/** What happens to a viewport before the view is read, and the distance it must then show. */
	struct FCase
	{
		const char* Name;
		TFunction<void(SVelquorinPreviewViewport&, FEditorViewportClient&)> Steps;
		double Distance;
	};
	Velquorin::TestKit::FHostEditor& Kit = *Editor;
	// Leaves Alt held on return; the steps that need it released do so themselves. An ASSERT
	// inside a lambda returns from the lambda alone, so a refused drag records a failure and the
	// steps after the call still run.
	auto Orbit = [&Kit](FEditorViewportClient& InClient)
	{
		Kit.PumpFrame();
		InClient.HostSetAltPressed(true);
		ASSERT_TRUE(InClient.HostOrbitDrag(25.0, 110.0));
		Kit.PumpFrame();
	};
	const FCase Cases[] = {
		{ "the first mesh, framed in the frame the viewport was made",
			[](SVelquorinPreviewViewport& View, FEditorViewportClient&) { View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr); },
			320.0 },
		{ "the first mesh, framed a frame later",
			[&Kit](SVelquorinPreviewViewport& View, FEditorViewportClient&)
			{
				Kit.PumpFrame();
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
			},
			320.0 },
		{ "a second mesh in the same frame",
			[](SVelquorinPreviewViewport& View, FEditorViewportClient&)
			{
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
				// No frame passes between the two calls, so the second framing must overwrite the
				// first before the client has ticked. The result is 3.2 * 250 = 800 and not the
				// first mesh's 320.
				View.SetPreviewAsset(MakeSkeletalMesh(Bounds(FVector(1.0, 2.0, 3.0), 250.0)), nullptr);
			},
			800.0 },
		{ "a second mesh after a frame",
			[&Kit](SVelquorinPreviewViewport& View, FEditorViewportClient&)
			{
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
				Kit.PumpFrame();
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 250.0)), nullptr);
			},
			800.0 },
		{ "\"Reset view\" in the frame of a framing",
			[](SVelquorinPreviewViewport& View, FEditorViewportClient&)
			{
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
				View.ResetCamera();
			},
			320.0 },
		{ "\"Reset view\" after an orbit, Alt still held",
			[&Orbit](SVelquorinPreviewViewport& View, FEditorViewportClient& InClient)
			{
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
				Orbit(InClient);
				View.ResetCamera();
			},
			320.0 },
		{ "\"Reset view\" after an orbit, Alt let go in the same frame",
			[&Orbit](SVelquorinPreviewViewport& View, FEditorViewportClient& InClient)
			{
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
				Orbit(InClient);
				// No tick comes between letting go of Alt and the reset, so the client is still in
				// orbit mode when the camera is set.
				InClient.HostSetAltPressed(false);
				View.ResetCamera();
			},
			320.0 },
		{ "\"Reset view\" after an orbit, Alt let go a frame earlier",
			[&Orbit, &Kit](SVelquorinPreviewViewport& View, FEditorViewportClient& InClient)
			{
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
				Orbit(InClient);
				InClient.HostSetAltPressed(false);
				// This frame lets the client leave orbit mode first, so the reset acts on a camera
				// that no longer orbits.
				Kit.PumpFrame();
				View.ResetCamera();
			},
			320.0 },
		{ "a next mesh while Alt is held",
			[&Orbit](SVelquorinPreviewViewport& View, FEditorViewportClient& InClient)
			{
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr);
				Orbit(InClient);
				// The framing happens while Alt is held, and Alt is let go in the shared steps
				// below, so the view must hold across that switch.
				View.SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 250.0)), nullptr);
			},
			800.0 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);

		// A viewport of its own, made in this frame as the preview panel makes it.
		const TSharedRef<SVelquorinPreviewViewport> View = SNew(SVelquorinPreviewViewport);
		const TSharedRef<SWindow> ViewWindow = SNew(SWindow)[View];
		FSlateApplication::Get().AddWindow(ViewWindow);
		FEditorViewportClient& ViewClient = *View->GetViewportClient();

		Case.Steps(*View, ViewClient);
		// Read before another frame passes, so the framing has to be complete when the call
		// returns rather than after the next tick.
		ExpectFramedView(ViewClient, Case.Distance);

		// Frames later, with Alt held or let go, the view stays.
		Editor->PumpFrame();
		ExpectFramedView(ViewClient, Case.Distance);
		ViewClient.HostSetAltPressed(false);
		Editor->PumpFrame();
		ExpectFramedView(ViewClient, Case.Distance);
		EXPECT_FALSE(ViewClient.bUsingOrbitCamera) << "the client's tick leaves orbit mode once Alt is let go";

		ViewWindow->RequestDestroyWindow();
		Editor->PumpFrame();
	}
}

TEST_F(PreviewViewport, BoundsThatAreNotFiniteFrameTheMeshAsAnEmptyOne)
{
	const double Infinity = std::numeric_limits<double>::infinity();
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	struct FCase
	{
		const char* Name;
		FBoxSphereBounds MeshBounds;
	};
	// One bad part discards the whole bounds: the finite origin (10, 0, 0) is dropped along with
	// an infinite radius, and the radius 8 along with a NaN origin. The last row is finite as a
	// double, but 1e39 lies above the largest float, about 3.4e38.
	const FCase Cases[] = {
		{ "vertices at infinity", FBoxSphereBounds(FVector(-Infinity, Infinity, Infinity), FVector(Infinity), Infinity) },
		{ "an infinite radius", FBoxSphereBounds(FVector(10.0, 0.0, 0.0), FVector(5.0), Infinity) },
		{ "an origin that is not a number", FBoxSphereBounds(FVector(NaN, 0.0, 0.0), FVector(5.0), 8.0) },
		{ "a radius too large to frame", FBoxSphereBounds(FVector(10.0, 0.0, 0.0), FVector(1.e38), 1.e39) },
	};
	for (const FCase& Case : Cases)
	{
		for (const bool bSkeletal : { false, true })
		{
			SCOPED_TRACE(testing::Message() << Case.Name << (bSkeletal ? ", skeletal" : ", static"));
			UObject* Mesh = bSkeletal ? static_cast<UObject*>(MakeSkeletalMesh(Case.MeshBounds)) : static_cast<UObject*>(MakeStaticMesh(Case.MeshBounds));
			ASSERT_TRUE(Viewport->SetPreviewAsset(Mesh, nullptr));

			const TArray<UMeshComponent*> Shown = MeshComponents();
			ASSERT_EQ(Shown.Num(), 1);
			ExpectVector(Shown[0]->GetRelativeLocation(), FVector::ZeroVector);
			ExpectFramedView(Client(), 100.0);

			Editor->PumpFrame();
			// The reset uses the remembered distance, so this also shows that no infinity or NaN
			// was stored.
			Viewport->ResetCamera();
			ExpectFramedView(Client(), 100.0);
		}
	}
}

TEST_F(PreviewViewport, ResetCameraInAnOrthographicViewFramesTheOrthographicCamera)
{
	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 100.0)), nullptr));
	Editor->PumpFrame();
	// A copy taken before the switch. The client keeps separate cameras for perspective and
	// orthographic views, and the reset must write to the active one.
	const FViewportCameraTransform Perspective = Client().HostGetPerspectiveTransform();
	Client().SetViewportType(LVT_OrthoXY);
	Client().SetViewRotation(FRotator(-90.0, 0.0, 0.0));

	Viewport->ResetCamera();
	ExpectFramedView(Client(), 320.0);
	EXPECT_TRUE(Client().HostGetPerspectiveTransform().GetRotation().Equals(Perspective.GetRotation())) << "the perspective camera keeps its framing";
	ExpectVector(Client().HostGetPerspectiveTransform().GetLocation(), Perspective.GetLocation());
}

TEST_F(PreviewViewport, ViewModeChangesTheRenderingAtOnce)
{
	// The viewport starts in Unlit and the list ends with it, so each step in both rounds is a
	// real change of mode.
	const EViewModeIndex Modes[] = { VMI_Wireframe, VMI_Lit, VMI_Unlit };
	for (const bool bMeshShown : { false, true })
	{
		if (bMeshShown)
		{
			ASSERT_TRUE(Viewport->SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 50.0)), nullptr));
		}
		for (const EViewModeIndex Mode : Modes)
		{
			SCOPED_TRACE(testing::Message() << "view mode " << static_cast<int>(Mode) << (bMeshShown ? " with a mesh" : " empty"));
			// Uses up redraws still pending from the mesh or the last mode, so the draw below
			// comes from SetViewMode.
			Editor->PumpFrame();
			Viewport->SetViewMode(Mode);
			EXPECT_EQ(Client().GetViewMode(), Mode);
			EXPECT_TRUE(DrawsNextFrame());
			EXPECT_FALSE(DrawsNextFrame());
		}
	}
}

TEST_F(PreviewViewport, KeyLightTakesColourAsSRGBBrightnessAndDirection)
{
	struct FColourCase
	{
		FLinearColor Linear;
		FColor Arrives;
	};
	// Linear channels are encoded as sRGB and scaled to 0..255: 0.5 becomes about 0.735 and then
	// 188, 0.216 becomes about 0.502 and then 128, while 0 and 1 map to the ends.
	const FColourCase Colours[] = {
		{ FLinearColor(0.5f, 0.5f, 0.5f, 1.0f), FColor(188, 188, 188, 255) },
		{ FLinearColor::White, FColor(255, 255, 255, 255) },
		{ FLinearColor(1.0f, 0.0f, 0.216f, 1.0f), FColor(255, 0, 128, 255) },
	};
	for (const FColourCase& Case : Colours)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Linear.ToString()));
		Editor->PumpFrame();
		Viewport->SetLightColor(Case.Linear);
		EXPECT_EQ(Scene().DirectionalLight->LightColor, Case.Arrives);
		EXPECT_TRUE(DrawsNextFrame());
	}

	Editor->PumpFrame();
	Viewport->SetLightBrightness(2.5f);
	EXPECT_FLOAT_EQ(Scene().DirectionalLight->Intensity, 2.5f);
	EXPECT_TRUE(DrawsNextFrame());

	Viewport->SetLightDirection(FRotator(-20.0, 45.0, 0.0));
	EXPECT_TRUE(Scene().GetLightDirection().Equals(FRotator(-20.0, 45.0, 0.0)));
	// An absolute rotation does not follow a parent component, so the angles set are world angles.
	EXPECT_TRUE(Scene().DirectionalLight->IsUsingAbsoluteRotation());
	EXPECT_TRUE(DrawsNextFrame());
	EXPECT_FALSE(DrawsNextFrame());
}

TEST_F(PreviewViewport, IdleViewDrawsOnlyAfterAChange)
{
	ASSERT_TRUE(Viewport->SetPreviewAsset(MakeStaticMesh(Bounds(FVector::ZeroVector, 50.0)), nullptr));
	// The first draw belongs to the new mesh and has to be used up before the idle frames are
	// checked.
	EXPECT_TRUE(DrawsNextFrame());
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		EXPECT_FALSE(DrawsNextFrame());
	}
	EXPECT_EQ(World().HostGetTickCount(), 0) << "a still mesh never ticks the world";
}
