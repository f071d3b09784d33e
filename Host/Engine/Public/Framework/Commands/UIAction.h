/*
 * Bundles the delegates behind a menu or toolbar entry: one runs it, the others answer whether it
 * can run, is checked or is visible. A delegate that a constructor does not take stays unbound.
 * Execute does not consult CanExecute, so a caller that must respect the condition asks first.
 */
#pragma once

#include "Delegates/Delegate.h"

DECLARE_DELEGATE(FExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FCanExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FIsActionChecked);
DECLARE_DELEGATE_RetVal(bool, FIsActionButtonVisible);

enum class EUIActionRepeatMode
{
	RepeatDisabled,
	RepeatEnabled
};

/** What a menu or toolbar entry does when chosen. */
struct FUIAction
{
	FExecuteAction ExecuteAction;
	FCanExecuteAction CanExecuteAction;
	FIsActionChecked IsCheckedDelegate;
	/* No constructor sets this one; assign it after construction. */
	FIsActionButtonVisible IsActionVisibleDelegate;
	EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled;

	FUIAction() = default;

	FUIAction(FExecuteAction InitExecuteAction, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(InitExecuteAction)
		, RepeatMode(InitRepeatMode)
	{
	}

	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(InitExecuteAction)
		, CanExecuteAction(InitCanExecuteAction)
		, RepeatMode(InitRepeatMode)
	{
	}

	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FIsActionChecked InitIsCheckedDelegate,
		EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(InitExecuteAction)
		, CanExecuteAction(InitCanExecuteAction)
		, IsCheckedDelegate(InitIsCheckedDelegate)
		, RepeatMode(InitRepeatMode)
	{
	}

	bool CanExecute() const
	{
		/* An unbound condition means allowed, and the short circuit keeps Execute from being
		   called on an unbound delegate. */
		return !CanExecuteAction.IsBound() || CanExecuteAction.Execute();
	}

	bool Execute() const
	{
		if (ExecuteAction.IsBound())
		{
			ExecuteAction.Execute();
			/* Reports that a handler ran, not that it succeeded, since FExecuteAction returns
			   nothing. */
			return true;
		}
		return false;
	}

	bool IsBound() const
	{
		return ExecuteAction.IsBound();
	}
};
