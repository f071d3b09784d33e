#pragma once

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"

#include <utility>

/** Path helpers. Paths use '/' as the separator. */
class FPaths
{
public:
	/** The project folder, ending in "/". */
	static FString ProjectDir();

	/** ProjectDir() + "Content/". */
	static FString ProjectContentDir();

	/** ProjectDir() + "Config/". */
	static FString ProjectConfigDir();

	/** ProjectDir() + "Plugins/". */
	static FString ProjectPluginsDir();

	/** The project's user folder: ProjectDir(). */
	static FString ProjectUserDir();

	/** ProjectUserDir() + "Intermediate/". */
	static FString ProjectIntermediateDir();

	/** ProjectUserDir() + "Saved/". */
	static FString ProjectSavedDir();

	/** The engine folder, ending in "/". */
	static FString EngineDir();

	/** Stand-in only: sets the project folder; ProjectDir() returns it with a trailing "/". */
	static void HostSetProjectDir(const FString& InDir);

	/** Stand-in only: sets the engine folder; EngineDir() returns it with a trailing "/". */
	static void HostSetEngineDir(const FString& InDir);

	/** Everything after the last '/' or '\\'. */
	static FString GetCleanFilename(const FString& InPath);

	/** Everything after the last '/' or '\\'. */
	static FString GetCleanFilename(FString&& InPath);

	/** The extension of the file name, after its last dot. */
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);

	/** The file name without its extension; with bRemovePath false the folder is kept. */
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);

	/** The file name without its extension; with bRemovePath false the folder is kept. */
	static FString GetBaseFilename(FString&& InPath, bool bRemovePath = true);

	/** Everything before the last '/' or '\\'. */
	static FString GetPath(const FString& InPath);

	/** Everything before the last '/' or '\\'. */
	static FString GetPath(FString&& InPath);

	/** The last segment of a path, ignoring one trailing separator. */
	static FString GetPathLeaf(const FString& InPath);

	/** The path with its extension replaced. */
	static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);

	/** The path with its extension replaced, or added if there is none. */
	static FString SetExtension(const FString& InPath, const FString& InNewExtension);

	/** Splits a path into folder, base name and extension. */
	static void Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart);

	/** Whether a file exists. */
	static bool FileExists(const FString& InPath);

	/** Whether a directory exists. */
	static bool DirectoryExists(const FString& InPath);

	/** Whether the path is relative (not rooted at '/', '\\' or a drive). */
	static bool IsRelative(const FString& InPath);

	/** Backslashes become '/'. */
	static void NormalizeFilename(FString& InPath);

	/** Backslashes become '/'; one trailing '/' is removed unless the path ends in "//" or ":/". */
	static void NormalizeDirectoryName(FString& InPath);

	/** Removes "Dir/.." pairs and "./"; returns false if it would go above the root. */
	static bool CollapseRelativeDirectories(FString& InPath);

	/** Collapses runs of '/' into one. */
	static void RemoveDuplicateSlashes(FString& InPath);

	/** A copy with runs of '/' collapsed. */
	static FString RemoveDuplicateSlashes(const FString& InPath);

	/** An absolute path: a relative one is taken from the current folder. */
	static FString ConvertRelativePathToFull(const FString& InPath);

	/** An absolute path: a relative one is taken from the current folder. */
	static FString ConvertRelativePathToFull(FString&& InPath);

	/** An absolute path: a relative one is taken from BasePath. */
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

	/** An absolute path: a relative one is taken from BasePath. */
	static FString ConvertRelativePathToFull(const FString& BasePath, FString&& InPath);

	/** An absolute path: a relative one is taken from BasePath. */
	static FString ConvertRelativePathToFull(FString&& BasePath, const FString& InPath);

	/** An absolute path: a relative one is taken from BasePath. */
	static FString ConvertRelativePathToFull(FString&& BasePath, FString&& InPath);

	/** Makes InPath relative to the folder of InRelativeTo (a path ending in '/' is a folder); false if on other drives. */
	static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);

	/** Whether InPath is InDirectory or inside it. */
	static bool IsUnderDirectory(const FString& InPath, const FString& InDirectory);

	/** Whether two paths name the same place. */
	static bool IsSamePath(const FString& PathA, const FString& PathB);

	/** Joins parts with '/' as the '/=' operator does. */
	template<typename... PathTypes>
	static FString Combine(PathTypes&&... InPaths)
	{
		static_assert(sizeof...(InPaths) > 0, "FPaths::Combine needs at least one path");
		FString Result;
		bool bFirst = true;
		(HostCombineOne(Result, bFirst, std::forward<PathTypes>(InPaths)), ...);
		return Result;
	}

private:
	/** Stand-in only: adds one path for Combine. */
	template<typename PathType>
	static void HostCombineOne(FString& Result, bool& bFirst, PathType&& InPath)
	{
		if (bFirst)
		{
			Result = InPath;
			bFirst = false;
		}
		else
		{
			Result /= InPath;
		}
	}
};
