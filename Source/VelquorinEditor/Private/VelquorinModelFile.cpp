/*
 * Holds the rules for listing model files: which extensions qualify, how names are ordered and how
 * sizes are written.
 */
#include "VelquorinModelFile.h"

#include "Containers/Set.h"
#include "GenericPlatform/GenericPlatformStricmp.h"

bool Velquorin::IsSupportedModelExtension(const FString& Extension)
{
	// Built once; the set's default key functions for FString ignore case.
	static const TSet<FString> SupportedExtensions = {
		TEXT("fbx"), TEXT("obj"), TEXT("gltf"), TEXT("glb"), TEXT("usd"), TEXT("usda"),
		TEXT("usdc"), TEXT("abc"), TEXT("stl"), TEXT("ply"), TEXT("dae"), TEXT("3ds")
	};
	return SupportedExtensions.Contains(Extension);
}

bool Velquorin::CompareModelFilesByName(const TSharedPtr<FModelFile>& A, const TSharedPtr<FModelFile>& B)
{
	// Equal names give false both ways round, as sorting requires. Both pointers must be valid.
	return FGenericPlatformStricmp::Stricmp(*A->FileName, *B->FileName) < 0;
}

FString Velquorin::FormatFileSize(int64 Bytes)
{
	// Powers of two, so the division is exact.
	const double Size = static_cast<double>(Bytes);
	// Largest unit first, so each size stops at the first limit it reaches: 1023 gives "1023
	// bytes", 1536 gives "1.5 KB" and 1048576 gives "1.00 MB".
	if (Bytes >= 1073741824)
	{
		return FString::Printf(TEXT("%.2f GB"), Size / 1073741824.0);
	}
	if (Bytes >= 1048576)
	{
		return FString::Printf(TEXT("%.2f MB"), Size / 1048576.0);
	}
	if (Bytes >= 1024)
	{
		return FString::Printf(TEXT("%.1f KB"), Size / 1024.0);
	}
	return FString::Printf(TEXT("%lld bytes"), Bytes);
}
