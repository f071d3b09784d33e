#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"

class UObject;

namespace ObjectTools
{
	/**
	 * Deletes the objects without checking for references. An asset's editors are closed first. Every package a
	 * deleted object lived in is then cleaned, unloaded with all it holds and its file deleted, and the garbage is
	 * collected: when the call returns, the objects and their packages are freed. Null entries are skipped.
	 * Returns the number deleted.
	 */
	int32 DeleteObjectsUnchecked(const TArray<UObject*>& ObjectsToDelete);

	/** Replaces each character that is not valid in an object name with '_'. */
	FString SanitizeObjectName(const FString& InObjectName);

	FString SanitizeInvalidChars(const FString& InText, const FString& InvalidChars);

	FString SanitizeInvalidChars(const FString& InText, const TCHAR* InvalidChars);

	void SanitizeInvalidCharsInline(FString& InText, const TCHAR* InvalidChars);
}
