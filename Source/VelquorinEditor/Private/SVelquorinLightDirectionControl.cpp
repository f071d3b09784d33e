/*
 * Draws a round dial and turns left-button drags on it into a light direction. A press starts the
 * drag and applies the pointer position at once, moves apply it again while the drag lasts, and
 * the release ends it. Each applied position goes through SetDirectionFromPosition, which stores
 * the direction, reports it and asks for a repaint; OnPaint then maps the stored direction back to
 * a marker. Both mappings build the same FDialLayout from the widget's size, which keeps the
 * marker under a pointer inside the circle.
 */
#include "SVelquorinLightDirectionControl.h"

#include "Input/Events.h"
#include "InputCoreTypes.h"
#include "Layout/Geometry.h"
#include "Math/Vector.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateLayoutTransform.h"
#include "Styling/AppStyle.h"
#include "Widgets/InvalidateWidgetReason.h"

namespace Velquorin::Private
{
	/** The circle's radius and centre in local units, for a widget of the given local size. */
	struct FDialLayout
	{
		// The shorter side sets the radius, so the circle stays round in a stretched widget and
		// leaves a margin for the labels: 116 by 104 gives 0.39 * 104 = 40.56. The floor of 12
		// also keeps the radius above zero for an empty widget, since pointer offsets are divided
		// by it.
		explicit FDialLayout(const FVector2f& InSize)
			: Radius(FMath::Max(12.0f, 0.39f * FMath::Min(InSize.X, InSize.Y)))
			, CenterX(InSize.X * 0.5f)
			, CenterY(InSize.Y * 0.5f)
		{
		}

		float Radius;
		float CenterX;
		float CenterY;
	};

	const FLinearColor CircleColor(0.55f, 0.58f, 0.62f, 1.0f);
	const FLinearColor HorizontalAxisColor(0.75f, 0.26f, 0.24f, 1.0f);
	const FLinearColor VerticalAxisColor(0.28f, 0.70f, 0.36f, 1.0f);
	const FLinearColor MarkerColor(0.34f, 0.62f, 1.0f, 1.0f);
	const FLinearColor XLabelColor(0.95f, 0.36f, 0.32f, 1.0f);
	const FLinearColor YLabelColor(0.38f, 0.86f, 0.48f, 1.0f);
	const FLinearColor ZLabelColor(0.40f, 0.64f, 1.0f, 1.0f);

	// Change this together with CircleStepRadians: the two must multiply to a full turn or the
	// outline will not close.
	constexpr int32 CircleSegments = 48;

	/** 2 pi / 48. */
	constexpr float CircleStepRadians = 0.1308997f;

	/** Half the width of the marker's cross. */
	constexpr float MarkerHalfSize = 5.0f;
}

SVelquorinLightDirectionControl::~SVelquorinLightDirectionControl()
{
}

void SVelquorinLightDirectionControl::Construct(const FArguments& InArgs)
{
	// The starting direction is stored without running the delegate, so the creator must apply the
	// same value to the light itself.
	Direction = InArgs._Direction;
	OnDirectionChanged = InArgs._OnDirectionChanged;
}

FReply SVelquorinLightDirectionControl::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}

	bIsDragging = true;
	SetDirectionFromPosition(MyGeometry, MouseEvent.GetScreenSpacePosition());
	// Capture keeps moves and the release coming here when the pointer leaves the widget, so a
	// drag can go on past the rim.
	return FReply::Handled().CaptureMouse(SharedThis(this));
}

FReply SVelquorinLightDirectionControl::OnMouseButtonUp(const FGeometry&, const FPointerEvent& MouseEvent)
{
	// Releasing another button does not end a drag.
	if (!bIsDragging || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}

	// The release position is not applied; the direction from the last press or move stands.
	bIsDragging = false;
	return FReply::Handled().ReleaseMouseCapture();
}

FReply SVelquorinLightDirectionControl::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!bIsDragging)
	{
		return FReply::Unhandled();
	}

	SetDirectionFromPosition(MyGeometry, MouseEvent.GetScreenSpacePosition());
	return FReply::Handled();
}

FVector2D SVelquorinLightDirectionControl::ComputeDesiredSize(float) const
{
	return FVector2D(116.0, 104.0);
}

void SVelquorinLightDirectionControl::SetDirectionFromPosition(const FGeometry& MyGeometry, const FVector2D& ScreenPosition)
{
	const FVector2f LocalPosition = MyGeometry.AbsoluteToLocal(FVector2f(ScreenPosition));
	const Velquorin::Private::FDialLayout Layout(MyGeometry.GetLocalSize());

	// a grows to the right and b downwards, both in units of the radius.
	double A = (static_cast<double>(LocalPosition.X) - Layout.CenterX) / Layout.Radius;
	double B = (static_cast<double>(LocalPosition.Y) - Layout.CenterY) / Layout.Radius;

	// A point outside the circle counts as the rim point in its direction.
	const double LengthSquared = A * A + B * B;
	if (LengthSquared > 1.0)
	{
		const double Length = FMath::Sqrt(LengthSquared);
		A /= Length;
		B /= Length;
	}

	// Height of the unit hemisphere above the point (A, B). Rounding can leave a rim point's
	// squared length just over 1, and the clamp stops that from becoming the square root of a
	// negative number.
	const float Forward = static_cast<float>(FMath::Sqrt(FMath::Max(0.0, 1.0 - (A * A + B * B))));
	const FVector DirectionVector(Forward, A, -B);
	// Forward is never negative, so yaw set here stays within -90 to 90 degrees. A pointer half a
	// radius right of the centre gives A = 0.5, B = 0 and Forward = 0.866, which is yaw 30, pitch
	// 0.
	Direction = DirectionVector.ToOrientationRotator();

	OnDirectionChanged.ExecuteIfBound(Direction);

	// The desired size never changes, so only a repaint is needed.
	Invalidate(EInvalidateWidgetReason::Paint);
}

