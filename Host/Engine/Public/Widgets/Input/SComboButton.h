#pragma once

#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

/** A button that opens a menu; the base of the combo box. */
class SComboButton : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SComboButton)
	{
	}
		SLATE_DEFAULT_SLOT(FArguments, ButtonContent)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		ChildSlot[InArgs._ButtonContent.Widget];
	}

	bool IsOpen() const
	{
		return bIsOpen;
	}

	void SetIsOpen(bool InIsOpen, const bool bFocusMenu = true)
	{
		(void)bFocusMenu;
		bIsOpen = InIsOpen;
	}

private:
	bool bIsOpen = false;
};
