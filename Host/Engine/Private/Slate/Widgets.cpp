/*
 * Implements the basic widgets: their construction, measuring, painting and input replies.
 * Construct copies the declared arguments into attributes and slots; GetDesiredSize then measures
 * from the leaves upwards, and Paint passes geometry, layer and enabled state down the tree. Empty
 * slots hold one shared null widget, so tree walks need no null tests. Buttons and text boxes are
 * borders with content placed inside, and they report user actions through delegates. Mouse
 * capture is requested in an FReply and takes effect once the application processes that reply.
 */
#include "Framework/Application/SlateApplication.h"
#include "InputCoreTypes.h"
#include "Layout/Children.h"
#include "Layout/Visibility.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SOverlay.h"
#include "Widgets/SPanel.h"
#include "Widgets/Text/STextBlock.h"

// These constants must stay above SNullWidget::NullWidget. That widget is built during static
// initialisation and its SWidget constructor copies Visible, and statics in one source file are
// initialised in the order they are defined.
const EVisibility EVisibility::Visible(EVisibility::VIS_Visible);
const EVisibility EVisibility::Collapsed(EVisibility::VIS_Collapsed);
const EVisibility EVisibility::Hidden(EVisibility::VIS_Hidden);
const EVisibility EVisibility::HitTestInvisible(EVisibility::VIS_HitTestInvisible);
const EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VIS_SelfHitTestInvisible);
const EVisibility EVisibility::All(EVisibility::VIS_All);

FString EVisibility::ToString() const
{
	if (*this == Visible) return TEXT("Visible");
	if (*this == Collapsed) return TEXT("Collapsed");
	if (*this == Hidden) return TEXT("Hidden");
	if (*this == HitTestInvisible) return TEXT("HitTestInvisible");
	if (*this == SelfHitTestInvisible) return TEXT("SelfHitTestInvisible");
	// Any value that matches none of the tests above is also reported as All.
	return TEXT("All");
}

const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::Invalid;

namespace
{
	/** The widget that fills empty slots: nothing to paint, no size. */
	class SNullWidgetContent : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SNullWidgetContent)
		{
		}
		SLATE_END_ARGS()

		void Construct(const FArguments&)
		{
		}

	protected:
		virtual FVector2D ComputeDesiredSize(float) const override
		{
			return FVector2D(0.0, 0.0);
		}

	private:
		virtual int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&, bool) const override
		{
			return LayerId;
		}
	};

	TSharedRef<SWidget> MakeNullWidget()
	{
		TSharedRef<SNullWidgetContent> Widget = MakeShared<SNullWidgetContent>();
		// The widget is made with MakeShared instead of SNew, so its type name is set by hand.
		Widget->HostSetType(TEXT("SNullWidget"));
		return Widget;
	}

	FVector2D MaxSize(const FVector2D& A, const FVector2D& B)
	{
		return FVector2D(A.X > B.X ? A.X : B.X, A.Y > B.Y ? A.Y : B.Y);
	}

	// Gives the room a child needs in its slot. A collapsed child takes none, not even its
	// padding, while a hidden one still keeps its place. A 40 by 10 child with a margin of 4 on
	// each side needs 48 by 18.
	FVector2D PaddedSize(const TSharedRef<SWidget>& Widget, const FMargin& Padding)
	{
		if (Widget->GetVisibility() == EVisibility::Collapsed)
		{
			return FVector2D(0.0, 0.0);
		}
		return Widget->GetDesiredSize() + Padding.GetDesiredSize();
	}
}

// A single instance fills the empty slots, so comparing against it by identity tells whether
// content was given; SButton::Construct relies on this.
TSharedRef<SWidget> SNullWidget::NullWidget = MakeNullWidget();

TSharedRef<SWidget> FNoChildren::GetChildAt(int32)
{
	checkf(false, TEXT("FNoChildren has no children"));
	// Reached only where checks are compiled out; the function must still return a valid
	// reference.
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32) const
{
	checkf(false, TEXT("FNoChildren has no children"));
	return SNullWidget::NullWidget;
}

FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::~FSlotBase() = default;

// Hands the widget to the caller and puts the null widget in its place, so the slot's reference
// stays valid and the slot can still be measured and painted.
const TSharedPtr<SWidget> FSlotBase::DetachWidget()
{
	TSharedPtr<SWidget> Detached = Widget;
	Widget = SNullWidget::NullWidget;
	return Detached;
}

