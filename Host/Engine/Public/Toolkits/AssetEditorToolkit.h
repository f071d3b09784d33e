/*
 * Collects extenders in one list and merges them on request; the two interfaces let an editor hand
 * out its manager for the toolbar or the menu.
 */
#pragma once

#include "Containers/Array.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Templates/SharedPointer.h"

/** Holds the extenders that others add to an editor's menu or toolbar. */
class FExtensibilityManager
{
public:
	virtual ~FExtensibilityManager() = default;

	/* Adding the same pointer twice keeps one entry, so a single RemoveExtender undoes both. */
	virtual void AddExtender(TSharedPtr<FExtender> Extender)
	{
		Extenders.AddUnique(Extender);
	}

	virtual void RemoveExtender(TSharedPtr<FExtender> Extender)
	{
		Extenders.Remove(Extender);
	}

	virtual TSharedPtr<FExtender> GetAllExtenders()
	{
		return FExtender::Combine(Extenders);
	}

	/* This is the live list, so changes made through it skip AddUnique and can introduce
	   duplicates. */
	TArray<TSharedPtr<FExtender>>& GetExtenders()
	{
		return Extenders;
	}

private:
	TArray<TSharedPtr<FExtender>> Extenders;
};

class IHasToolBarExtensibility
{
public:
	virtual ~IHasToolBarExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() = 0;
};

class IHasMenuExtensibility
{
public:
	virtual ~IHasMenuExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() = 0;
};
