/*
 * Drives the light direction control with a simulated mouse and reads back what it paints and
 * reports. The control maps a point in its circle to a pitch and yaw, and a direction back to the
 * marker's place, so most tests press or drag, compare the recorded rotators, then paint and look
 * up the marker. Expected positions are in the widget's local space, while painted elements carry
 * a geometry with an offset and a scale. The fixture starts the editor with the plugin before a
 * control is made.
 */
#include "EditorTestFixture.h"

#include "PointerInput.h"
#include "SVelquorinLightDirectionControl.h"

#include "Framework/Application/SlateApplication.h"
#include "InputCoreTypes.h"
#include "Math/Rotator.h"
#include "Rendering/DrawElements.h"
#include "Styling/AppStyle.h"
#include "Widgets/InvalidateWidgetReason.h"

namespace
{
	/** The widget at its desired size, placed away from the screen origin and scaled, as a window would. */
	const FGeometry DesiredGeometry = FGeometry::HostMake(FVector2f(116.0f, 104.0f), FVector2f(300.0f, 200.0f), 1.5f);

	// At 116 by 104: R = 0.39 * 104, centre (58, 52).
	constexpr float R = 40.56f;
	// The radius comes from the smaller side, 104, and the centre is half the size on each axis:
	// 116 / 2 = 58 and 104 / 2 = 52.
	constexpr float CX = 58.0f;
	constexpr float CY = 52.0f;

	/** The top-left corner of a text element, in the widget's local space. */
	FVector2f LabelTopLeft(const FSlateDrawElement& Element, const FGeometry& Geometry)
	{
		// Undoes the placement: the widget's origin is subtracted, then the scale divided out.
		// With the origin at 300 and scale 1.5, a label at 444.84 on the screen is at 144.84 / 1.5
		// = 96.56 in the widget.
		return FVector2f((Element.HostGeometry.AbsolutePosition.X - Geometry.AbsolutePosition.X) / Geometry.Scale,
			(Element.HostGeometry.AbsolutePosition.Y - Geometry.AbsolutePosition.Y) / Geometry.Scale);
	}

	/** The centre of the marker's cross, which its polyline passes through in the middle. */
	FVector2f MarkerPoint(const Velquorin::TestKit::FPaintResult& Painted)
	{
		for (const FSlateDrawElement& Element : Painted.Elements.HostGetElements())
		{
			// The point count tells the marker from the other lines: it has 5 points, the circle
			// 49 and each axis 2. A change to the number of points in any of these shapes has to
			// be matched here.
			if (Element.HostKind == FSlateDrawElement::EHostKind::Lines && Element.HostPoints.Num() == 5)
			{
				return Element.HostPoints[2];
			}
		}
		// ADD_FAILURE marks the test as failed without stopping it, so a value still has to be
		// returned to the caller.
		ADD_FAILURE() << "No marker was painted";
		return FVector2f();
	}

	// A mismatch is reported at the lines in here and not at the call, so looping tests set a
	// SCOPED_TRACE to show which case failed.
	void ExpectNear(const FVector2f& Actual, const FVector2f& Expected, float Tolerance = 1.e-3f)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
		EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
	}

	void ExpectRotator(const FRotator& Actual, double Pitch, double Yaw, double Tolerance = 1.e-3)
	{
		EXPECT_NEAR(Actual.Pitch, Pitch, Tolerance);
		EXPECT_NEAR(Actual.Yaw, Yaw, Tolerance);
		// Roll is compared exactly because the control is expected to set it to zero, not to
		// compute it.
		EXPECT_EQ(Actual.Roll, 0.0);
	}
}

class LightDirectionControl : public FEditorTest
{
protected:
	void SetUp() override
	{
		FEditorTest::SetUp();
		// The base set-up has to run first, as the plugin is started on top of what it prepares.
		StartEditorWithPlugin();
	}

	/** A control with the window's default direction whose event records every direction it reports. */
	TSharedRef<SVelquorinLightDirectionControl> MakeControl()
	{
		return SNew(SVelquorinLightDirectionControl)
			.OnDirectionChanged_Lambda([this](const FRotator& InDirection)
			{
				Reported.Add(InDirection);
			});
	}

