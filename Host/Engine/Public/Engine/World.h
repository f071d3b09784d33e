#pragma once

#include "Containers/Array.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"

class UActorComponent;

/** A world: here the preview scene's, which registers its components and is ticked to advance animation. */
class UWorld final : public UObject
{
	HOST_DECLARE_CLASS(UWorld, UObject)

public:
	virtual ~UWorld() override;

	void Tick(ELevelTick TickType, float DeltaSeconds);

	/** Seconds of game time the ticks have added up. */
	double GetTimeSeconds() const
	{
		return TimeSeconds;
	}

	/** Stand-in only: how often the world was ticked. */
	int32 HostGetTickCount() const
	{
		return TickCount;
	}

	/** Stand-in only: the kind of the last tick. */
	ELevelTick HostGetLastTickType() const
	{
		return LastTickType;
	}

	/** Stand-in only: the components registered with this world, in registration order. */
	const TArray<UActorComponent*>& HostGetRegisteredComponents() const
	{
		return RegisteredComponents;
	}

	/** Stand-in only: called by component registration. */
	void HostRegisterComponent(UActorComponent* Component);
	void HostUnregisterComponent(UActorComponent* Component);

	/** Stand-in only: whether the world was made with a physics scene. */
	bool bHostPhysicsScene = false;

private:
	double TimeSeconds = 0.0;
	int32 TickCount = 0;
	ELevelTick LastTickType = LEVELTICK_TimeOnly;
	TArray<UActorComponent*> RegisteredComponents;
};
