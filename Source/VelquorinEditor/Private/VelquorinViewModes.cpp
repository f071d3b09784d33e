/*
 * Turns a view mode into a fixed English label, which FText::FromString leaves out of
 * localization.
 */
#include "VelquorinViewModes.h"

FText Velquorin::GetViewModeDisplayText(EViewModeIndex ViewMode)
{
	switch (ViewMode)
	{
	case VMI_Wireframe:
		return FText::FromString(TEXT("Wireframe"));
	case VMI_Lit:
		return FText::FromString(TEXT("Lit"));
	default:
		return FText::FromString(TEXT("Unlit"));
	}
}