int32 SVelquorinLightDirectionControl::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle&, bool) const
{
	using namespace Velquorin::Private;

	const FDialLayout Layout(AllottedGeometry.GetLocalSize());
	const float R = Layout.Radius;
	const float CX = Layout.CenterX;
	const float CY = Layout.CenterY;
	const FPaintGeometry PaintGeometry = AllottedGeometry.ToPaintGeometry();

	// Starts at the right end of the horizontal axis and runs clockwise on screen; the last point closes it.
	TArray<FVector2f> CirclePoints;
	CirclePoints.Reserve(CircleSegments + 1);
	for (int32 Index = 0; Index <= CircleSegments; ++Index)
	{
		const float Angle = static_cast<float>(Index) * CircleStepRadians;
		CirclePoints.Add(FVector2f(CX + FMath::Cos(Angle) * R, CY + FMath::Sin(Angle) * R));
	}
	FSlateDrawElement::MakeLines(OutDrawElements, LayerId, PaintGeometry, MoveTemp(CirclePoints), ESlateDrawEffect::None, CircleColor, true, 1.5f);

	TArray<FVector2f> HorizontalAxis;
	HorizontalAxis.Add(FVector2f(CX - R, CY));
	HorizontalAxis.Add(FVector2f(CX + R, CY));
	FSlateDrawElement::MakeLines(OutDrawElements, LayerId, PaintGeometry, MoveTemp(HorizontalAxis), ESlateDrawEffect::None, HorizontalAxisColor, true, 1.0f);

	TArray<FVector2f> VerticalAxis;
	VerticalAxis.Add(FVector2f(CX, CY - R));
	VerticalAxis.Add(FVector2f(CX, CY + R));
	FSlateDrawElement::MakeLines(OutDrawElements, LayerId, PaintGeometry, MoveTemp(VerticalAxis), ESlateDrawEffect::None, VerticalAxisColor, true, 1.0f);

	// The marker sits where the direction meets the hemisphere seen from the front.
	const FVector Unit = Direction.Vector();
	// Inverse of the mapping in SetDirectionFromPosition; Z is subtracted because screen Y grows
	// downwards. Unit.X is dropped, so a direction pointing backwards shows at the same spot as
	// its mirror image in front.
	const float MarkerX = CX + static_cast<float>(Unit.Y) * R;
	const float MarkerY = CY - static_cast<float>(Unit.Z) * R;
	// One connected line draws the whole cross: it returns to the centre before the vertical
	// stroke, which avoids a diagonal between the arms.
	TArray<FVector2f> Marker;
	Marker.Add(FVector2f(MarkerX - MarkerHalfSize, MarkerY));
	Marker.Add(FVector2f(MarkerX + MarkerHalfSize, MarkerY));
	Marker.Add(FVector2f(MarkerX, MarkerY));
	Marker.Add(FVector2f(MarkerX, MarkerY - MarkerHalfSize));
	Marker.Add(FVector2f(MarkerX, MarkerY + MarkerHalfSize));
	FSlateDrawElement::MakeLines(OutDrawElements, LayerId + 1, PaintGeometry, MoveTemp(Marker), ESlateDrawEffect::None, MarkerColor, true, 3.0f);

	const FSlateFontInfo LabelFont = FAppStyle::GetFontStyle(TEXT("SmallFont"));
	const FVector2f LabelSize(12.0f, 14.0f);
	const auto DrawLabel = [&](const TCHAR* Text, const FVector2f& TopLeft, const FLinearColor& Color)
	{
		FSlateDrawElement::MakeText(OutDrawElements, LayerId + 2, AllottedGeometry.ToPaintGeometry(LabelSize, FSlateLayoutTransform(1.0f, TopLeft)),
			FString(Text), LabelFont, ESlateDrawEffect::None, Color);
	};
	DrawLabel(TEXT("X"), FVector2f(CX + R - 2.0f, CY - 7.0f), XLabelColor);
	DrawLabel(TEXT("Y"), FVector2f(CX - 5.0f, CY - R - 8.0f), YLabelColor);
	DrawLabel(TEXT("Z"), FVector2f(CX - R - 7.0f, CY + R - 5.0f), ZLabelColor);

	// The highest layer used, so that whatever is painted next can go above the labels.
	return LayerId + 2;
}