SWidget::SWidget()
	: Visibility(EVisibility::Visible)
	, EnabledState(true)
{
}

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	Visibility = Args._Visibility;
	EnabledState = Args._IsEnabled;
	ToolTipTextAttribute = Args._ToolTipText;
	Tag = Args._Tag;
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// An invisible widget hides its whole subtree, because children are painted only from OnPaint.
	// The unchanged layer tells the caller that no layers were used.
	if (!GetVisibility().IsVisible())
	{
		return LayerId;
	}
	// The enabled state is combined on the way down, so a disabled parent makes its descendants
	// paint as disabled even when their own state is enabled.
	return OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled && IsEnabled());
}

void SWidget::Tick(const FGeometry&, const double, const float)
{
}

FReply SWidget::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonUp(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseMove(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseWheel(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

void SWidget::OnMouseCaptureLost(const FCaptureLostEvent&)
{
}

bool SWidget::SupportsKeyboardFocus() const
{
	return false;
}

// Nothing is cached: each call measures the subtree again, so the result follows bound attributes
// at once, at a cost that grows with the depth and size of the tree.
FVector2D SWidget::GetDesiredSize() const
{
	return ComputeDesiredSize(1.0f);
}

void SWidget::SetVisibility(TAttribute<EVisibility> InVisibility)
{
	Visibility = InVisibility;
}

// Only records the request. Sizes are computed on demand, so there is no stored layout to throw
// away.
void SWidget::Invalidate(EInvalidateWidgetReason InvalidateReason)
{
	++InvalidateCount;
	LastInvalidateReason = InvalidateReason;
}

bool SWidget::HasMouseCapture() const
{
	// The initialisation test must come first, because Get() checks that the application exists
	// and widgets can be used without one.
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().GetMouseCaptor().Get() == this;
}

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
{
}

FVector2D SCompoundWidget::ComputeDesiredSize(float) const
{
	return PaddedSize(ChildSlot.GetWidget(), ChildSlot.GetPadding());
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// The child receives this widget's own geometry and layer. Slot padding and alignment do not
	// change them; padding counts only in the desired size.
	return ChildSlot.GetWidget()->Paint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

FChildren* SLeafWidget::GetChildren()
{
	// One instance is shared by the leaf widgets, which lets callers loop over Num() without
	// testing for null.
	static FNoChildren NoChildren;
	return &NoChildren;
}

// Measures children as if stacked on top of each other: the largest width and the largest height
// win, and they may come from different children. Children of 30 by 10 and 20 by 16 give 30 by 16.
// Slot padding is not included.
FVector2D SPanel::ComputeDesiredSize(float) const
{
	FVector2D Result(0.0, 0.0);
	// GetChildren is not const, hence the cast; the children are only read here.
	FChildren* Children = const_cast<SPanel*>(this)->GetChildren();
	for (int32 Index = 0; Index < Children->Num(); ++Index)
	{
		Result = MaxSize(Result, Children->GetChildAt(Index)->GetDesiredSize());
	}
	return Result;
}

int32 SPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	int32 MaxLayer = LayerId;
	FChildren* Children = const_cast<SPanel*>(this)->GetChildren();
	for (int32 Index = 0; Index < Children->Num(); ++Index)
	{
		// Each child starts one layer above the highest used so far, so later children cover
		// earlier ones. From layer 5 the first child starts at 6; if it returns 8, the second
		// starts at 9.
		const int32 ChildLayer = Children->GetChildAt(Index)->Paint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, MaxLayer + 1, InWidgetStyle, bParentEnabled);
		MaxLayer = ChildLayer > MaxLayer ? ChildLayer : MaxLayer;
	}
	return MaxLayer;
}

FVector2D SBoxPanel::ComputeDesiredSize(float) const
{
	FVector2D Result(0.0, 0.0);
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FVector2D ChildSize = PaddedSize(Children[Index].GetWidget(), Children[Index].GetPadding());
		if (Orientation == Orient_Horizontal)
		{
			// Sizes add up along the orientation and the largest counts across it. Children of 30
			// by 10 and 20 by 16 give 50 by 16 here, and 30 by 26 in the vertical case.
			Result = FVector2D(Result.X + ChildSize.X, ChildSize.Y > Result.Y ? ChildSize.Y : Result.Y);
		}
		else
		{
			Result = FVector2D(ChildSize.X > Result.X ? ChildSize.X : Result.X, Result.Y + ChildSize.Y);
		}
	}
	return Result;
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	// The slots are moved out of the arguments, which requires casting const away. InArgs._Slots
	// must not be read after this call; the same holds for the other panels below.
	Children.AddSlots(std::move(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots)));
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(std::move(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots)));
}

void SOverlay::Construct(const FArguments& InArgs)
{
	Children.AddSlots(std::move(const_cast<TArray<FOverlaySlot::FSlotArguments>&>(InArgs._Slots)));
}

