/*
 * Declares static helpers that convert between long package names and file names in both
 * directions, and check such names. The TryConvert forms return success as a bool and the result
 * through an out parameter; the optional reason pointers default to null.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"

/** Conversions between long package names ("/Game/Folder/Asset") and files on disk. */
class FPackageName
{
public:
	static FString LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension = TEXT(""));

	static bool TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension = TEXT(""));

	static bool TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason = nullptr);

	static FString GetLongPackagePath(const FString& InLongPackageName);

	static const FString& GetAssetPackageExtension();

	static bool IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots = false, FText* OutReason = nullptr);
};
