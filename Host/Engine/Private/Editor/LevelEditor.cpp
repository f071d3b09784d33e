/*
 * Sets up the level editor module's two extensibility managers and fills a caller's toolbar with a
 * single button whose action does nothing, inside a section extenders can hook.
 */
#include "LevelEditor.h"

#include "Framework/MultiBox/MultiBoxBuilder.h"

FLevelEditorModule::FLevelEditorModule()
	: MenuExtensibilityManager(MakeShared<FExtensibilityManager>())
	, ToolBarExtensibilityManager(MakeShared<FExtensibilityManager>())
{
}

void FLevelEditorModule::HostBuildPlayToolbar(FToolBarBuilder& OutBuilder)
{
	OutBuilder.BeginSection(TEXT("Play"));
	OutBuilder.AddToolBarButton(FUIAction(FExecuteAction::CreateLambda([]() {})), NAME_None, FText::FromString(TEXT("Play")),
		FText::FromString(TEXT("Play this level")));
	OutBuilder.EndSection();
}
