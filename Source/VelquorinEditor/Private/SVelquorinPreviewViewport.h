#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "SEditorViewport.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

class FEditorViewportClient;
class FVelquorinPreviewScene;
class SOverlay;
class UAnimationAsset;
class UMeshComponent;
class UObject;

/**
 * The preview's 3D view: one static or skeletal mesh centred at the origin under an orbit camera
 * framed to its size, an optional looping animation, a view mode and an adjustable key light.
 * It redraws every frame only while an animation plays.
 */
class SVelquorinPreviewViewport : public SEditorViewport
{
public:
	SLATE_BEGIN_ARGS(SVelquorinPreviewViewport)
	{
	}
	SLATE_END_ARGS()

	virtual ~SVelquorinPreviewViewport() override;

	/** Makes the scene, then lets the engine build the viewport, which asks for the viewport client. */
	void Construct(const FArguments& InArgs);

	/**
	 * Replaces the shown mesh with Mesh, centred at the origin and framed by the camera; a skeletal mesh
	 * also starts Animation. A mesh whose bounds are not finite is placed and framed as an empty one. False, with
	 * the viewport left empty, when Mesh is neither a static nor a skeletal mesh.
	 */
	bool SetPreviewAsset(UObject* Mesh, UAnimationAsset* Animation);

	/** Removes the shown mesh and stops any animation; the camera keeps its framing. */
	void ClearPreviewMesh();

	/** Frames the camera as the last mesh shown was framed, undoing the user's orbiting. */
	void ResetCamera();

	/** Plays Animation in a loop on a skeletal mesh, or stops it when null; does nothing for anything else. */
	void PlayAnimation(UAnimationAsset* Animation);

	void SetViewMode(EViewModeIndex ViewMode);

	void SetLightColor(const FLinearColor& Color);

	void SetLightBrightness(float Brightness);

	/** Key-light direction: pitch and yaw in degrees. */
	void SetLightDirection(const FRotator& Direction);

	/** Advances the preview world while an animation plays. */
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

protected:
	virtual TSharedRef<FEditorViewportClient> MakeEditorViewportClient() override;

	/** None: the preview panel carries its own controls. */
	virtual TSharedPtr<SWidget> MakeViewportToolbar() override;

	/** Adds nothing. */
	virtual void PopulateViewportOverlays(TSharedRef<SOverlay> Overlay) override;

private:
	/** Points the orbit camera at OrbitLookAt from OrbitDistance, at the preview's fixed angle. */
	void ApplyOrbitFraming();

	/** Removes the shown component from the scene, if there is one. */
	void RemovePreviewComponent();

	/** Sole owner of the scene; made before the engine asks for the viewport client. */
	TSharedPtr<FVelquorinPreviewScene> PreviewScene;

	TSharedPtr<FEditorViewportClient> ViewportClient;

	/** The mesh component shown; the scene keeps it alive between AddComponent and RemoveComponent. */
	UMeshComponent* PreviewComponent = nullptr;

	FVector OrbitLookAt = FVector::ZeroVector;

	/** Distance of the orbit camera from OrbitLookAt, in world units. */
	float OrbitDistance = 400.0f;

	bool bIsPlayingAnimation = false;
};
