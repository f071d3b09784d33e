#pragma once

#include "UObject/Object.h"

class UMetaData;

/** A package: the unit assets are saved and loaded in. Its name is the long package name ("/Game/Folder/Asset"). */
class UPackage : public UObject
{
	HOST_DECLARE_CLASS(UPackage, UObject)

public:
	void SetDirtyFlag(bool bIsDirty);

	bool IsDirty() const
	{
		return bDirty;
	}

	UMetaData* GetMetaData();

	/** Stand-in only: how often the dirty flag was set or cleared. */
	int32 HostGetDirtyFlagSetCount() const
	{
		return DirtyFlagSetCount;
	}

private:
	bool bDirty = false;
	int32 DirtyFlagSetCount = 0;
	UMetaData* MetaData = nullptr;
};
