#pragma once

#include "CoreMinimal.h"

namespace Velquorin
{
	/**
	 * Removes everything in the temporary preview locations, leftovers of earlier editor runs included:
	 * the assets under the three preview package paths and the three preview folders on disk.
	 * With bLoadAssetRegistry false an unloaded asset registry stays unloaded and only the folders go.
	 */
	void PurgePreviewAssets(bool bLoadAssetRegistry);
}
