#include "EditorViewportClient.h"
#include "SEditorViewport.h"
#include "Widgets/SOverlay.h"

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

void FEditorViewportClient::SetViewLocationForOrbiting(const FVector& LookAtPoint, float DistanceToCamera)
{
	const FVector CameraDirection = GetViewRotation().Vector();
	SetViewLocation(LookAtPoint - CameraDirection * static_cast<double>(DistanceToCamera));
	SetLookAtLocation(LookAtPoint);
}

void FEditorViewportClient::SetLookAtLocation(const FVector& LookAt, bool bRecalculateView)
{
	GetViewTransform().SetLookAt(LookAt);
	if (bRecalculateView)
	{
		const FVector ToLookAt = LookAt - GetViewLocation();
		if (!ToLookAt.IsZero())
		{
			GetViewTransform().SetRotation(ToLookAt.ToOrientationRotator());
		}
	}
}

void FEditorViewportClient::ToggleOrbitCamera(bool bEnableOrbitCamera)
{
	if (bUsingOrbitCamera != bEnableOrbitCamera)
	{
		bUsingOrbitCamera = bEnableOrbitCamera;
	}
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

FVector FEditorViewportClient::HostGetEyeLocation() const
{
	const FViewportCameraTransform& Transform = GetViewTransform();
	if (!bUsingOrbitCamera)
	{
		return Transform.GetLocation();
	}
	const double Distance = (Transform.GetLocation() - Transform.GetLookAt()).Size();
	return Transform.GetLookAt() - Transform.GetRotation().Vector() * Distance;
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

void SEditorViewport::Tick(const FGeometry&, const double InCurrentTime, const float)
{
	LastTickTime = InCurrentTime;

	// The engine's scene viewport draws during the Slate paint; the stand-in draws once per tick.
	if (Client.IsValid())
	{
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
