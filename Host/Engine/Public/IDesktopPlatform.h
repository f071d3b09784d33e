#pragma once

#include "Containers/UnrealString.h"

/** The desktop's own dialogs and services. */
class IDesktopPlatform
{
public:
	virtual ~IDesktopPlatform()
	{
	}

	/**
	 * Opens the folder dialog, parented to the given native window. Returns false if the user
	 * cancelled; on success OutFolderName holds the chosen folder with forward slashes and no trailing slash.
	 */
	virtual bool OpenDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName) = 0;
};
