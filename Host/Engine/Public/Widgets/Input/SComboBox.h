#pragma once

#include "Containers/Array.h"
#include "Framework/SlateDelegates.h"
#include "Templates/SharedPointer.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"

/**
 * A button whose menu lists options; choosing one reports it. Options are shared or object pointers,
 * so an option type is its own nullable type here.
 */
template<typename OptionType>
class SComboBox : public SComboButton
{
public:
	typedef OptionType NullableOptionType;
	typedef typename TSlateDelegates<OptionType>::FOnGenerateWidget FOnGenerateWidget;
	typedef TDelegate<void(NullableOptionType, ESelectInfo::Type)> FOnSelectionChanged;

	SLATE_BEGIN_ARGS(SComboBox)
		: _Content()
		, _OptionsSource(nullptr)
		, _InitiallySelectedItem(nullptr)
		, _MaxListHeight(450.0f)
		, _HasDownArrow(true)
		, _IsFocusable(true)
	{
	}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(const TArray<OptionType>*, OptionsSource)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_EVENT(FOnGenerateWidget, OnGenerateWidget)
		SLATE_EVENT(FSimpleDelegate, OnComboBoxOpening)
		SLATE_ARGUMENT(NullableOptionType, InitiallySelectedItem)
		SLATE_ARGUMENT(float, MaxListHeight)
		SLATE_ARGUMENT(bool, HasDownArrow)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		OptionsSource = InArgs._OptionsSource;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		OnGenerateWidget = InArgs._OnGenerateWidget;
		SelectedItem = InArgs._InitiallySelectedItem;

		TSharedRef<SWidget> Face = InArgs._Content.Widget;
		if (Face == SNullWidget::NullWidget)
		{
			Face = SNew(STextBlock).Text(FText::FromString(TEXT("No Content Provided")));
		}
		SComboButton::Construct(SComboButton::FArguments()[Face]);
	}

	/** Regenerates the menu's items from the options source. */
	void RefreshOptions()
	{
		++RefreshCount;
		if (IsOpen())
		{
			RebuildItemWidgets();
		}
	}

	/** Sets the selection from code; a change is reported to the handler like a user's choice, with Direct. */
	void SetSelectedItem(NullableOptionType InSelectedItem)
	{
		ProposeSelection(InSelectedItem, ESelectInfo::Direct);
	}

	NullableOptionType GetSelectedItem()
	{
		return SelectedItem;
	}

	void ClearSelection()
	{
		ProposeSelection(NullableOptionType(), ESelectInfo::Direct);
	}

	void SetItemsSource(const TArray<OptionType>* InListItemsSource)
	{
		OptionsSource = InListItemsSource;
	}

	/** Stand-in only: the user opens the menu; returns the item widgets it shows, one per option. */
	const TArray<TSharedRef<SWidget>>& HostOpenMenu()
	{
		SetIsOpen(true);
		RebuildItemWidgets();
		return ItemWidgets;
	}

	/** Stand-in only: the user clicks the option at that index in the open menu. */
	void HostChooseOption(int32 OptionIndex)
	{
		check(OptionsSource && OptionsSource->IsValidIndex(OptionIndex));
		ProposeSelection((*OptionsSource)[OptionIndex], ESelectInfo::OnMouseClick);
	}

	/** Stand-in only: how often the options were refreshed. */
	int32 HostGetRefreshCount() const
	{
		return RefreshCount;
	}

	/** Stand-in only: the options source the combo box reads. */
	const TArray<OptionType>* HostGetOptionsSource() const
	{
		return OptionsSource;
	}

private:
	void RebuildItemWidgets()
	{
		ItemWidgets.Reset();
		if (!OptionsSource || !OnGenerateWidget.IsBound())
		{
			return;
		}
		for (const OptionType& Option : *OptionsSource)
		{
			ItemWidgets.Add(OnGenerateWidget.Execute(Option));
		}
	}

	void ProposeSelection(NullableOptionType InProposedSelection, ESelectInfo::Type SelectInfo)
	{
		if (InProposedSelection != SelectedItem)
		{
			SelectedItem = InProposedSelection;
			OnSelectionChanged.ExecuteIfBound(InProposedSelection, SelectInfo);
		}
		if (SelectInfo != ESelectInfo::OnNavigation)
		{
			SetIsOpen(false);
		}
	}

	const TArray<OptionType>* OptionsSource = nullptr;
	FOnSelectionChanged OnSelectionChanged;
	FOnGenerateWidget OnGenerateWidget;
	NullableOptionType SelectedItem = NullableOptionType();
	TArray<TSharedRef<SWidget>> ItemWidgets;
	int32 RefreshCount = 0;
};
