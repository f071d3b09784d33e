/*
 * Keeps the links between worlds and their components, plus the plain state of scene and mesh
 * components. A component holds its world in RegisteredWorld and the world lists the component in
 * RegisteredComponents; registering and unregistering change both sides together. Either side may
 * be destroyed first, because each destructor tells the other. Skeletal playback is reduced to
 * flags worked out from the mesh and animation set at the time.
 */
#include "Animation/AnimationAsset.h"
#include "Components/ActorComponent.h"
#include "Components/DirectionalLightComponent.h"
#include "Components/LightComponent.h"
#include "Components/LightComponentBase.h"
#include "Components/MeshComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SkinnedMeshComponent.h"
#include "Components/SkyLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkinnedAsset.h"
#include "Engine/World.h"

HOST_IMPLEMENT_CLASS(UWorld, false)
HOST_IMPLEMENT_CLASS(UActorComponent, false)
HOST_IMPLEMENT_CLASS(USceneComponent, false)
HOST_IMPLEMENT_CLASS(UPrimitiveComponent, true)
HOST_IMPLEMENT_CLASS(UMeshComponent, true)
HOST_IMPLEMENT_CLASS(UStaticMeshComponent, false)
HOST_IMPLEMENT_CLASS(USkinnedMeshComponent, true)
HOST_IMPLEMENT_CLASS(USkeletalMeshComponent, false)
HOST_IMPLEMENT_CLASS(ULightComponentBase, true)
HOST_IMPLEMENT_CLASS(ULightComponent, true)
HOST_IMPLEMENT_CLASS(UDirectionalLightComponent, false)
HOST_IMPLEMENT_CLASS(USkyLightComponent, false)

UWorld::~UWorld()
{
	for (UActorComponent* Component : RegisteredComponents)
	{
		// UnregisterComponent is not used here, as it would remove entries from the array this
		// loop is walking.
		Component->HostForgetWorld();
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	++TickCount;
	LastTickType = TickType;
	TimeSeconds += DeltaSeconds;
}

void UWorld::HostRegisterComponent(UActorComponent* Component)
{
	RegisteredComponents.AddUnique(Component);
}

void UWorld::HostUnregisterComponent(UActorComponent* Component)
{
	RegisteredComponents.Remove(Component);
}

UActorComponent::~UActorComponent()
{
	// Takes the component off its world's list, which would otherwise keep a pointer to freed
	// memory.
	UnregisterComponent();
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld, FRegisterComponentContext*)
{
	// Registering again with the same world, or passing null while unregistered, changes nothing.
	if (RegisteredWorld == InWorld)
	{
		return;
	}
	// Leaving the old world first keeps the component on at most one world's list; a null InWorld
	// then simply leaves it unregistered.
	UnregisterComponent();
	RegisteredWorld = InWorld;
	if (RegisteredWorld)
	{
		RegisteredWorld->HostRegisterComponent(this);
	}
}

void UActorComponent::UnregisterComponent()
{
	if (RegisteredWorld)
	{
		RegisteredWorld->HostUnregisterComponent(this);
		RegisteredWorld = nullptr;
	}
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool, FHitResult*, ETeleportType)
{
	RelativeLocation = NewTransform.GetTranslation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool, FHitResult*, ETeleportType)
{
	RelativeRotation = NewRotation;
}

void USceneComponent::SetAbsolute(bool bNewAbsoluteLocation, bool bNewAbsoluteRotation, bool bNewAbsoluteScale)
{
	bAbsoluteLocation = bNewAbsoluteLocation;
	bAbsoluteRotation = bNewAbsoluteRotation;
	bAbsoluteScale = bNewAbsoluteScale;
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}

void USkinnedMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool)
{
	SkinnedAsset = NewMesh;
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	USkinnedMeshComponent::SetSkeletalMesh(NewMesh, bReinitPose);
	if (bReinitPose)
	{
		++PoseReinitCount;
	}
}

USkeletalMesh* USkeletalMeshComponent::GetSkeletalMeshAsset() const
{
	// The cast is unchecked and relies on SkinnedAsset being null or a USkeletalMesh, the type
	// SetSkeletalMesh accepts.
	return static_cast<USkeletalMesh*>(SkinnedAsset);
}

void USkeletalMeshComponent::PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bInLooping)
{
	Animation = NewAnimToPlay;
	Play(bInLooping);
}

// Playing is decided once, at the call: a mesh set afterwards does not start it, so set the mesh
// and animation first. The looping flag is stored even when nothing can play.
void USkeletalMeshComponent::Play(bool bInLooping)
{
	// Without a mesh there is no animation instance to play on.
	bPlaying = SkinnedAsset != nullptr && Animation != nullptr;
	bLooping = bInLooping;
}

void USkeletalMeshComponent::Stop()
{
	bPlaying = false;
}

bool USkeletalMeshComponent::IsPlaying() const
{
	return bPlaying;
}
