#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

namespace Velquorin
{
	/** The label of a view mode in the preview's view-mode box: "Wireframe", "Lit", or "Unlit" for every other value. */
	FText GetViewModeDisplayText(EViewModeIndex ViewMode);
}
