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

	/**
	 * Puts the camera DistanceToCamera back from LookAtPoint along the stored rotation, read as a camera's own rotation
	 * even while orbiting, and looks at that point.
	 */
	void SetViewLocationForOrbiting(const FVector& LookAtPoint, float DistanceToCamera = 256.f);

	void SetViewLocation(const FVector& NewLocation)
	{
		GetViewTransform().SetLocation(NewLocation);
	}

	/** Writes the stored rotation: the camera's own while not orbiting, the orbit angles while orbiting. */
	void SetViewRotation(const FRotator& NewRotation)
	{
		GetViewTransform().SetRotation(NewRotation);
	}

	/** With bRecalculateView the camera moves and turns as the orbit about the new point puts it. */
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

	/**
	 * Switches between the camera's own rotation and orbit angles about the look-at point, converting the stored
	 * rotation and location through the orbit. Does nothing when the orbit state would not change.
	 */
	void ToggleOrbitCamera(bool bEnableOrbitCamera);

	/** Whether the user wants to orbit now: the camera is locked, or Alt is held in a perspective view. */
	virtual bool ShouldOrbitCamera() const;

	/** One editor frame of the client, before the viewport is drawn: leaves orbit mode unless the user is orbiting. */
	virtual void Tick(float DeltaSeconds);

	/** Whether the viewport's key state has an Alt key down. */
	bool IsAltPressed() const
	{
		return bHostAltPressed;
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
	 * Stand-in only: the camera a perspective view is drawn from, as FEditorViewportClient::CalcSceneView builds the
	 * view; an orthographic view reports its own camera transform the same way.
	 */
	struct FHostDrawnView
	{
		/** Where the scene is drawn from. */
		FVector Location = FVector::ZeroVector;

		/** The rotation of the drawn camera, degrees. */
		FRotator Rotation = FRotator::ZeroRotator;

		FVector LookAt = FVector::ZeroVector;

		/** Pitch and yaw, degrees, of the direction from Location to LookAt; no roll. */
		FRotator GetLookAtDirection() const
		{
			return (LookAt - Location).ToOrientationRotator();
		}

		/** Distance from Location to LookAt, world units. */
		double GetLookAtDistance() const
		{
			return (LookAt - Location).Size();
		}
	};

	/** Stand-in only: while orbiting, the camera of the orbit about the look-at point; otherwise the stored camera. */
	FHostDrawnView HostGetDrawnView() const;

	/** Stand-in only: the point the view is drawn from (HostGetDrawnView's Location). */
	FVector HostGetEyeLocation() const;

	/** Stand-in only: the user holds Alt (true) or lets go of it, as the viewport's key state reports it. */
	void HostSetAltPressed(bool bPressed)
	{
		bHostAltPressed = bPressed;
	}

	/**
	 * Stand-in only: the user drags with Alt and the left mouse button, turning the drawn view by that much, degrees. Only while
	 * ShouldOrbitCamera(), as the engine orbits only then; false, with nothing changed, otherwise.
	 */
	bool HostOrbitDrag(double DeltaPitch, double DeltaYaw);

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
	bool bCameraLock = false;
	FPreviewScene* PreviewScene = nullptr;
	TWeakPtr<SEditorViewport> EditorViewportWidget;

private:
	/** Leaves orbit mode in a perspective view while the user is not orbiting. */
	void UpdateCameraMovement(float DeltaTime);

	EViewModeIndex PerspViewModeIndex = VMI_Lit;
	EViewModeIndex OrthoViewModeIndex = VMI_BrushWireframe;
	bool bHostDisplayInvalid = true;
	bool bHostAltPressed = false;
	int32 InvalidateCount = 0;
	int32 DrawCount = 0;
};
