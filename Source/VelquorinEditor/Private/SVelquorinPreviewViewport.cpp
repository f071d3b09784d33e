#include "SVelquorinPreviewViewport.h"

#include "VelquorinPreviewScene.h"

#include "Animation/AnimationAsset.h"
#include "Components/MeshComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EditorViewportClient.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Math/BoxSphereBounds.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "PreviewScene.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SOverlay.h"

namespace Velquorin::Private
{
	/** The fixed angle the orbit camera looks at the mesh from, degrees. */
	const FRotator OrbitViewRotation(-12.0, -35.0, 0.0);

	/** Camera distance per unit of the mesh's bounding-sphere radius. */
	constexpr float FramingFactor = 3.2f;

	/** The camera never comes closer than this, so tiny meshes stay in view. */
	constexpr double MinFramingDistance = 100.0;

	/**
	 * The bounds to place and frame the mesh by. Vertices at infinity give bounds that would put NaN or infinity
	 * into the transform and the camera, and a blank view; such a mesh is framed as an empty one.
	 */
	FBoxSphereBounds GetFramingBounds(const FBoxSphereBounds& MeshBounds)
	{
		const FBoxSphereBounds EmptyBounds(FVector::ZeroVector, FVector::ZeroVector, 0.0);
		if (MeshBounds.ContainsNaN())
		{
			return EmptyBounds;
		}
		// Finite bounds can still be too large for the single-precision distance.
		const float Distance = static_cast<float>(MeshBounds.SphereRadius * FramingFactor);
		return FMath::IsFinite(Distance) ? MeshBounds : EmptyBounds;
	}
}

SVelquorinPreviewViewport::~SVelquorinPreviewViewport()
{
	ViewportClient.Reset();
	PreviewScene.Reset();
}

void SVelquorinPreviewViewport::Construct(const FArguments&)
{
	FPreviewScene::ConstructionValues SceneValues;
	SceneValues.SetLightRotation(FRotator(-40.0, -67.5, 0.0))
		.SetSkyBrightness(1.25f)
		.SetLightBrightness(4.0f)
		.SetCreatePhysicsScene(false);

	// The engine asks for the viewport client inside SEditorViewport::Construct, and the client needs the scene.
	PreviewScene = MakeShared<FVelquorinPreviewScene>(SceneValues);

	SEditorViewport::Construct(SEditorViewport::FArguments());
}

TSharedRef<FEditorViewportClient> SVelquorinPreviewViewport::MakeEditorViewportClient()
{
	ViewportClient = MakeShared<FEditorViewportClient>(nullptr, PreviewScene.Get(), SharedThis(this));
	ViewportClient->SetRealtime(false);
	ViewportClient->bSetListenerPosition = false;
	ViewportClient->SetViewMode(VMI_Unlit);
	ApplyOrbitFraming();
	return ViewportClient.ToSharedRef();
}

TSharedPtr<SWidget> SVelquorinPreviewViewport::MakeViewportToolbar()
{
	return TSharedPtr<SWidget>();
}

void SVelquorinPreviewViewport::PopulateViewportOverlays(TSharedRef<SOverlay>)
{
}

void SVelquorinPreviewViewport::ApplyOrbitFraming()
{
	// While orbiting, the client stores orbit angles rather than the camera's own rotation, and the steps below
	// would then show the far side. The client leaves orbit mode only on its tick, and not while Alt is held,
	// so framing leaves it first, whatever happened since the last frame.
	ViewportClient->ToggleOrbitCamera(false);

	// The client writes rotation and look-at into whichever camera it uses now, perspective or orthographic.
	ViewportClient->SetViewLocationForOrbiting(OrbitLookAt, OrbitDistance);
	ViewportClient->SetViewRotation(Velquorin::Private::OrbitViewRotation);
	ViewportClient->SetLookAtLocation(OrbitLookAt, false);
	ViewportClient->ToggleOrbitCamera(true);
}

void SVelquorinPreviewViewport::RemovePreviewComponent()
{
	if (PreviewComponent)
	{
		PreviewScene->RemoveComponent(PreviewComponent);
		PreviewComponent = nullptr;
	}
}

