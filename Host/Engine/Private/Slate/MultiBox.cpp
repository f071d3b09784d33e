/*
 * Records toolbar buttons as plain entries and lets extenders add more around named hooks. The
 * builder calls ApplyHook before and after a button or section; that reaches FExtender::Apply,
 * which runs the matching delegates on the same builder, so their buttons land in Entries at that
 * point. For a named section holding one button without a hook, the order is Before extensions,
 * the button, then After extensions.
 */
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxExtender.h"

const FMultiBoxCustomization FMultiBoxCustomization::None(NAME_None);

TSharedRef<const FExtensionBase> FExtender::AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
	const TSharedPtr<FUICommandList>& CommandList, const FToolBarExtensionDelegate& ToolBarExtensionDelegate)
{
	TSharedRef<FToolBarExtension> Extension = MakeShared<FToolBarExtension>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->ToolBarExtensionDelegate = ToolBarExtensionDelegate;
	Extensions.Add(Extension);
	return Extension;
}

void FExtender::RemoveExtension(const TSharedRef<const FExtensionBase>& Extension)
{
	Extensions.RemoveAll([&Extension](const TSharedRef<const FToolBarExtension>& Candidate)
	{
		// Compares addresses, not contents, so another extension on the same hook stays.
		return static_cast<const FExtensionBase*>(Candidate.operator->()) == Extension.operator->();
	});
}

// Matching extensions run in the order they were added. A delegate must not add or remove
// extensions on this extender, because the loop is walking its array.
void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const
{
	for (const TSharedRef<const FToolBarExtension>& Extension : Extensions)
	{
		if (Extension->Hook == ExtensionHook && Extension->HookPosition == HookPosition)
		{
			Extension->ToolBarExtensionDelegate.ExecuteIfBound(ToolBarBuilder);
		}
	}
}

// Null entries are skipped, and an empty list gives a valid, empty extender. The extension
// references are copied, so a later removal from a source extender does not reach the combined
// one.
TSharedPtr<FExtender> FExtender::Combine(const TArray<TSharedPtr<FExtender>>& Extenders)
{
	TSharedPtr<FExtender> Combined = MakeShared<FExtender>();
	for (const TSharedPtr<FExtender>& Extender : Extenders)
	{
		if (Extender.IsValid())
		{
			Combined->Extensions.Append(Extender->Extensions);
		}
	}
	return Combined;
}

FToolBarBuilder::FToolBarBuilder(TSharedPtr<const FUICommandList>, FMultiBoxCustomization, TSharedPtr<FExtender> InExtender, const bool)
	: Extender(InExtender)
{
}

void FToolBarBuilder::AddToolBarButton(const FUIAction& InAction, FName InExtensionHook, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const EUserInterfaceActionType UserInterfaceActionType,
	FName InTutorialHighlightName)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);

	FHostEntry Entry;
	Entry.Section = CurrentSection;
	Entry.ExtensionHook = InExtensionHook;
	Entry.Action = InAction;
	// The attributes are read once here, so a bound label does not update later; the bHas flags
	// tell an unset value from an empty one.
	Entry.bHasLabel = InLabelOverride.IsSet();
	Entry.Label = InLabelOverride.Get(FText::GetEmpty());
	Entry.bHasToolTip = InToolTipOverride.IsSet();
	Entry.ToolTip = InToolTipOverride.Get(FText::GetEmpty());
	Entry.bHasIcon = InIconOverride.IsSet();
	Entry.Icon = InIconOverride.Get(FSlateIcon());
	Entry.Type = UserInterfaceActionType;
	Entry.TutorialHighlightName = InTutorialHighlightName;
	Entries.Add(Entry);

	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FToolBarBuilder::BeginSection(FName InExtensionHook)
{
	CurrentSection = InExtensionHook;
	ApplyHook(InExtensionHook, EExtensionHook::Before);
}

void FToolBarBuilder::EndSection()
{
	const FName SectionHook = CurrentSection;
	// Runs while CurrentSection is still set, so buttons added by After extensions are filed under
	// this section.
	ApplyHook(SectionHook, EExtensionHook::After);
	CurrentSection = NAME_None;
}

void FToolBarBuilder::AddSeparator(FName InExtensionHook)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FToolBarBuilder::ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition)
{
	if (Extender.IsValid() && !InExtensionHook.IsNone())
	{
		Extender->Apply(InExtensionHook, HookPosition, *this);
	}
}
