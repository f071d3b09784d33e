/*
 * Passes the construction values unchanged to the engine's scene and overrides just its background
 * color.
 */
#include "VelquorinPreviewScene.h"

FVelquorinPreviewScene::FVelquorinPreviewScene(ConstructionValues CVS)
	: FPreviewScene(CVS)
{
}

FVelquorinPreviewScene::~FVelquorinPreviewScene()
{
}

FLinearColor FVelquorinPreviewScene::GetBackgroundColor() const
{
	return FLinearColor::Black;
}
