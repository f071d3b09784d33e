/*
 * Builds the row of key light controls and forwards the chosen direction, intensity and color to
 * the preview viewport. A change from a control goes to a handler that stores it in the window's
 * light fields and then calls ApplyLightSettings, which pushes the whole set. The intensity box
 * and color block read those fields back through lambdas, so the fields, not the widgets, hold the
 * current values.
 */
#include "SVelquorinWindow.h"

#include "SVelquorinLightDirectionControl.h"
#include "SVelquorinPreviewViewport.h"

#include "Widgets/Colors/SColorBlock.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

// The direction control gets its rotation once, from the fields as they stand now. The lambdas
// capture a plain this, so the row must not outlive the window.
TSharedRef<SWidget> SVelquorinWindow::BuildLightingControls()
{
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(0.0f, 0.0f, 12.0f, 0.0f)
		[
			SNew(SVelquorinLightDirectionControl)
			.Direction(FRotator(static_cast<double>(LightPitch), static_cast<double>(LightYaw), 0.0))
			.OnDirectionChanged_Lambda([this](const FRotator& NewDirection)
			{
				HandleLightDirectionChanged(NewDirection);
			})
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(8.0f, 0.0f)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(0.0f, 0.0f, 0.0f, 2.0f)
			[
				SNew(STextBlock)
				.Text(FText::FromString(TEXT("Key light intensity")))
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				SNew(SBox)
				.WidthOverride(150.0f)
				[
					// Nothing on OnValueChanged: the light changes when a drag ends or a value is typed, not during the drag.
					SNew(SSpinBox<float>)
					.Value_Lambda([this]() { return GetKeyLightIntensity(); })
					.MinValue(0.0f)
					.MaxValue(10.0f)
					.MinSliderValue(0.0f)
					.MaxSliderValue(10.0f)
					.Delta(0.1f)
					.MinFractionalDigits(1)
					.MaxFractionalDigits(1)
					.EnableWheel(false)
					.OnEndSliderMovement_Lambda([this](float NewValue)
					{
						HandleLightIntensitySliderEnded(NewValue);
					})
					.OnValueCommitted_Lambda([this](float NewValue, ETextCommit::Type CommitType)
					{
						HandleLightIntensityCommitted(NewValue, CommitType);
					})
				]
			]
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(8.0f, 0.0f)
		[
			SNew(SButton)
			.ToolTipText(FText::FromString(TEXT("Choose preview key light color")))
			.OnClicked(this, &SVelquorinWindow::HandleKeyLightColorClicked)
			[
				SNew(SColorBlock)
				.Color_Lambda([this]() { return GetKeyLightColor(); })
				.Size(FVector2D(32.0, 24.0))
			]
		];
}

void SVelquorinWindow::ApplyLightSettings()
{
	// Nothing is lost without a viewport: the fields keep the values, and the next push that finds
	// one sends them.
	if (!PreviewViewport.IsValid())
	{
		return;
	}

	// All three go on every push, whichever one changed.
	PreviewViewport->SetLightDirection(FRotator(static_cast<double>(LightPitch), static_cast<double>(LightYaw), 0.0));
	PreviewViewport->SetLightBrightness(KeyLightIntensity);
	PreviewViewport->SetLightColor(KeyLightColor);
}

void SVelquorinWindow::HandleLightDirectionChanged(const FRotator& NewDirection)
{
	// Roll is dropped here, and ApplyLightSettings puts zero in its place when it rebuilds the
	// rotator.
	LightPitch = static_cast<float>(NewDirection.Pitch);
	LightYaw = static_cast<float>(NewDirection.Yaw);
	ApplyLightSettings();
}

void SVelquorinWindow::HandleLightIntensitySliderEnded(float NewValue)
{
	KeyLightIntensity = NewValue;
	ApplyLightSettings();
}

void SVelquorinWindow::HandleLightIntensityCommitted(float NewValue, ETextCommit::Type)
{
	// The commit type is ignored, so a value left by moving focus counts as much as one confirmed
	// with Enter.
	KeyLightIntensity = NewValue;
	ApplyLightSettings();
}

FReply SVelquorinWindow::HandleKeyLightColorClicked()
{
	FColorPickerArgs PickerArgs(KeyLightColor, FOnLinearColorValueChanged::CreateLambda([this](FLinearColor NewColor)
	{
		HandleLightColorPicked(NewColor);
	}));
	// Not modal, so OpenColorPicker returns while the picker is still open, and colors reach the
	// lambda afterwards.
	PickerArgs.bIsModal = false;
	PickerArgs.bUseAlpha = false;
	PickerArgs.ParentWidget = AsShared();
	OpenColorPicker(PickerArgs);
	return FReply::Handled();
}

void SVelquorinWindow::HandleLightColorPicked(FLinearColor NewColor)
{
	KeyLightColor = NewColor;
	ApplyLightSettings();
}

float SVelquorinWindow::GetKeyLightIntensity() const
{
	return KeyLightIntensity;
}

FLinearColor SVelquorinWindow::GetKeyLightColor() const
{
	return KeyLightColor;
}