bool SVelquorinPreviewViewport::SetPreviewAsset(UObject* Mesh, UAnimationAsset* Animation)
{
	bIsPlayingAnimation = false;
	RemovePreviewComponent();
	if (ViewportClient.IsValid())
	{
		ViewportClient->SetRealtime(false);
		ViewportClient->Invalidate(true, true);
	}

	if (!Mesh)
	{
		return false;
	}

	FBoxSphereBounds Bounds;
	if (UStaticMesh* StaticMesh = Cast<UStaticMesh>(Mesh))
	{
		UStaticMeshComponent* Component = NewObject<UStaticMeshComponent>(GetTransientPackage(), NAME_None, RF_Transient);
		Component->SetStaticMesh(StaticMesh);
		Bounds = Velquorin::Private::GetFramingBounds(StaticMesh->GetBounds());
		// Moved by minus the bounds' origin, so the centre of the mesh sits at the world origin.
		PreviewScene->AddComponent(Component, FTransform(FQuat::Identity, -Bounds.Origin, FVector::OneVector));
		PreviewComponent = Component;
	}
	else if (USkeletalMesh* SkeletalMesh = Cast<USkeletalMesh>(Mesh))
	{
		USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(GetTransientPackage(), NAME_None, RF_Transient);
		Component->SetSkeletalMesh(SkeletalMesh, true);
		Bounds = Velquorin::Private::GetFramingBounds(SkeletalMesh->GetBounds());
		PreviewScene->AddComponent(Component, FTransform(FQuat::Identity, -Bounds.Origin, FVector::OneVector));
		PreviewComponent = Component;
		PlayAnimation(Animation);
	}
	else
	{
		return false;
	}

	OrbitLookAt = FVector::ZeroVector;
	OrbitDistance = static_cast<float>(FMath::Max(Bounds.SphereRadius * Velquorin::Private::FramingFactor, Velquorin::Private::MinFramingDistance));

	if (ViewportClient.IsValid())
	{
		ApplyOrbitFraming();
		ViewportClient->Invalidate(true, true);
	}
	return true;
}

void SVelquorinPreviewViewport::ClearPreviewMesh()
{
	bIsPlayingAnimation = false;
	RemovePreviewComponent();
	if (ViewportClient.IsValid())
	{
		ViewportClient->SetRealtime(false);
		ViewportClient->Invalidate(true, true);
	}
}

void SVelquorinPreviewViewport::ResetCamera()
{
	if (!ViewportClient.IsValid())
	{
		return;
	}
	ApplyOrbitFraming();
	ViewportClient->Invalidate(true, true);
}

void SVelquorinPreviewViewport::PlayAnimation(UAnimationAsset* Animation)
{
	USkeletalMeshComponent* SkeletalComponent = Cast<USkeletalMeshComponent>(PreviewComponent);
	if (!SkeletalComponent)
	{
		bIsPlayingAnimation = false;
		return;
	}

	if (Animation)
	{
		SkeletalComponent->PlayAnimation(Animation, true);
		bIsPlayingAnimation = SkeletalComponent->IsPlaying();
	}
	else
	{
		SkeletalComponent->Stop();
		bIsPlayingAnimation = false;
	}

	// Realtime rendering only while something moves; otherwise the view redraws when invalidated.
	if (ViewportClient.IsValid())
	{
		ViewportClient->SetRealtime(bIsPlayingAnimation);
		ViewportClient->Invalidate(true, true);
	}
}

void SVelquorinPreviewViewport::SetViewMode(EViewModeIndex ViewMode)
{
	if (ViewportClient.IsValid())
	{
		ViewportClient->SetViewMode(ViewMode);
		ViewportClient->Invalidate(true, true);
	}
}

void SVelquorinPreviewViewport::SetLightColor(const FLinearColor& Color)
{
	PreviewScene->SetLightColor(Color.ToFColorSRGB());
	if (ViewportClient.IsValid())
	{
		ViewportClient->Invalidate(true, true);
	}
}

void SVelquorinPreviewViewport::SetLightBrightness(float Brightness)
{
	PreviewScene->SetLightBrightness(Brightness);
	if (ViewportClient.IsValid())
	{
		ViewportClient->Invalidate(true, true);
	}
}

void SVelquorinPreviewViewport::SetLightDirection(const FRotator& Direction)
{
	PreviewScene->SetLightDirection(Direction);
	if (ViewportClient.IsValid())
	{
		ViewportClient->Invalidate(true, true);
	}
}

void SVelquorinPreviewViewport::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SEditorViewport::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);

	// The preview world advances only while an animation plays; a still mesh costs no world tick.
	if (bIsPlayingAnimation && PreviewScene.IsValid())
	{
		if (UWorld* World = PreviewScene->GetWorld())
		{
			World->Tick(LEVELTICK_All, InDeltaTime);
		}
	}
}