void SSplitter::Construct(const FArguments& InArgs)
{
	Orientation = InArgs._Orientation;
	PhysicalSplitterHandleSize = InArgs._PhysicalSplitterHandleSize;
	Children.AddSlots(std::move(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots)));
}

// Splits the length in two passes: first in proportion to the size values, then by raising slots
// to their minimum at the cost of others. With length 210, a handle of 10 and values 1 and 3, the
// 200 left gives 50 and 150. If the first slot has a minimum of 80 and the second none, the result
// is 80 and 120.
TArray<float> SSplitter::HostComputeSlotSizes(float TotalLength) const
{
	TArray<float> Sizes;
	const int32 NumSlots = Children.Num();
	if (NumSlots == 0)
	{
		return Sizes;
	}

	// Handles lie only between slots, so there is one fewer than there are slots.
	const float Available = TotalLength - PhysicalSplitterHandleSize * (NumSlots - 1);
	float TotalValue = 0.0f;
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		TotalValue += Children[Index].GetSizeValue();
	}
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		// If the values add up to zero, each slot starts at zero instead of dividing by zero, and
		// only the minimum sizes can enlarge it.
		Sizes.Add(TotalValue > 0.0f ? Available * Children[Index].GetSizeValue() / TotalValue : 0.0f);
	}

	// Raise slots below their minimum, taking the difference from the slots that stay above theirs.
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		// Reads the current size, which may already have been reduced for an earlier slot, though
		// never below this slot's minimum.
		const float Deficit = Children[Index].GetMinSize() - Sizes[Index];
		if (Deficit <= 0.0f)
		{
			continue;
		}
		Sizes[Index] += Deficit;
		float Remaining = Deficit;
		for (int32 Other = 0; Other < NumSlots && Remaining > 0.0f; ++Other)
		{
			if (Other == Index)
			{
				continue;
			}
			const float Spare = Sizes[Other] - Children[Other].GetMinSize();
			// Takes what is still needed, or the whole spare if that is less, or nothing from a
			// slot at or below its own minimum. For a deficit of 30, spares of 20 and 50 give up
			// 20 and 10. When the spares run out, the raised slot still keeps its minimum, so the
			// sizes can add up to more than the available length.
			const float Taken = Spare < Remaining ? (Spare > 0.0f ? Spare : 0.0f) : Remaining;
			Sizes[Other] -= Taken;
			Remaining -= Taken;
		}
	}
	return Sizes;
}

SBorder::SBorder()
{
}

void SBorder::Construct(const FArguments& InArgs)
{
	BorderImageAttribute = InArgs._BorderImage;
	MouseButtonDownHandler = InArgs._OnMouseButtonDown;
	ChildSlot
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.Padding(InArgs._Padding)
		[
			InArgs._Content.Widget
		];
}

void SBorder::SetContent(TSharedRef<SWidget> InContent)
{
	ChildSlot[InContent];
}

// Returns a reference to the slot's own pointer. Copy it before replacing the content if the old
// widget is still needed.
const TSharedRef<SWidget>& SBorder::GetContent() const
{
	return ChildSlot.GetWidget();
}

void SBorder::ClearContent()
{
	// The detached widget is dropped, which releases the slot's hold on it. GetContent returns the
	// null widget from then on.
	ChildSlot.DetachWidget();
}

void SBorder::SetBorderImage(TAttribute<const FSlateBrush*> InBorderImage)
{
	BorderImageAttribute = InBorderImage;
}

void SBorder::SetPadding(TAttribute<FMargin> InPadding)
{
	ChildSlot.Padding(InPadding);
}

void SBorder::SetHAlign(EHorizontalAlignment HAlign)
{
	ChildSlot.HAlign(HAlign);
}

void SBorder::SetVAlign(EVerticalAlignment VAlign)
{
	ChildSlot.VAlign(VAlign);
}

// The bound handler decides the reply. SButton has its own version of this method, so a handler
// set on its border part is not consulted there.
FReply SBorder::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseButtonDownHandler.IsBound())
	{
		return MouseButtonDownHandler.Execute(MyGeometry, MouseEvent);
	}
	return FReply::Unhandled();
}

SBox::SBox()
	: ChildSlot(this)
{
}

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	MinDesiredHeight = InArgs._MinDesiredHeight;
	MaxDesiredWidth = InArgs._MaxDesiredWidth;
	MaxDesiredHeight = InArgs._MaxDesiredHeight;
	ChildSlot.SetHorizontalAlignment(InArgs._HAlign);
	ChildSlot.SetVerticalAlignment(InArgs._VAlign);
	ChildSlot.SetPadding(InArgs._Padding);
	ChildSlot.AttachWidget(InArgs._Content.Widget);
}

