#pragma once

#include "EditorSubsystem.h"

class UObject;

/** The editor's open asset editors. The stand-in opens none; deleting or unloading an asset asks it to close them. */
class UAssetEditorSubsystem : public UEditorSubsystem
{
	HOST_DECLARE_CLASS(UAssetEditorSubsystem, UEditorSubsystem)

public:
	/** Closes every editor open on Asset; returns how many were closed. */
	int32 CloseAllEditorsForAsset(UObject* Asset);
};
