/*
 * Declares the callback signatures through which widgets report events to their owner or ask it
 * for content, with the list signatures templated on the item type.
 */
#pragma once

#include "Delegates/Delegate.h"
#include "Input/Reply.h"
#include "Internationalization/Text.h"
#include "Math/Color.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"

class ITableRow;
class STableViewBase;
class SWidget;

DECLARE_DELEGATE_RetVal(FReply, FOnClicked);
DECLARE_DELEGATE_OneParam(FOnTextChanged, const FText&);
DECLARE_DELEGATE_TwoParams(FOnTextCommitted, const FText&, ETextCommit::Type);
/* The bool carries the verdict, while the second, non-const text lets the handler write text back
   to the caller. */
DECLARE_DELEGATE_RetVal_TwoParams(bool, FOnVerifyTextChanged, const FText&, FText&);
DECLARE_DELEGATE_OneParam(FOnFloatValueChanged, float);
DECLARE_DELEGATE_OneParam(FOnLinearColorValueChanged, FLinearColor);
DECLARE_DELEGATE_OneParam(FOnCheckStateChanged, ECheckBoxState);
DECLARE_DELEGATE_RetVal(TSharedPtr<SWidget>, FOnContextMenuOpening);

template<typename ArgumentType>
class TSlateDelegates
{
public:
	typedef TDelegate<TSharedRef<SWidget>(ArgumentType)> FOnGenerateWidget;
	/* Returns a shared reference, so a bound handler must supply a row on each call and cannot
	   answer with null. */
	typedef TDelegate<TSharedRef<ITableRow>(ArgumentType, const TSharedRef<STableViewBase>&)> FOnGenerateRow;
	typedef TDelegate<void(ArgumentType, ESelectInfo::Type)> FOnSelectionChanged;
	typedef TDelegate<void(ArgumentType)> FOnMouseButtonClick;
	typedef TDelegate<void(ArgumentType)> FOnMouseButtonDoubleClick;
};
