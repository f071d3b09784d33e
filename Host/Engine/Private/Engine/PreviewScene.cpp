/*
 * Builds a separate world for previews, optionally lit by one directional light and one sky light,
 * and keeps track of the components placed in it. The world is created first because AddComponent
 * registers with it, and the default lights go through that same path. Without default lighting
 * there are no lights to change, so the light and sky setters do nothing.
 */
#include "PreviewScene.h"

#include "Components/ActorComponent.h"
#include "Components/DirectionalLightComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkyLightComponent.h"
#include "Engine/World.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

FPreviewScene::FPreviewScene(ConstructionValues CVS)
{
	PreviewWorld = NewObject<UWorld>(GetTransientPackage(), NAME_None, RF_Transient);
	PreviewWorld->bHostPhysicsScene = CVS.bCreatePhysicsScene;

	if (CVS.bDefaultLighting)
	{
		DirectionalLight = NewObject<UDirectionalLightComponent>(GetTransientPackage(), NAME_None, RF_Transient);
		DirectionalLight->Intensity = CVS.LightBrightness;
		DirectionalLight->LightColor = FColor::White;
		AddComponent(DirectionalLight, FTransform(CVS.LightRotation));

		SkyLight = NewObject<USkyLightComponent>(GetTransientPackage(), NAME_None, RF_Transient);
		SkyLight->Intensity = CVS.SkyBrightness;
		AddComponent(SkyLight, FTransform::Identity);
	}
}

FPreviewScene::~FPreviewScene()
{
	for (UActorComponent* Component : Components)
	{
		// Skips components that are null or already marked as garbage; the rest leave the world
		// before it is marked itself.
		if (IsValid(Component))
		{
			Component->UnregisterComponent();
		}
	}
	// The world goes with its scene; the garbage collector frees it.
	if (PreviewWorld)
	{
		PreviewWorld->MarkAsGarbage();
	}
}

// Component must not be null. Adding it again keeps one list entry and leaves its registration
// alone, but a scene component without an attach parent still takes the new transform.
void FPreviewScene::AddComponent(UActorComponent* Component, const FTransform& LocalToWorld, bool)
{
	Components.AddUnique(Component);
	if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
	{
		// An attached component keeps its own offset from its parent, so LocalToWorld is ignored
		// for it.
		if (!SceneComponent->GetAttachParent())
		{
			SceneComponent->SetRelativeTransform(LocalToWorld);
		}
	}
	Component->RegisterComponentWithWorld(PreviewWorld);
}

void FPreviewScene::RemoveComponent(UActorComponent* Component)
{
	Component->UnregisterComponent();
	Components.Remove(Component);
}

void FPreviewScene::AddReferencedObjects(FReferenceCollector&)
{
	// The stand-in's collector frees only objects marked as garbage; there is nothing to report.
}

FString FPreviewScene::GetReferencerName() const
{
	return TEXT("FPreviewScene");
}

FRotator FPreviewScene::GetLightDirection()
{
	return DirectionalLight ? DirectionalLight->GetRelativeRotation() : FRotator::ZeroRotator;
}

void FPreviewScene::SetLightDirection(const FRotator& InLightDir)
{
	if (DirectionalLight)
	{
		// The absolute flags make the relative rotation set next count as a world rotation,
		// whatever the light is attached to.
		DirectionalLight->SetAbsolute(true, true, true);
		DirectionalLight->SetRelativeRotation(InLightDir);
	}
}

void FPreviewScene::SetLightBrightness(float LightBrightness)
{
	if (DirectionalLight)
	{
		DirectionalLight->Intensity = LightBrightness;
	}
}

void FPreviewScene::SetLightColor(const FColor& LightColor)
{
	if (DirectionalLight)
	{
		DirectionalLight->LightColor = LightColor;
	}
}

void FPreviewScene::SetSkyBrightness(float SkyBrightness)
{
	if (SkyLight)
	{
		SkyLight->Intensity = SkyBrightness;
	}
}

FLinearColor FPreviewScene::GetBackgroundColor() const
{
	return FLinearColor(FColor(55, 55, 55));
}