void SBox::SetContent(const TSharedRef<SWidget>& InContent)
{
	ChildSlot.AttachWidget(InContent);
}

void SBox::SetHAlign(EHorizontalAlignment HAlign)
{
	ChildSlot.SetHorizontalAlignment(HAlign);
}

void SBox::SetVAlign(EVerticalAlignment VAlign)
{
	ChildSlot.SetVerticalAlignment(VAlign);
}

void SBox::SetPadding(TAttribute<FMargin> InPadding)
{
	ChildSlot.SetPadding(InPadding);
}

void SBox::SetWidthOverride(TAttribute<FOptionalSize> InWidthOverride)
{
	WidthOverride = InWidthOverride;
}

void SBox::SetHeightOverride(TAttribute<FOptionalSize> InHeightOverride)
{
	HeightOverride = InHeightOverride;
}

void SBox::SetMinDesiredWidth(TAttribute<FOptionalSize> InMinDesiredWidth)
{
	MinDesiredWidth = InMinDesiredWidth;
}

void SBox::SetMinDesiredHeight(TAttribute<FOptionalSize> InMinDesiredHeight)
{
	MinDesiredHeight = InMinDesiredHeight;
}

// An override replaces the measured size on its axis, padding included, and the other axis stays
// as measured. A 40 by 10 child with padding 4 and a width override of 100 gives 100 by 18.
FVector2D SBox::ComputeDesiredSize(float) const
{
	FVector2D Size = PaddedSize(ChildSlot.GetWidget(), ChildSlot.GetPadding());
	const FOptionalSize Width = WidthOverride.Get();
	const FOptionalSize Height = HeightOverride.Get();
	if (Width.IsSet())
	{
		Size.X = Width.Get();
	}
	if (Height.IsSet())
	{
		Size.Y = Height.Get();
	}
	return Size;
}

STextBlock::STextBlock()
{
}

void STextBlock::Construct(const FArguments& InArgs)
{
	// Attributes are stored, not their current values, so a bound getter is asked again each time
	// the block is measured or painted.
	BoundText = InArgs._Text;
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	AutoWrapText = InArgs._AutoWrapText;
	Margin = InArgs._Margin;
}

void STextBlock::SetText(TAttribute<FText> InText)
{
	BoundText = InText;
}

void STextBlock::SetFont(TAttribute<FSlateFontInfo> InFont)
{
	Font = InFont;
}

void STextBlock::SetMargin(TAttribute<FMargin> InMargin)
{
	Margin = InMargin;
}

void STextBlock::SetAutoWrapText(TAttribute<bool> InAutoWrapText)
{
	AutoWrapText = InAutoWrapText;
}

void STextBlock::SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity)
{
	ColorAndOpacity = InColorAndOpacity;
}

FSlateFontInfo STextBlock::GetFont() const
{
	return Font.Get(FSlateFontInfo(TEXT("Regular"), 10.0f));
}

FVector2D STextBlock::ComputeDesiredSize(float) const
{
	const FSlateFontInfo FontInfo = GetFont();
	// Estimates the size without measuring glyphs: 0.6 of the font size per character and 1.4 for
	// the height. Ten characters at size 10 give 60 by 14. Empty text keeps its height, and a line
	// break counts as just another character.
	return FVector2D(GetText().ToString().Len() * FontInfo.Size * 0.6, FontInfo.Size * 1.4);
}

int32 STextBlock::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	const FWidgetStyle&, bool) const
{
	FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), GetText(), GetFont());
	return LayerId;
}

SButton::SButton()
{
}

void SButton::Construct(const FArguments& InArgs)
{
	OnClicked = InArgs._OnClicked;
	OnPressed = InArgs._OnPressed;
	OnReleased = InArgs._OnReleased;
	bIsFocusable = InArgs._IsFocusable;

	// Without content of its own the button shows its text, as the engine's does.
	TSharedRef<SWidget> Content = InArgs._Content.Widget;
	// Identity with the shared null widget means that no content was declared. Content set
	// explicitly wins over the text argument.
	if (Content == SNullWidget::NullWidget)
	{
		Content = SNew(STextBlock).Text(InArgs._Text);
	}

	SBorder::Construct(SBorder::FArguments()
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.Padding(InArgs._ContentPadding)
		.BorderImage(FCoreStyle::Get().GetBrush(TEXT("Button")))
		[
			Content
		]);
}

void SButton::SetOnClicked(FOnClicked InOnClicked)
{
	OnClicked = InOnClicked;
}

