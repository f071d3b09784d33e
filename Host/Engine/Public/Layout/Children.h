/*
 * Lets engine code count a widget's children and fetch them by index through one abstract
 * interface, plus an implementation whose count is zero.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/SharedPointer.h"

class SWidget;

/** The children of a widget, as the engine walks them. */
class FChildren
{
public:
	explicit FChildren(SWidget* InOwner)
		: Owner(InOwner)
	{
	}

	virtual ~FChildren() = default;

	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;

	SWidget& GetOwner() const
	{
		/* Dereferences with no null check, so it must not be called on an FNoChildren built with
		   its default null owner. */
		return *Owner;
	}

protected:
	SWidget* Owner;
};

/** For widgets that have none. */
class FNoChildren : public FChildren
{
public:
	explicit FNoChildren(SWidget* InOwner = nullptr)
		: FChildren(InOwner)
	{
	}

	virtual int32 Num() const override
	{
		return 0;
	}

	virtual TSharedRef<SWidget> GetChildAt(int32) override;
	virtual TSharedRef<const SWidget> GetChildAt(int32) const override;
};
