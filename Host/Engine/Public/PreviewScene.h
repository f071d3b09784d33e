/*
 * Declares a preview world that is set up from a bundle of options and then filled with
 * components. The options travel by value into the constructor, while components enter and leave
 * through a pair of virtual methods that a derived scene can extend. The scene is also a garbage
 * collector root, because it holds engine objects from outside the object system.
 */
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Math/Color.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "UObject/GCObject.h"
#include "UObject/ObjectPtr.h"

class UActorComponent;
class UDirectionalLightComponent;
class UGameInstance;
class USkyLightComponent;
class UWorld;

/** A world of its own for an editor preview, with a default key light and sky light. */
class FPreviewScene : public FGCObject
{
public:
	/** How the scene is made. */
	struct ConstructionValues
	{
		/* Each flag is set here because bit-fields cannot have in-class defaults before C++20; a
		   new flag left out of this list would hold an indeterminate value. */
		ConstructionValues()
			: LightRotation(-40.0, -67.5, 0.0)
			, SkyBrightness(1.0f)
			, LightBrightness(3.1415926535897932f)
			, bDefaultLighting(true)
			, bAllowAudioPlayback(false)
			, bForceMipsResident(true)
			, bCreatePhysicsScene(true)
			, bShouldSimulatePhysics(false)
			, bTransactional(true)
			, bEditor(true)
			, bForceUseMovementComponentInNonGameWorld(false)
			, OwningGameInstance(nullptr)
		{
		}

		FRotator LightRotation;
		float SkyBrightness;
		float LightBrightness;
		uint32 bDefaultLighting : 1;
		uint32 bAllowAudioPlayback : 1;
		uint32 bForceMipsResident : 1;
		uint32 bCreatePhysicsScene : 1;
		uint32 bShouldSimulatePhysics : 1;
		uint32 bTransactional : 1;
		uint32 bEditor : 1;
		uint32 bForceUseMovementComponentInNonGameWorld : 1;
		UGameInstance* OwningGameInstance;

		/* Like the other setters, this returns the same object, so calls chain:
		   ConstructionValues().SetEditor(false).SetSkyBrightness(2.0f) changes two options and
		   keeps the remaining defaults. */
		ConstructionValues& SetCreateDefaultLighting(const bool bDefault) { bDefaultLighting = bDefault; return *this; }
		ConstructionValues& SetLightRotation(const FRotator& Rotation) { LightRotation = Rotation; return *this; }
		ConstructionValues& SetSkyBrightness(const float Brightness) { SkyBrightness = Brightness; return *this; }
		ConstructionValues& SetLightBrightness(const float Brightness) { LightBrightness = Brightness; return *this; }
		ConstructionValues& AllowAudioPlayback(const bool bAllow) { bAllowAudioPlayback = bAllow; return *this; }
		ConstructionValues& SetForceMipsResident(const bool bForce) { bForceMipsResident = bForce; return *this; }
		ConstructionValues& SetCreatePhysicsScene(const bool bCreate) { bCreatePhysicsScene = bCreate; return *this; }
		ConstructionValues& ShouldSimulatePhysics(const bool bInShouldSimulatePhysics) { bShouldSimulatePhysics = bInShouldSimulatePhysics; return *this; }
		ConstructionValues& SetTransactional(const bool bInTransactional) { bTransactional = bInTransactional; return *this; }
		ConstructionValues& SetEditor(const bool bInEditor) { bEditor = bInEditor; return *this; }
		ConstructionValues& SetOwningGameInstance(UGameInstance* InGameInstance) { OwningGameInstance = InGameInstance; return *this; }
	};

	/* Takes its own copy of the options, so later changes to the caller's object have no effect on
	   the scene. */
	FPreviewScene(ConstructionValues CVS = ConstructionValues());
	virtual ~FPreviewScene();

	FPreviewScene(const FPreviewScene&) = delete;
	FPreviewScene& operator=(const FPreviewScene&) = delete;

	/** Adds the component to the scene and registers it with the world; a component without parent gets LocalToWorld. */
	virtual void AddComponent(UActorComponent* Component, const FTransform& LocalToWorld, bool bAttachToRoot = false);

	/** Unregisters the component and drops it from the scene. */
	virtual void RemoveComponent(UActorComponent* Component);

	/* The collector does not find pointers in a class that is not a UObject by itself, so
	   references this scene must keep alive have to be reported here. */
	virtual void AddReferencedObjects(FReferenceCollector& Collector) override;
	virtual FString GetReferencerName() const override;

	UWorld* GetWorld() const
	{
		/* Hands out a mutable world even from a const scene, since const protects the pointer and
		   not what it points to. */
		return PreviewWorld;
	}

	FRotator GetLightDirection();

	void SetLightDirection(const FRotator& InLightDir);

	void SetLightBrightness(float LightBrightness);

	void SetLightColor(const FColor& LightColor);

	void SetSkyBrightness(float SkyBrightness);

	/** What the viewport clears to before drawing the scene. */
	virtual FLinearColor GetBackgroundColor() const;

	/** Stand-in only: the components the scene holds, in the order added. */
	const TArray<TObjectPtr<UActorComponent>>& HostGetComponents() const
	{
		/* This is the live array, not a copy, so do not add or remove components while looping
		   over it. */
		return Components;
	}

	UDirectionalLightComponent* DirectionalLight = nullptr;
	USkyLightComponent* SkyLight = nullptr;

protected:
	TArray<TObjectPtr<UActorComponent>> Components;

private:
	UWorld* PreviewWorld = nullptr;
};
