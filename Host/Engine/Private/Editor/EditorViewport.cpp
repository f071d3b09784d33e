#include "EditorViewportClient.h"
#include "SEditorViewport.h"
#include "Math/UnrealMathUtility.h"
#include "Widgets/SOverlay.h"

namespace
{
	double Dot(const FVector& A, const FVector& B)
	{
		return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
	}

	/** FMatrix::Rotator: pitch and yaw from where the X axis points, roll from where the Z axis ends up. */
	FRotator RotatorFromAxes(const FVector& XAxis, const FVector& YAxis, const FVector& ZAxis)
	{
		FRotator Result(
			FMath::RadiansToDegrees(FMath::Atan2(XAxis.Z, FMath::Sqrt(XAxis.X * XAxis.X + XAxis.Y * XAxis.Y))),
			FMath::RadiansToDegrees(FMath::Atan2(XAxis.Y, XAxis.X)),
			0.0);
		const double YawRadians = FMath::DegreesToRadians(Result.Yaw);
		const FVector UnrolledYAxis(-FMath::Sin(YawRadians), FMath::Cos(YawRadians), 0.0);
		Result.Roll = FMath::RadiansToDegrees(FMath::Atan2(Dot(ZAxis, UnrolledYAxis), Dot(YAxis, UnrolledYAxis)));
		return Result;
	}

	/**
	 * The camera that the inverse of FViewportCameraTransform::ComputeOrbitMatrix places: the stored rotation read as
	 * orbit angles (yaw, then pitch as a roll about X, then the camera's distance back along Y, then a quarter turn
	 * of yaw), so the camera looks along pitch P and yaw 90 - Y from that distance behind the look-at point.
	 */
	void ComputeOrbitCamera(const FViewportCameraTransform& Transform, FVector& OutLocation, FRotator& OutRotation)
	{
		const double PitchRadians = FMath::DegreesToRadians(Transform.GetRotation().Pitch);
		const double YawRadians = FMath::DegreesToRadians(Transform.GetRotation().Yaw);
		const double SP = FMath::Sin(PitchRadians);
		const double CP = FMath::Cos(PitchRadians);
		const double SY = FMath::Sin(YawRadians);
		const double CY = FMath::Cos(YawRadians);
		const FVector XAxis(CP * SY, CP * CY, SP);
		const FVector YAxis(-CY, SY, 0.0);
		const FVector ZAxis(-SP * SY, -SP * CY, CP);

		const double Distance = (Transform.GetLocation() - Transform.GetLookAt()).Size();
		OutLocation = Transform.GetLookAt() - XAxis * Distance;
		OutRotation = RotatorFromAxes(XAxis, YAxis, ZAxis);
	}

	/** Stores the orbit's camera as the transform's own location and rotation. */
	void ApplyOrbitCamera(FViewportCameraTransform& Transform)
	{
		FVector Location;
		FRotator Rotation;
		ComputeOrbitCamera(Transform, Location, Rotation);
		Transform.SetRotation(Rotation);
		Transform.SetLocation(Location);
	}
}

FEditorViewportClient::FEditorViewportClient(FEditorModeTools*, FPreviewScene* InPreviewScene, const TWeakPtr<SEditorViewport>& InEditorViewportWidget)
	: PreviewScene(InPreviewScene)
	, EditorViewportWidget(InEditorViewportWidget)
{
}

FEditorViewportClient::~FEditorViewportClient() = default;

void FEditorViewportClient::SetRealtime(bool bInRealtime)
{
	bIsRealtime = bInRealtime;
}

void FEditorViewportClient::SetViewMode(EViewModeIndex InViewModeIndex)
{
	if (IsPerspective())
	{
		PerspViewModeIndex = InViewModeIndex;
		bForcingUnlitForNewMap = false;
	}
	else
	{
		OrthoViewModeIndex = InViewModeIndex;
	}
	Invalidate();
}

EViewModeIndex FEditorViewportClient::GetViewMode() const
{
	return IsPerspective() ? PerspViewModeIndex : OrthoViewModeIndex;
}

// FEditorViewportClient::SetViewLocationForOrbiting: the stored rotation's forward axis, orbiting or not.
void FEditorViewportClient::SetViewLocationForOrbiting(const FVector& LookAtPoint, float DistanceToCamera)
{
	const FVector CameraDirection = GetViewRotation().Vector();
	SetViewLocation(LookAtPoint - CameraDirection * static_cast<double>(DistanceToCamera));
	SetLookAtLocation(LookAtPoint);
}

// FEditorViewportClient::SetLookAtLocation: recalculating puts the camera where the orbit about the new point does.
void FEditorViewportClient::SetLookAtLocation(const FVector& LookAt, bool bRecalculateView)
{
	FViewportCameraTransform& Transform = GetViewTransform();
	Transform.SetLookAt(LookAt);
	if (bRecalculateView)
	{
		ApplyOrbitCamera(Transform);
	}
}

