#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"

class UObject;

namespace ObjectTools
{
	/**
	 * Deletes the objects without checking for references: each is marked as garbage, and a package
	 * left without live objects loses its file on disk. Null entries are skipped. Returns the number deleted.
	 */
	int32 DeleteObjectsUnchecked(const TArray<UObject*>& ObjectsToDelete);

	/** Replaces each character that is not valid in an object name with '_'. */
	FString SanitizeObjectName(const FString& InObjectName);

	FString SanitizeInvalidChars(const FString& InText, const FString& InvalidChars);

	FString SanitizeInvalidChars(const FString& InText, const TCHAR* InvalidChars);

	void SanitizeInvalidCharsInline(FString& InText, const TCHAR* InvalidChars);
}