	// Shared by every control made within one test, so tests that loop over cases empty it before
	// each round.
	TArray<FRotator> Reported;
};

TEST_F(LightDirectionControl, AsksForItsFixedSize)
{
	EXPECT_EQ(MakeControl()->GetDesiredSize(), FVector2D(116.0, 104.0));
}

TEST_F(LightDirectionControl, PaintsCircleAxesMarkerAndLabelsOnTheirLayers)
{
	const TSharedRef<SVelquorinLightDirectionControl> Control = MakeControl();
	// Painting starts at layer 7, not 0, so that a control which ignored the incoming layer would
	// be caught. The lines of the circle and axes go on 7, the marker on 8 and the labels on 9,
	// which is also the highest layer returned.
	const Velquorin::TestKit::FPaintResult Painted = Velquorin::TestKit::Paint(Control, DesiredGeometry, 7, false);

	EXPECT_EQ(Painted.MaxLayer, 9);
	const TArray<FSlateDrawElement>& Elements = Painted.Elements.HostGetElements();
	// Four line elements come first, then three texts. The loops below index by this paint order,
	// so the count is asserted before they run.
	ASSERT_EQ(Elements.Num(), 7);

	struct FLineCase
	{
		const char* Name;
		uint32 Layer;
		int32 NumPoints;
		FVector2f First;
		FVector2f Last;
		FLinearColor Color;
		float Thickness;
	};
	// The circle is closed: 49 points make 48 segments, and the first and last point coincide at
	// the right end. The marker is a cross with arms of 5 drawn as one line, from its left tip to
	// its bottom tip, around the default direction's point (29.29, 78.07).
	const FLineCase Lines[] = {
		{ "circle", 7, 49, FVector2f(CX + R, CY), FVector2f(CX + R, CY), FLinearColor(0.55f, 0.58f, 0.62f, 1.0f), 1.5f },
		{ "horizontal axis", 7, 2, FVector2f(CX - R, CY), FVector2f(CX + R, CY), FLinearColor(0.75f, 0.26f, 0.24f, 1.0f), 1.0f },
		{ "vertical axis", 7, 2, FVector2f(CX, CY - R), FVector2f(CX, CY + R), FLinearColor(0.28f, 0.70f, 0.36f, 1.0f), 1.0f },
		{ "marker", 8, 5, FVector2f(29.29f - 5.0f, 78.07f), FVector2f(29.29f, 78.07f + 5.0f), FLinearColor(0.34f, 0.62f, 1.0f, 1.0f), 3.0f },
	};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FLineCase& Case = Lines[Index];
		SCOPED_TRACE(Case.Name);
		const FSlateDrawElement& Element = Elements[Index];
		EXPECT_EQ(Element.HostKind, FSlateDrawElement::EHostKind::Lines);
		EXPECT_EQ(Element.HostLayer, Case.Layer);
		ASSERT_EQ(Element.HostPoints.Num(), Case.NumPoints);
		ExpectNear(Element.HostPoints[0], Case.First, 0.01f);
		ExpectNear(Element.HostPoints.Last(), Case.Last, 0.01f);
		EXPECT_EQ(Element.HostTint, Case.Color);
		EXPECT_EQ(Element.HostThickness, Case.Thickness);
		EXPECT_TRUE(Element.bHostAntialias);
		EXPECT_EQ(Element.HostDrawEffects, ESlateDrawEffect::None) << "also with the parent disabled";
		EXPECT_EQ(Element.HostGeometry.AbsolutePosition, DesiredGeometry.AbsolutePosition);
		EXPECT_EQ(Element.HostGeometry.LocalSize, DesiredGeometry.Size);
	}

	// The circle runs clockwise on screen: a quarter of the way round it is at the bottom.
	ExpectNear(Elements[0].HostPoints[12], FVector2f(CX, CY + R), 0.01f);

	struct FLabelCase
	{
		const TCHAR* Text;
		FVector2f TopLeft;
		FLinearColor Color;
	};
	// The corners follow from the axis ends. "X" starts 2 left of and 7 above the right end: 98.56
	// - 2 = 96.56 and 52 - 7 = 45. "Y" starts 5 left of and 8 above the top end (58, 11.44), which
	// gives (53, 3.44).
	const FLabelCase Labels[] = {
		{ TEXT("X"), FVector2f(96.56f, 45.0f), FLinearColor(0.95f, 0.36f, 0.32f, 1.0f) },
		{ TEXT("Y"), FVector2f(53.0f, 3.44f), FLinearColor(0.38f, 0.86f, 0.48f, 1.0f) },
		{ TEXT("Z"), FVector2f(10.44f, 87.56f), FLinearColor(0.40f, 0.64f, 1.0f, 1.0f) },
	};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		const FLabelCase& Case = Labels[Index];
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Text));
		// The texts follow the four line elements, hence the offset of 4.
		const FSlateDrawElement& Element = Elements[4 + Index];
		EXPECT_EQ(Element.HostKind, FSlateDrawElement::EHostKind::Text);
		EXPECT_EQ(Element.HostText, Case.Text);
		EXPECT_EQ(Element.HostLayer, 9u);
		ExpectNear(LabelTopLeft(Element, DesiredGeometry), Case.TopLeft, 0.01f);
		EXPECT_EQ(Element.HostGeometry.LocalSize, FVector2f(12.0f, 14.0f));
		EXPECT_EQ(Element.HostTint, Case.Color);
		EXPECT_EQ(Element.HostFont, FAppStyle::GetFontStyle(TEXT("SmallFont")));
		EXPECT_EQ(Element.HostDrawEffects, ESlateDrawEffect::None);
	}
}

