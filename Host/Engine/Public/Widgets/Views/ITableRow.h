#pragma once

#include "HAL/Platform.h"
#include "Templates/SharedPointer.h"

class SWidget;

/** A row widget of a list, as its list sees it. */
class ITableRow
{
public:
	virtual ~ITableRow()
	{
	}

	virtual void SetIndexInList(int32 InIndexInList) = 0;
	virtual bool IsItemSelected() const = 0;
	virtual TSharedRef<SWidget> AsWidget() = 0;
	virtual TSharedPtr<SWidget> GetContent() = 0;
};
