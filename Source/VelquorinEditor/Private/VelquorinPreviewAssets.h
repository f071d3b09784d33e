#pragma once

#include "CoreMinimal.h"

namespace Velquorin
{
	/**
	 * Removes everything in the temporary preview locations, leftovers of earlier editor runs included:
	 * the assets under the three preview package paths and the three preview folders on disk.
	 * With bLoadAssetRegistry false an unloaded asset registry stays unloaded and only the folders go;
	 * so do they alone once assets can no longer be deleted (CanDeleteAssets).
	 */
	void PurgePreviewAssets(bool bLoadAssetRegistry);

	/**
	 * Whether an asset may be deleted now. Deleting one closes its editors through the editor's asset editor
	 * subsystem, unchecked; at exit the editor deinitializes its subsystems before the last purges run.
	 */
	bool CanDeleteAssets();

	/** Whether a package path is one of the purged preview package paths or lies below one, in any letter case. */
	bool IsInPreviewPackagePath(const FString& PackagePath);
}
