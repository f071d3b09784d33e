#pragma once

#include "Framework/Commands/UICommandList.h"
#include "Math/Vector2D.h"
#include "Templates/SharedPointer.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class FEditorViewportClient;
class SOverlay;

/** Base of the editor's 3D viewport widgets: made with a viewport client that its subclass supplies. */
class SEditorViewport : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SEditorViewport)
		: _ViewportSize(FVector2D(320.0, 240.0))
	{
	}
		SLATE_ATTRIBUTE(FVector2D, ViewportSize)
	SLATE_END_ARGS()

	SEditorViewport();
	virtual ~SEditorViewport();

	/** Makes the viewport client, binds the commands, adds the toolbar if there is one, then the overlays. */
	void Construct(const FArguments& InArgs);

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

	TSharedPtr<FEditorViewportClient> GetViewportClient() const
	{
		return Client;
	}

	/** Stand-in only: the current time of the last tick. */
	double HostGetLastTickTime() const
	{
		return LastTickTime;
	}

	/** Stand-in only: the overlay above the rendered scene that holds the toolbar and the overlays. */
	TSharedPtr<SOverlay> HostGetViewportOverlay() const
	{
		return ViewportOverlay;
	}

protected:
	virtual TSharedRef<FEditorViewportClient> MakeEditorViewportClient() = 0;

	/** Null by default: no toolbar. */
	virtual TSharedPtr<SWidget> MakeViewportToolbar();

	virtual void PopulateViewportOverlays(TSharedRef<SOverlay> Overlay);

	virtual void BindCommands();

	TSharedPtr<SOverlay> ViewportOverlay;
	TSharedPtr<FEditorViewportClient> Client;
	TSharedPtr<FUICommandList> CommandList;

private:
	double LastTickTime = 0.0;
};
