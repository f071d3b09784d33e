#pragma once

#include "CoreMinimal.h"
#include "PreviewScene.h"

/** The preview's own scene: the engine's preview scene with a black background. */
class FVelquorinPreviewScene : public FPreviewScene
{
public:
	explicit FVelquorinPreviewScene(ConstructionValues CVS);
	virtual ~FVelquorinPreviewScene() override;

	virtual FLinearColor GetBackgroundColor() const override;
};
