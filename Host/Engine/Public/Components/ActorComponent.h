#pragma once

#include "UObject/Object.h"

class FRegisterComponentContext;
class UWorld;

/** Base of the parts an actor or a preview scene is made of. */
class UActorComponent : public UObject
{
	HOST_DECLARE_CLASS(UActorComponent, UObject)

public:
	virtual ~UActorComponent() override;

	void RegisterComponentWithWorld(UWorld* InWorld, FRegisterComponentContext* Context = nullptr);

	void UnregisterComponent();

	bool IsRegistered() const
	{
		return RegisteredWorld != nullptr;
	}

	/** Stand-in only: the world the component is registered with, or null. */
	UWorld* HostGetRegisteredWorld() const
	{
		return RegisteredWorld;
	}

	/** Stand-in only: the world is going away and forgets its components. */
	void HostForgetWorld()
	{
		RegisteredWorld = nullptr;
	}

private:
	UWorld* RegisteredWorld = nullptr;
};
