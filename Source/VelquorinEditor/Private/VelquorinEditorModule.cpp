#include "VelquorinEditorModule.h"

#include "SVelquorinWindow.h"
#include "VelquorinPreviewAssets.h"

#include "Editor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "LevelEditor.h"
#include "Misc/CoreDelegates.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Textures/SlateIcon.h"

namespace Velquorin::Private
{
	const FName LevelEditorModuleName(TEXT("LevelEditor"));
}

void FVelquorinEditorModule::StartupModule()
{
	// Leftovers of an earlier editor run go before anything can show them.
	Velquorin::PurgePreviewAssets(true);

	EditorShutdownHandle = FEditorDelegates::OnShutdownPostPackagesSaved.AddRaw(this, &FVelquorinEditorModule::HandleEditorShutdown);
	PreExitHandle = FCoreDelegates::OnPreExit.AddRaw(this, &FVelquorinEditorModule::HandlePreExit);

	if (!FModuleManager::Get().IsModuleLoaded(Velquorin::Private::LevelEditorModuleName))
	{
		return;
	}

	FLevelEditorModule& LevelEditorModule = FModuleManager::LoadModuleChecked<FLevelEditorModule>(Velquorin::Private::LevelEditorModuleName);

	ToolbarExtender = MakeShared<FExtender>();
	ToolbarExtender->AddToolBarExtension(TEXT("Play"), EExtensionHook::After, nullptr,
		FToolBarExtensionDelegate::CreateSPLambda(LifetimeToken, [this](FToolBarBuilder& Builder)
		{
			AddToolbarButton(Builder);
		}));

	LevelEditorModule.GetToolBarExtensibilityManager()->AddExtender(ToolbarExtender);
}

void FVelquorinEditorModule::ShutdownModule()
{
	HandlePreExit();

	if (EditorShutdownHandle.IsValid())
	{
		FEditorDelegates::OnShutdownPostPackagesSaved.Remove(EditorShutdownHandle);
		EditorShutdownHandle.Reset();
	}

	if (PreExitHandle.IsValid())
	{
		FCoreDelegates::OnPreExit.Remove(PreExitHandle);
		PreExitHandle.Reset();
	}

	if (ToolbarExtender.IsValid() && FModuleManager::Get().IsModuleLoaded(Velquorin::Private::LevelEditorModuleName))
	{
		FLevelEditorModule& LevelEditorModule = FModuleManager::GetModuleChecked<FLevelEditorModule>(Velquorin::Private::LevelEditorModuleName);
		LevelEditorModule.GetToolBarExtensibilityManager()->RemoveExtender(ToolbarExtender);
	}

	Window.Reset();
	ToolbarExtender.Reset();
}

void FVelquorinEditorModule::AddToolbarButton(FToolBarBuilder& Builder)
{
	// Bound to the lifetime token rather than raw: a toolbar built before shut-down may still be clicked.
	const FExecuteAction OpenAction = FExecuteAction::CreateSPLambda(LifetimeToken, [this]()
	{
		OpenLibraryWindow();
	});

	Builder.AddToolBarButton(
		FUIAction(OpenAction, EUIActionRepeatMode::RepeatDisabled),
		NAME_None,
		FText::FromString(TEXT("Asset Library")),
		FText::FromString(TEXT("Browse and import models from your local library")),
		FSlateIcon(FAppStyle::GetAppStyleSetName(), TEXT("ContentBrowser.TabIcon")),
		EUserInterfaceActionType::Button,
		NAME_None);
}

void FVelquorinEditorModule::OpenLibraryWindow()
{
	if (Window.IsValid())
	{
		Window->BringToFront();
		return;
	}

	Window = SNew(SVelquorinWindow);

	// Weakly bound for the same reason as the toolbar action: shut-down leaves an open window's handler in place.
	Window->SetOnWindowClosed(FOnWindowClosed::CreateSPLambda(LifetimeToken, [this](const TSharedRef<SWindow>&)
	{
		HandleWindowClosed();
	}));

	FSlateApplication::Get().AddWindow(Window.ToSharedRef(), true);
}

void FVelquorinEditorModule::HandleWindowClosed()
{
	if (Window.IsValid())
	{
		Window->ResetPreview(true, true);
		Window.Reset();
	}

	Velquorin::PurgePreviewAssets(true);
}

void FVelquorinEditorModule::HandleEditorShutdown()
{
	// The earliest point of every exit through the main frame. The engine's exit then deinitializes the editor's
	// subsystems before Slate closes this window, so this is the last purge that can delete preview assets.
	ResetOrPurgePreview(true);
}

void FVelquorinEditorModule::HandlePreExit()
{
	ResetOrPurgePreview(false);
}

void FVelquorinEditorModule::ResetOrPurgePreview(bool bLoadAssetRegistry)
{
	if (Window.IsValid())
	{
		Window->ResetPreview(true, bLoadAssetRegistry);
	}
	else
	{
		Velquorin::PurgePreviewAssets(bLoadAssetRegistry);
	}
}

IMPLEMENT_MODULE(FVelquorinEditorModule, VelquorinEditor)
