#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"

/** File system access. */
class IFileManager
{
public:
	virtual ~IFileManager() = default;

	/** The file manager in use (by default one that works on the real disk). */
	static IFileManager& Get();

	/** Stand-in only: installs a file manager for Get() to return; null restores the disk one. */
	static void HostSetFileManager(IFileManager* InFileManager);

	/** Creates a directory; with Tree, its missing parents too. Returns true if it exists afterwards. */
	virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) = 0;

	/** Deletes a directory; with Tree, with its contents. A missing directory gives true unless RequireExists. */
	virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) = 0;

	/** Deletes a file. A missing file gives true unless RequireExists. */
	virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) = 0;

	/** Whether a file (not a directory) exists. */
	virtual bool FileExists(const TCHAR* Filename) = 0;

	/** Whether a directory exists. */
	virtual bool DirectoryExists(const TCHAR* InDirectory) = 0;

	/** Adds the names (not paths) of the entries matching a wildcard path (a folder, a slash, then a wildcard such as "*.txt"). */
	virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) = 0;

	/** Adds the names of the files in a directory with an extension ("txt", ".txt", "*.txt"; null or "" for all). */
	virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr) = 0;

	/** Adds the full paths of the entries below a directory whose names match a wildcard. */
	virtual void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames = true) = 0;

	/** The size of a file in bytes; INDEX_NONE for a missing file or a directory. */
	virtual int64 FileSize(const TCHAR* Filename) = 0;

	/** The last write time in UTC, in whole seconds; FDateTime::MinValue() on failure. */
	virtual FDateTime GetTimeStamp(const TCHAR* Path) = 0;
};
