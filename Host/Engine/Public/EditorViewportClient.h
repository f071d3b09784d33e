#pragma once

#include "Editor/UnrealEdTypes.h"
#include "Engine/EngineBaseTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Templates/SharedPointer.h"

class FEditorModeTools;
class FPreviewScene;
class FViewport;
class SEditorViewport;

/** Where one camera of an editor viewport is, where it looks and what it looks at. */
struct FViewportCameraTransform
{
	FViewportCameraTransform() = default;

	void SetLocation(const FVector& Position)
	{
		ViewLocation = Position;
	}

	void SetRotation(const FRotator& Rotation)
	{
		ViewRotation = Rotation;
	}

	void SetLookAt(const FVector& InLookAt)
	{
		LookAt = InLookAt;
	}

	const FVector& GetLocation() const
	{
		return ViewLocation;
	}

	const FRotator& GetRotation() const
	{
		return ViewRotation;
	}

	const FVector& GetLookAt() const
	{
		return LookAt;
	}

private:
	FVector ViewLocation = FVector::ZeroVector;
	FRotator ViewRotation = FRotator::ZeroRotator;
	FVector LookAt = FVector::ZeroVector;
};

/** Drives an editor viewport: its camera, view mode, realtime rendering and redraws. */
class FEditorViewportClient
{
public:
	FEditorViewportClient(FEditorModeTools* InModeTools, FPreviewScene* InPreviewScene = nullptr, const TWeakPtr<SEditorViewport>& InEditorViewportWidget = nullptr);
	virtual ~FEditorViewportClient();

	FEditorViewportClient(const FEditorViewportClient&) = delete;
	FEditorViewportClient& operator=(const FEditorViewportClient&) = delete;

	/** Whether the viewport redraws every frame, rather than only when invalidated. */
	void SetRealtime(bool bInRealtime);

	bool IsRealtime() const
	{
		return bIsRealtime;
	}

	/** Sets the view mode of the current kind of view (perspective or orthographic) and redraws. */
	virtual void SetViewMode(EViewModeIndex InViewModeIndex);

	/** The view mode of the current kind of view. */
	EViewModeIndex GetViewMode() const;

	/** Puts the camera DistanceToCamera back from LookAtPoint along the current view direction, and looks at that point. */
	void SetViewLocationForOrbiting(const FVector& LookAtPoint, float DistanceToCamera = 256.f);

	void SetViewLocation(const FVector& NewLocation)
	{
		GetViewTransform().SetLocation(NewLocation);
	}

	void SetViewRotation(const FRotator& NewRotation)
	{
		GetViewTransform().SetRotation(NewRotation);
	}

	/** With bRecalculateView the camera turns to face the new point from where it is. */
	void SetLookAtLocation(const FVector& LookAt, bool bRecalculateView = false);

	const FVector& GetViewLocation() const
	{
		return GetViewTransform().GetLocation();
	}

	const FRotator& GetViewRotation() const
	{
		return GetViewTransform().GetRotation();
	}

	const FVector& GetLookAtLocation() const
	{
		return GetViewTransform().GetLookAt();
	}

	/** Does nothing when the orbit state would not change. */
	void ToggleOrbitCamera(bool bEnableOrbitCamera);

	bool ShouldOrbitCamera() const
	{
		return bUsingOrbitCamera;
	}

	bool IsPerspective() const
	{
		return ViewportType == LVT_Perspective;
	}

	virtual void SetViewportType(ELevelViewportType InViewportType);

	ELevelViewportType GetViewportType() const
	{
		return ViewportType;
	}

	/** Asks the viewport to redraw. */
	void Invalidate(bool bInvalidateChildViews = true, bool bInvalidateHitProxies = true);

	FPreviewScene* GetPreviewScene()
	{
		return PreviewScene;
	}

	TWeakPtr<SEditorViewport> GetEditorViewportWidget() const
	{
		return EditorViewportWidget;
	}

	/** The perspective camera in a perspective view, the orthographic one otherwise. */
	FViewportCameraTransform& GetViewTransform()
	{
		return IsPerspective() ? ViewTransformPerspective : ViewTransformOrthographic;
	}

	const FViewportCameraTransform& GetViewTransform() const
	{
		return IsPerspective() ? ViewTransformPerspective : ViewTransformOrthographic;
	}

	/** Stand-in only: the perspective and orthographic cameras, whichever is current. */
	const FViewportCameraTransform& HostGetPerspectiveTransform() const
	{
		return ViewTransformPerspective;
	}

	const FViewportCameraTransform& HostGetOrthographicTransform() const
	{
		return ViewTransformOrthographic;
	}

	/**
	 * Stand-in only: the point the view is rendered from. With the orbit camera that is the look-at point
	 * moved back along the view rotation by the camera's distance from it; otherwise the view location.
	 */
	FVector HostGetEyeLocation() const;

	/** Stand-in only: how often Invalidate was called. */
	int32 HostGetInvalidateCount() const
	{
		return InvalidateCount;
	}

	/**
	 * Stand-in only: one frame of the viewport's drawing, as the engine's scene viewport does it: it draws
	 * when realtime is on or something invalidated it since the last draw. Called by SEditorViewport::Tick.
	 */
	void HostDrawFrame();

	/** Stand-in only: how many frames were drawn. */
	int32 HostGetDrawCount() const
	{
		return DrawCount;
	}

	FViewport* Viewport = nullptr;

	ELevelViewportType ViewportType = LVT_Perspective;

	bool bForcingUnlitForNewMap = false;
	bool bWidgetAxisControlledByDrag = false;
	bool bNeedsRedraw = true;
	bool bNeedsLinkedRedraw = false;
	bool bNeedsInvalidateHitProxy = false;
	bool bUsingOrbitCamera = false;
	bool bUseNumpadCameraControl = true;
	bool bDisableInput = false;
	bool bDrawAxes = true;
	bool bDrawAxesGame = false;
	bool bSetListenerPosition = false;
	bool bDrawVertices = false;
	bool bShouldApplyViewModifiers = true;

protected:
	FViewportCameraTransform ViewTransformPerspective;
	FViewportCameraTransform ViewTransformOrthographic;
	bool bIsRealtime = false;
	FPreviewScene* PreviewScene = nullptr;
	TWeakPtr<SEditorViewport> EditorViewportWidget;

private:
	EViewModeIndex PerspViewModeIndex = VMI_Lit;
	EViewModeIndex OrthoViewModeIndex = VMI_BrushWireframe;
	bool bHostDisplayInvalid = true;
	int32 InvalidateCount = 0;
	int32 DrawCount = 0;
};