TEST_F(LightDirectionControl, CircleFollowsTheSmallerSideButNeverShrinksBelowTwelve)
{
	struct FCase
	{
		FVector2f Size;
		float Radius;
	};
	// The radius is 0.39 times the smaller side, but at least 12. For 200 by 300 it is 0.39 * 200
	// = 78; for 30 by 30 it would be 11.7 and for 20 by 60 it would be 7.8, so both are raised to
	// 12.
	const FCase Cases[] = {
		{ FVector2f(200.0f, 300.0f), 78.0f },
		{ FVector2f(30.0f, 30.0f), 12.0f },
		{ FVector2f(20.0f, 60.0f), 12.0f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Size.X << " by " << Case.Size.Y);
		const Velquorin::TestKit::FPaintResult Painted = Velquorin::TestKit::Paint(MakeControl(), FGeometry::HostMake(Case.Size));
		const TArray<FSlateDrawElement>& Elements = Painted.Elements.HostGetElements();
		ASSERT_EQ(Elements.Num(), 7);
		const FVector2f Center(Case.Size.X * 0.5f, Case.Size.Y * 0.5f);
		// The first point of the horizontal axis is its left end and that of the vertical axis its
		// top end, so each shows both the centre and the radius.
		ExpectNear(Elements[1].HostPoints[0], FVector2f(Center.X - Case.Radius, Center.Y));
		ExpectNear(Elements[2].HostPoints[0], FVector2f(Center.X, Center.Y - Case.Radius));
		// The "Y" label sits above the circle, outside the bounds of a small widget.
		EXPECT_NEAR(Elements[5].HostGeometry.AbsolutePosition.Y, Center.Y - Case.Radius - 8.0f, 1.e-3f);
	}
}

TEST_F(LightDirectionControl, DefaultMarkerSitsLowerLeftAndClickingItGivesTheDefaultBack)
{
	const TSharedRef<SVelquorinLightDirectionControl> Control = MakeControl();
	// The marker is read from the painting and clicked exactly there, so the test makes a full
	// round trip. For pitch -40 and yaw -67.5 the offset down is 40.56 * sin 40 = 26.07, and the
	// offset left is 40.56 * cos 40 * sin 67.5 = 28.71.
	const FVector2f Marker = MarkerPoint(Velquorin::TestKit::Paint(Control, DesiredGeometry));
	ExpectNear(Marker, FVector2f(29.29f, 78.07f), 0.01f);

	Velquorin::TestKit::FMouse Mouse(Control, DesiredGeometry);
	Mouse.Click(Marker);

	ASSERT_EQ(Reported.Num(), 1);
	ExpectRotator(Reported[0], -40.0, -67.5);
}

