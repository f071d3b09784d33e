#pragma once

#include "Containers/Array.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandInfo.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Internationalization/Text.h"
#include "Misc/Attribute.h"
#include "Textures/SlateIcon.h"
#include "UObject/NameTypes.h"

class FUICommandList;

/** Whether the user may customise a multibox; the stand-in keeps only the name. */
struct FMultiBoxCustomization
{
	static const FMultiBoxCustomization None;

	explicit FMultiBoxCustomization(const FName& InCustomizationName)
		: CustomizationName(InCustomizationName)
	{
	}

	FName CustomizationName;
};

/** Builds a toolbar. The stand-in records every entry so a test sees the toolbar as the editor would show it. */
class FToolBarBuilder
{
public:
	FToolBarBuilder(TSharedPtr<const FUICommandList> InCommandList, FMultiBoxCustomization InCustomization, TSharedPtr<FExtender> InExtender = nullptr,
		const bool InForceSmallIcons = false);

	void AddToolBarButton(const FUIAction& InAction, FName InExtensionHook = NAME_None, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
		const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None);

	void BeginSection(FName InExtensionHook);
	void EndSection();
	void AddSeparator(FName InExtensionHook = NAME_None);

	/** Stand-in only: one recorded entry. */
	struct FHostEntry
	{
		FName Section;
		FName ExtensionHook;
		FUIAction Action;
		FText Label;
		FText ToolTip;
		FSlateIcon Icon;
		EUserInterfaceActionType Type = EUserInterfaceActionType::Button;
		FName TutorialHighlightName;
		bool bHasLabel = false;
		bool bHasToolTip = false;
		bool bHasIcon = false;
	};

	/** Stand-in only: every button in the order the toolbar shows them. */
	const TArray<FHostEntry>& HostGetEntries() const
	{
		return Entries;
	}

private:
	void ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition);

	TSharedPtr<FExtender> Extender;
	FName CurrentSection;
	TArray<FHostEntry> Entries;
};
