/*
 * Keeps a component's placement as separate location, rotation and scale values, which the inline
 * getters return as copies, so changes go through the setters.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

struct FHitResult;

/** A component with a place in the world: its transform relative to its parent (or the world, without one). */
class USceneComponent : public UActorComponent
{
	HOST_DECLARE_CLASS(USceneComponent, UActorComponent)

public:
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	FTransform GetRelativeTransform() const;

	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	/* Omitted flags are passed as false rather than left as they were: SetAbsolute(false, true)
	   asks for absolute rotation with relative location and scale. */
	void SetAbsolute(bool bNewAbsoluteLocation = false, bool bNewAbsoluteRotation = false, bool bNewAbsoluteScale = false);

	FVector GetRelativeLocation() const
	{
		return RelativeLocation;
	}

	FRotator GetRelativeRotation() const
	{
		return RelativeRotation;
	}

	FVector GetRelativeScale3D() const
	{
		return RelativeScale3D;
	}

	/* Null for every component, so callers must handle having no parent. */
	USceneComponent* GetAttachParent() const
	{
		return nullptr;
	}

	bool IsUsingAbsoluteRotation() const
	{
		return bAbsoluteRotation;
	}

private:
	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	/* Starts at one, not zero, so that an untouched component has the identity transform. */
	FVector RelativeScale3D = FVector::OneVector;
	bool bAbsoluteLocation = false;
	bool bAbsoluteRotation = false;
	bool bAbsoluteScale = false;
};
