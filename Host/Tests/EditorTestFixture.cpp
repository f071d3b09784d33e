/*
 * Gives each test an editor session in a temporary project folder of its own. SetUp only makes the
 * folder and installs the fault handler; a test then starts the editor, loads the plug-in and
 * opens the window in that order, because the later steps use the Editor that StartEditor creates.
 * TearDown undoes it in reverse.
 */
#include "EditorTestFixture.h"

#include <fstream>

#include "Framework/Application/SlateApplication.h"
#include "HostEngine.h"
#include "Modules/ModuleManager.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SWindow.h"

HOST_IMPLEMENT_CLASS(UTestAsset, false)

void FEditorTest::SetUp()
{
	// mkdtemp replaces the X's in place, so this must be a writable array.
	char Template[] = "/tmp/velquorin-test-XXXXXX";
	ASSERT_NE(mkdtemp(Template), nullptr);
	ProjectDir = Template;
	Velquorin::TestKit::SetFaultHandler([](const FString& Message)
	{
		ADD_FAILURE() << TCHAR_TO_UTF8(*Message);
	});
}

void FEditorTest::TearDown()
{
	// The editor goes first, so faults during its shut-down still fail the test and its folder
	// still exists.
	Editor.reset();
	Velquorin::TestKit::SetFaultHandler(nullptr);
	std::error_code Ignored;
	std::filesystem::remove_all(ProjectDir, Ignored);
}

void FEditorTest::StartEditor(bool bLoadLevelEditor)
{
	Velquorin::TestKit::FHostEditor::FOptions Options;
	Options.ProjectDir = UTF8_TO_TCHAR(ProjectDir.string().c_str());
	Options.bLoadLevelEditor = bLoadLevelEditor;
	Editor = std::make_unique<Velquorin::TestKit::FHostEditor>(Options);
}

IModuleInterface* FEditorTest::StartEditorWithPlugin(bool bLoadLevelEditor)
{
	StartEditor(bLoadLevelEditor);
	IModuleInterface* Module = Editor->LoadPlugin();
	// Non-fatal, since ASSERT macros cannot be used in a function that returns a value.
	EXPECT_NE(Module, nullptr);
	Editor->PumpFrame();
	return Module;
}

TSharedPtr<SWindow> FEditorTest::OpenLibraryWindow()
{
	EXPECT_TRUE(Editor->PressToolbarButton(TEXT("Asset Library")));
	TSharedPtr<SWindow> Window = Velquorin::TestKit::FindWindow(TEXT("Velquorin Library"));
	EXPECT_TRUE(Window.IsValid());
	return Window;
}

std::filesystem::path FEditorTest::ProjectPath(const std::string& Relative) const
{
	// Appending an empty path would leave a trailing slash, hence the separate case.
	return Relative.empty() ? ProjectDir : ProjectDir / Relative;
}

void FEditorTest::WriteFile(const std::filesystem::path& Path, const std::string& Contents) const
{
	std::filesystem::create_directories(Path.parent_path());
	std::ofstream(Path) << Contents;
}

UObject* FEditorTest::MakeAsset(const FString& PackageName, const FString& AssetName)
{
	UPackage* Package = CreatePackage(*PackageName);
	return NewObject<UTestAsset>(Package, FName(*AssetName), RF_Public | RF_Standalone);
}

void FEditorTest::MakeAssetOnDisk(const FString& PackageName, const FString& AssetName)
{
	UObject* Asset = MakeAsset(PackageName, AssetName);
	UPackage* Package = Asset->GetOutermost();
	ASSERT_TRUE(UE::Host::SavePackageToDisk(Package));
	Asset->MarkAsGarbage();
	Package->MarkAsGarbage();
	// RF_NoFlags keeps nothing alive for its flags, so the standalone asset can be freed too.
	CollectGarbage(RF_NoFlags);
	ASSERT_FALSE(IsPackageInMemory(PackageName));
}

bool FEditorTest::IsPackageInMemory(const FString& PackageName)
{
	return FindPackage(nullptr, *PackageName) != nullptr;
}