// FEditorViewportClient::ToggleOrbitCamera: both ways the stored rotation and location become the orbit's camera.
// The engine's other path for entering with an upside-down camera is left out; framing enters from upright views.
void FEditorViewportClient::ToggleOrbitCamera(bool bEnableOrbitCamera)
{
	if (bUsingOrbitCamera != bEnableOrbitCamera)
	{
		FViewportCameraTransform& Transform = GetViewTransform();
		bUsingOrbitCamera = bEnableOrbitCamera;
		ApplyOrbitCamera(Transform);
	}
}

// FEditorViewportClient::ShouldOrbitCamera with the default orbit controls; the stand-in has no flight camera,
// Ctrl or Shift.
bool FEditorViewportClient::ShouldOrbitCamera() const
{
	if (bCameraLock)
	{
		return true;
	}
	return IsAltPressed() && IsPerspective();
}

// FEditorViewportClient::Tick, which UEditorEngine::Tick runs for each visible client before Slate draws it.
void FEditorViewportClient::Tick(float DeltaSeconds)
{
	UpdateCameraMovement(DeltaSeconds);
}

// FEditorViewportClient::UpdateCameraMovement: a perspective camera the user is not orbiting leaves orbit mode.
void FEditorViewportClient::UpdateCameraMovement(float)
{
	if (IsPerspective() && !ShouldOrbitCamera())
	{
		ToggleOrbitCamera(false);
	}
}

// FEditorViewportClient::InputAxisForOrbit in orbit rotation mode: orbit on, the angles turned, the eye moved onto the orbit.
bool FEditorViewportClient::HostOrbitDrag(double DeltaPitch, double DeltaYaw)
{
	if (!ShouldOrbitCamera())
	{
		return false;
	}
	ToggleOrbitCamera(true);
	SetViewRotation(GetViewRotation() + FRotator(DeltaPitch, -DeltaYaw, 0.0));
	FVector Location;
	FRotator Rotation;
	ComputeOrbitCamera(GetViewTransform(), Location, Rotation);
	SetViewLocation(Location);
	Invalidate();
	return true;
}

void FEditorViewportClient::SetViewportType(ELevelViewportType InViewportType)
{
	ViewportType = InViewportType;
	Invalidate();
}

void FEditorViewportClient::Invalidate(bool, bool)
{
	++InvalidateCount;
	bHostDisplayInvalid = true;
}

// FEditorViewportClient::CalcSceneView with CalcViewRotationMatrix: while orbiting the view matrix is the orbit
// matrix itself; otherwise the stored location and rotation.
FEditorViewportClient::FHostDrawnView FEditorViewportClient::HostGetDrawnView() const
{
	const FViewportCameraTransform& Transform = GetViewTransform();
	FHostDrawnView View;
	View.LookAt = Transform.GetLookAt();
	if (bUsingOrbitCamera)
	{
		ComputeOrbitCamera(Transform, View.Location, View.Rotation);
	}
	else
	{
		View.Location = Transform.GetLocation();
		View.Rotation = Transform.GetRotation();
	}
	return View;
}

FVector FEditorViewportClient::HostGetEyeLocation() const
{
	return HostGetDrawnView().Location;
}

void FEditorViewportClient::HostDrawFrame()
{
	if (bIsRealtime || bHostDisplayInvalid)
	{
		++DrawCount;
		bHostDisplayInvalid = false;
	}
}

SEditorViewport::SEditorViewport() = default;

SEditorViewport::~SEditorViewport()
{
	if (Client.IsValid())
	{
		Client->Viewport = nullptr;
	}
	Client.Reset();
}

void SEditorViewport::Construct(const FArguments&)
{
	Client = MakeEditorViewportClient();

	CommandList = MakeShared<FUICommandList>();
	BindCommands();

	SOverlay::FArguments OverlayArgs;
	const TSharedPtr<SWidget> Toolbar = MakeViewportToolbar();
	if (Toolbar.IsValid())
	{
		OverlayArgs + SOverlay::Slot().VAlign(VAlign_Top)[Toolbar.ToSharedRef()];
	}
	ViewportOverlay = MakeTDecl<SOverlay>("SOverlay", __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs()) <<= OverlayArgs;
	ChildSlot
	[
		ViewportOverlay.ToSharedRef()
	];

	PopulateViewportOverlays(ViewportOverlay.ToSharedRef());
}

void SEditorViewport::Tick(const FGeometry&, const double InCurrentTime, const float InDeltaTime)
{
	LastTickTime = InCurrentTime;

	// The engine ticks the visible client in its own tick and draws it during the Slate paint, both once a frame;
	// the stand-in does both in the widget's tick.
	if (Client.IsValid())
	{
		Client->Tick(InDeltaTime);
		Client->HostDrawFrame();
	}
}

TSharedPtr<SWidget> SEditorViewport::MakeViewportToolbar()
{
	return TSharedPtr<SWidget>();
}

void SEditorViewport::PopulateViewportOverlays(TSharedRef<SOverlay>)
{
}

void SEditorViewport::BindCommands()
{
}
