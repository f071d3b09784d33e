#pragma once

#include "CoreMinimal.h"
#include "Delegates/IDelegateInstance.h"
#include "Modules/ModuleInterface.h"

class FExtender;
class FToolBarBuilder;
class SVelquorinWindow;

/** The editor module: the "Asset Library" toolbar button, the one library window, and the purges around its life. */
class FVelquorinEditorModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

private:
	/** Adds the "Asset Library" button; called whenever the Level Editor builds its toolbar. */
	void AddToolbarButton(FToolBarBuilder& Builder);

	/** The button's action: brings the open window to the front, or opens a new one. */
	void OpenLibraryWindow();

	/** The library window has been closed: reset its preview and purge the temporary assets. */
	void HandleWindowClosed();

	/**
	 * The user is quitting the editor and it is still whole: reset the preview or purge, assets included.
	 * The later exit points come after the editor's subsystems are gone, when no asset may be deleted.
	 */
	void HandleEditorShutdown();

	/** The editor is about to exit: reset the preview or purge, without loading the asset registry. */
	void HandlePreExit();

	/** Resets the open window's preview with a purge, or purges when no window is open. */
	void ResetOrPurgePreview(bool bLoadAssetRegistry);

	/**
	 * Lives exactly as long as this object. The toolbar action and the window's closed handler are
	 * bound to it weakly, so a toolbar or window that outlives the module never calls into it.
	 */
	TSharedRef<bool> LifetimeToken = MakeShared<bool>(true);

	TSharedPtr<FExtender> ToolbarExtender;
	TSharedPtr<SVelquorinWindow> Window;
	FDelegateHandle EditorShutdownHandle;
	FDelegateHandle PreExitHandle;
};