TEST_F(LightDirectionControl, LeftPressAimsTheLightWhereThePointerIs)
{
	struct FCase
	{
		const char* Name;
		FVector2f Pointer;
		double Pitch;
		double Yaw;
		FVector2f Marker;
	};
	// A point beyond the rim is pulled back along its line to the centre. From the corner (R, R)
	// that leaves R * 0.7071 on each axis, so the pitch is -45 and the yaw 90.
	const float Diagonal = R * 0.70710678f;
	// The height gives the pitch and the sideways offset the yaw: sin(pitch) = up / R, and
	// sin(yaw) = right / (R * cos(pitch)). Half way up and right, the pitch is asin(0.5) = 30 and
	// the yaw asin(0.5 / 0.866) = 35.264.
	const FCase Cases[] = {
		{ "centre", FVector2f(CX, CY), 0.0, 0.0, FVector2f(CX, CY) },
		{ "right end of the horizontal axis", FVector2f(CX + R, CY), 0.0, 90.0, FVector2f(CX + R, CY) },
		{ "left end of the horizontal axis", FVector2f(CX - R, CY), 0.0, -90.0, FVector2f(CX - R, CY) },
		{ "top of the vertical axis", FVector2f(CX, CY - R), 90.0, 0.0, FVector2f(CX, CY - R) },
		{ "bottom of the vertical axis", FVector2f(CX, CY + R), -90.0, 0.0, FVector2f(CX, CY + R) },
		{ "half way up and right", FVector2f(CX + R / 2.0f, CY - R / 2.0f), 30.0, 35.2643897, FVector2f(CX + R / 2.0f, CY - R / 2.0f) },
		{ "corner outside the circle", FVector2f(CX + R, CY + R), -45.0, 90.0, FVector2f(CX + Diagonal, CY + Diagonal) },
		{ "far left outside the circle", FVector2f(2.0f, CY), 0.0, -90.0, FVector2f(CX - R, CY) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Reported.Empty();
		const TSharedRef<SVelquorinLightDirectionControl> Control = MakeControl();
		Velquorin::TestKit::FMouse Mouse(Control, DesiredGeometry);

		// The press alone must already aim the light, without a move. It also captures the mouse,
		// on which dragging beyond the widget depends.
		const FReply Reply = Mouse.Press(Case.Pointer, EKeys::LeftMouseButton);
		EXPECT_TRUE(Reply.IsEventHandled());
		EXPECT_TRUE(Mouse.IsCaptured());
		ASSERT_EQ(Reported.Num(), 1);
		ExpectRotator(Reported[0], Case.Pitch, Case.Yaw);
		EXPECT_EQ(Control->HostGetLastInvalidateReason(), EInvalidateWidgetReason::Paint);
		ExpectNear(MarkerPoint(Velquorin::TestKit::Paint(Control, DesiredGeometry)), Case.Marker, 0.01f);

		EXPECT_TRUE(Mouse.Release(Case.Pointer, EKeys::LeftMouseButton).IsEventHandled());
		EXPECT_FALSE(Mouse.IsCaptured());
		EXPECT_EQ(Reported.Num(), 1) << "the release sets no direction";
	}
}

TEST_F(LightDirectionControl, DragReportsEveryMoveUntilTheLeftButtonIsReleased)
{
	const TSharedRef<SVelquorinLightDirectionControl> Control = MakeControl();
	Velquorin::TestKit::FMouse Mouse(Control, DesiredGeometry);

	// Hovering must leave the event unhandled, or the control would swallow moves that are not
	// part of a drag.
	EXPECT_FALSE(Mouse.Move(FVector2f(CX, CY)).IsEventHandled()) << "no drag without a press";
	EXPECT_EQ(Reported.Num(), 0);

	Mouse.Press(FVector2f(CX, CY), EKeys::LeftMouseButton);
	EXPECT_TRUE(Mouse.Move(FVector2f(CX, CY)).IsEventHandled());
	// Captured, the pointer goes on steering beyond the widget: far right is the rim at yaw 90.
	EXPECT_TRUE(Mouse.Move(FVector2f(CX + 2.0f * R, CY)).IsEventHandled());

	// One report comes from the press and one from each of the two moves.
	ASSERT_EQ(Reported.Num(), 3);
	ExpectRotator(Reported[0], 0.0, 0.0);
	// A move that changes nothing is reported all the same.
	ExpectRotator(Reported[1], 0.0, 0.0);
	ExpectRotator(Reported[2], 0.0, 90.0);

	EXPECT_TRUE(Mouse.Release(FVector2f(CX + 2.0f * R, CY), EKeys::LeftMouseButton).IsEventHandled());
	EXPECT_FALSE(Mouse.IsCaptured());
	// Once the button is up, a move must neither be handled nor reported, and the marker stays
	// where the drag ended.
	EXPECT_FALSE(Mouse.Move(FVector2f(CX, CY)).IsEventHandled());
	EXPECT_EQ(Reported.Num(), 3);
	ExpectNear(MarkerPoint(Velquorin::TestKit::Paint(Control, DesiredGeometry)), FVector2f(CX + R, CY), 0.01f);
}

TEST_F(LightDirectionControl, OtherButtonsChangeNothing)
{
	const FKey Buttons[] = { EKeys::RightMouseButton, EKeys::MiddleMouseButton };
	for (const FKey& Button : Buttons)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Button.GetFName().ToString()));
		Reported.Empty();
		const TSharedRef<SVelquorinLightDirectionControl> Control = MakeControl();
		Velquorin::TestKit::FMouse Mouse(Control, DesiredGeometry);

		EXPECT_FALSE(Mouse.Press(FVector2f(CX, CY), Button).IsEventHandled());
		EXPECT_FALSE(Mouse.IsCaptured());
		EXPECT_FALSE(Mouse.Move(FVector2f(CX + R, CY)).IsEventHandled());
		EXPECT_FALSE(Mouse.Release(FVector2f(CX + R, CY), Button).IsEventHandled());

		EXPECT_EQ(Reported.Num(), 0);
		// No repaint may be requested either, since nothing that is drawn has changed.
		EXPECT_EQ(Control->HostGetInvalidateCount(), 0);
		ExpectNear(MarkerPoint(Velquorin::TestKit::Paint(Control, DesiredGeometry)), FVector2f(29.29f, 78.07f), 0.01f);
	}
}

