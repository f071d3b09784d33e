#pragma once

#include "CoreMinimal.h"

class UObject;

namespace Velquorin
{
	/** Whether the asset registry knows any asset at or below a package path, saved or still only in memory. */
	bool FolderHoldsAssets(const FString& PackagePath);

	/**
	 * Appends to InOutObjects, once each, every asset at or below a package path, loading those not in memory.
	 * An importer leaves more beside what its task returns (the FBX factory's materials, textures and skeleton),
	 * and an import into a folder of its own owns all of them.
	 */
	void AppendAssetsInFolder(const FString& PackagePath, TArray<UObject*>& InOutObjects);
}
