#pragma once

#include "Subsystems/Subsystem.h"

/** A subsystem that lives as long as the editor engine. */
class UEditorSubsystem : public UDynamicSubsystem
{
	HOST_DECLARE_CLASS(UEditorSubsystem, UDynamicSubsystem)
};
