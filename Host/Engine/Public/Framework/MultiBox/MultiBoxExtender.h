/*
 * Lets code extend a toolbar that is built elsewhere: an FExtender keeps delegates registered
 * under a hook name and position, and each such delegate takes the FToolBarBuilder to add to.
 */
#pragma once

#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

class FToolBarBuilder;
class FUICommandList;

namespace EExtensionHook
{
	enum Position
	{
		Before,
		After,
		First
	};
}

DECLARE_DELEGATE_OneParam(FToolBarExtensionDelegate, FToolBarBuilder&);

/** One registered extension. */
class FExtensionBase
{
public:
	/* Virtual because FToolBarExtension derives from this and adds a delegate of its own. */
	virtual ~FExtensionBase() = default;

	FName Hook;
	EExtensionHook::Position HookPosition = EExtensionHook::After;
	TSharedPtr<FUICommandList> CommandList;
};

/** A set of extensions that a menu or toolbar applies at its hooks. */
class FExtender : public TSharedFromThis<FExtender>
{
public:
	/* Keep the returned reference if the extension must go later, since RemoveExtension takes it. */
	TSharedRef<const FExtensionBase> AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition, const TSharedPtr<FUICommandList>& CommandList,
		const FToolBarExtensionDelegate& ToolBarExtensionDelegate);

	void RemoveExtension(const TSharedRef<const FExtensionBase>& Extension);

	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const;

	static TSharedPtr<FExtender> Combine(const TArray<TSharedPtr<FExtender>>& Extenders);

private:
	class FToolBarExtension : public FExtensionBase
	{
	public:
		FToolBarExtensionDelegate ToolBarExtensionDelegate;
	};

	/* Strong references: an extension stays alive here even when the caller drops the one it was
	   given. */
	TArray<TSharedRef<const FToolBarExtension>> Extensions;
};
