#pragma once

#include "UObject/Object.h"

/** An object whose life an engine collection manages: one instance per owner. */
class USubsystem : public UObject
{
	HOST_DECLARE_CLASS(USubsystem, UObject)
};

/** A subsystem that modules can add to a collection while it runs. */
class UDynamicSubsystem : public USubsystem
{
	HOST_DECLARE_CLASS(UDynamicSubsystem, USubsystem)
};
