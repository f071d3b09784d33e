#pragma once

#include "Containers/UnrealString.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Internationalization/Text.h"
#include "Layout/Children.h"
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"
#include "Layout/Visibility.h"
#include "Math/Vector2D.h"
#include "Misc/Attribute.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Templates/SharedPointer.h"
#include "Types/PaintArgs.h"
#include "UObject/NameTypes.h"
#include "Widgets/InvalidateWidgetReason.h"

struct FSlateBaseNamedArgs;

/** Base of the engine's controlled construction: widgets are only made through SNew/SAssignNew. */
class FSlateControlledConstruction
{
public:
	FSlateControlledConstruction() = default;
	virtual ~FSlateControlledConstruction() = default;
};

/** Base of every Slate widget. */
class SWidget : public FSlateControlledConstruction, public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();

	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	/** Applies the arguments every widget has (visibility, tooltip, enabled state, tag). */
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);

	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime);

	virtual FChildren* GetChildren() = 0;

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent);
	virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseCaptureLost(const FCaptureLostEvent& CaptureLostEvent);
	virtual bool SupportsKeyboardFocus() const;

	FVector2D GetDesiredSize() const;

	EVisibility GetVisibility() const
	{
		return Visibility.Get();
	}

	virtual void SetVisibility(TAttribute<EVisibility> InVisibility);

	bool IsEnabled() const
	{
		return EnabledState.Get();
	}

	void SetEnabled(TAttribute<bool> InEnabledState)
	{
		EnabledState = InEnabledState;
	}

	void SetToolTipText(const TAttribute<FText>& ToolTipText)
	{
		ToolTipTextAttribute = ToolTipText;
	}

	/** Stand-in only: the tooltip text a user would see on hover. */
	FText HostGetToolTipText() const
	{
		return ToolTipTextAttribute.Get(FText::GetEmpty());
	}

	FName GetTag() const
	{
		return Tag;
	}

	FName GetType() const
	{
		return TypeOfWidget;
	}

	FString GetTypeAsString() const
	{
		return TypeOfWidget.ToString();
	}

	/** Stand-in only: set by SNew with the type name written there. */
	void HostSetType(const FName InType)
	{
		TypeOfWidget = InType;
	}

	void Invalidate(EInvalidateWidgetReason InvalidateReason);

	/** Stand-in only: how often the widget asked to be repainted. */
	int32 HostGetInvalidateCount() const
	{
		return InvalidateCount;
	}

	/** Stand-in only: the reason given with the last invalidation (None before the first). */
	EInvalidateWidgetReason HostGetLastInvalidateReason() const
	{
		return LastInvalidateReason;
	}

	bool HasMouseCapture() const;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;

private:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const = 0;

	TAttribute<EVisibility> Visibility;
	TAttribute<bool> EnabledState;
	TAttribute<FText> ToolTipTextAttribute;
	FName Tag;
	FName TypeOfWidget;
	int32 InvalidateCount = 0;
	EInvalidateWidgetReason LastInvalidateReason = EInvalidateWidgetReason::None;
};