// The common end of real and simulated clicks. The reply is kept in LastClickReply, and a click
// with no bound handler still counts as handled.
FReply SButton::ExecuteOnClick()
{
	// An SP-bound handler whose object is gone is skipped, as in the engine.
	LastClickReply = OnClicked.IsBound() ? OnClicked.Execute() : FReply::Handled();
	return LastClickReply;
}

// Goes straight to the click handler: no pressed or released event is raised, and the enabled
// state is not tested.
void SButton::SimulateClick()
{
	ExecuteOnClick();
}

FReply SButton::OnMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton && IsEnabled())
	{
		bIsPressed = true;
		OnPressed.ExecuteIfBound();
		// Capture sends the matching release here even if the cursor has left the button by then.
		return FReply::Handled().CaptureMouse(AsShared());
	}
	return FReply::Unhandled();
}

FReply SButton::OnMouseButtonUp(const FGeometry&, const FPointerEvent& MouseEvent)
{
	// Only a left release that follows a press on this button clicks. One that began elsewhere is
	// left for other widgets.
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bIsPressed)
	{
		return FReply::Unhandled();
	}
	// Cleared before the handlers run, so a second release arriving from inside one of them cannot
	// click again.
	bIsPressed = false;
	OnReleased.ExecuteIfBound();
	FReply Reply = ExecuteOnClick();
	// Added to whatever the click handler replied, so the capture taken on press ends.
	// LastClickReply was stored earlier and does not carry this change.
	Reply.ReleaseMouseCapture();
	return Reply;
}

bool SButton::SupportsKeyboardFocus() const
{
	return bIsFocusable;
}

SEditableTextBox::SEditableTextBox()
{
}

void SEditableTextBox::Construct(const FArguments& InArgs)
{
	Text = InArgs._Text;
	HintText = InArgs._HintText;
	ReadOnly = InArgs._IsReadOnly;
	OnTextChanged = InArgs._OnTextChanged;
	OnTextCommitted = InArgs._OnTextCommitted;
	// EditedText is the box's own copy of what was typed. It starts from the attribute, or empty
	// when none is set.
	EditedText = Text.Get(FText::GetEmpty());

	// What the box shows: its text, or its hint while it is empty.
	SBorder::Construct(SBorder::FArguments()
		.BorderImage(FCoreStyle::Get().GetBrush(TEXT("EditableTextBox")))
		[
			SNew(STextBlock)
			.Text_Lambda([this]()
			{
				// Evaluated whenever the inner block needs its text, so typing or a new hint shows
				// up without updating the block.
				const FText Current = GetText();
				return Current.IsEmpty() ? GetHintText() : Current;
			})
		]);
}

// Replaces both the source and the typed copy. OnTextChanged is not raised; only HostTypeText does
// that.
void SEditableTextBox::SetText(const TAttribute<FText>& InNewText)
{
	Text = InNewText;
	EditedText = Text.Get(FText::GetEmpty());
}

FText SEditableTextBox::GetText() const
{
	// A bound source wins over typed text. If it returns "abc" and the user types "abcd", this
	// still gives "abc" until a change handler updates the source, while EditedText already holds
	// "abcd".
	return Text.IsBound() ? Text.Get() : EditedText;
}

void SEditableTextBox::SetHintText(const TAttribute<FText>& InHintText)
{
	HintText = InHintText;
}

FText SEditableTextBox::GetHintText() const
{
	return HintText.Get(FText::GetEmpty());
}

void SEditableTextBox::SetIsReadOnly(TAttribute<bool> InIsReadOnly)
{
	ReadOnly = InIsReadOnly;
}

bool SEditableTextBox::IsReadOnly() const
{
	return ReadOnly.Get(false);
}

// Takes the complete new content, not an insertion, and returns whether it was accepted. The
// comparison is with EditedText and respects case, so going from "abc" to "Abc" is a change, while
// repeating the same text raises no event.
bool SEditableTextBox::HostTypeText(const FText& InText)
{
	if (IsReadOnly() || InText.ToString().Equals(EditedText.ToString(), ESearchCase::CaseSensitive))
	{
		return false;
	}
	// Stored before the event, so a handler that reads an unbound box already sees the new text.
	EditedText = InText;
	HandleTextChanged(EditedText);
	return true;
}

void SEditableTextBox::HostCommitText(ETextCommit::Type InCommitType)
{
	// Sends the typed copy, not the bound source, and does so even if nothing changed since the
	// last commit.
	OnTextCommitted.ExecuteIfBound(EditedText, InCommitType);
}

void SEditableTextBox::HandleTextChanged(const FText& InText)
{
	OnTextChanged.ExecuteIfBound(InText);
}
