#pragma once

#include "Delegates/Delegate.h"
#include "Editor/EditorEngine.h"

/** The editor's engine; null outside the editor. */
extern UEditorEngine* GEditor;

/** The editor's events. */
struct FEditorDelegates
{
	/** The editor is shutting down: the user has answered the save prompt and the exit goes ahead (FMainFrameHandler::ShutDownEditor). */
	static FSimpleMulticastDelegate OnShutdownPostPackagesSaved;
};
