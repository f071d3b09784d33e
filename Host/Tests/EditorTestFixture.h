#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "HostEditor.h"
#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include "UObject/Object.h"

class UPackage;

/** Lets test failures print the engine's strings. */
inline void PrintTo(const FString& Value, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*Value) << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Value.ToString());
}

inline void PrintTo(const FText& Value, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*Value.ToString()) << '"';
}

/** An asset class for tests: any object that lives directly in a package. */
class UTestAsset : public UObject
{
	HOST_DECLARE_CLASS(UTestAsset, UObject)
};

/**
 * Starts the stand-in editor in a new temporary project and removes it again. Faults the session
 * reports (unscripted dialogs, clicks on hidden buttons) fail the test.
 */
class FEditorTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	/** Starts the editor; tests that need "LevelEditor" unloaded call it themselves before loading the plug-in. */
	void StartEditor(bool bLoadLevelEditor = true);

	/** Starts the editor and the plug-in, and returns the plug-in's module. */
	class IModuleInterface* StartEditorWithPlugin(bool bLoadLevelEditor = true);

	/** Presses "Asset Library" and returns the window it opened. */
	TSharedPtr<class SWindow> OpenLibraryWindow();

	/** A path below the temporary project folder. */
	std::filesystem::path ProjectPath(const std::string& Relative = std::string()) const;

	/** Writes a small file, making its folders. */
	void WriteFile(const std::filesystem::path& Path, const std::string& Contents = "x") const;

	/** An asset in memory: a package of that long name holding one public, standalone object. */
	static UObject* MakeAsset(const FString& PackageName, const FString& AssetName = TEXT("Asset"));

	/** An asset that exists only on disk: made, saved and freed again. */
	void MakeAssetOnDisk(const FString& PackageName, const FString& AssetName = TEXT("Asset"));

	static bool IsPackageInMemory(const FString& PackageName);

	std::unique_ptr<Velquorin::TestKit::FHostEditor> Editor;
	std::filesystem::path ProjectDir;
};