TEST_F(LightDirectionControl, ReleasingTheRightButtonDuringALeftDragKeepsDragging)
{
	const TSharedRef<SVelquorinLightDirectionControl> Control = MakeControl();
	Velquorin::TestKit::FMouse Mouse(Control, DesiredGeometry);

	Mouse.Press(FVector2f(CX, CY), EKeys::LeftMouseButton);
	// The second button is turned away while the first is held, and its release must not give up
	// the capture. Otherwise the move that follows would no longer steer the light.
	EXPECT_FALSE(Mouse.Press(FVector2f(CX, CY), EKeys::RightMouseButton).IsEventHandled());
	EXPECT_FALSE(Mouse.Release(FVector2f(CX, CY), EKeys::RightMouseButton).IsEventHandled());
	EXPECT_TRUE(Mouse.IsCaptured());

	EXPECT_TRUE(Mouse.Move(FVector2f(CX, CY - R)).IsEventHandled());
	ASSERT_EQ(Reported.Num(), 2);
	ExpectRotator(Reported[1], 90.0, 0.0);

	EXPECT_TRUE(Mouse.Release(FVector2f(CX, CY - R), EKeys::LeftMouseButton).IsEventHandled());
	EXPECT_FALSE(Mouse.IsCaptured());
}

TEST_F(LightDirectionControl, StartsFromTheDirectionItIsGivenWithoutReportingIt)
{
	const TSharedRef<SVelquorinLightDirectionControl> Control = SNew(SVelquorinLightDirectionControl)
		.Direction(FRotator(0.0, 90.0, 0.0))
		.OnDirectionChanged_Lambda([this](const FRotator& InDirection)
		{
			Reported.Add(InDirection);
		});

	ExpectNear(MarkerPoint(Velquorin::TestKit::Paint(Control, DesiredGeometry)), FVector2f(CX + R, CY), 0.01f);
	EXPECT_EQ(Reported.Num(), 0);
	// The starting direction is taken while the widget is being built, so it calls neither the
	// event nor for a repaint.
	EXPECT_EQ(Control->HostGetInvalidateCount(), 0);
}
