#include "VelquorinModelFile.h"

#include "Containers/Set.h"
#include "GenericPlatform/GenericPlatformStricmp.h"

namespace Velquorin
{
	bool IsSupportedModelExtension(const FString& Extension)
	{
		// Built once; the set's default key functions for FString ignore case.
		static const TSet<FString> SupportedExtensions = {
			TEXT("fbx"), TEXT("obj"), TEXT("gltf"), TEXT("glb"), TEXT("usd"), TEXT("usda"),
			TEXT("usdc"), TEXT("abc"), TEXT("stl"), TEXT("ply"), TEXT("dae"), TEXT("3ds")
		};
		return SupportedExtensions.Contains(Extension);
	}

	bool CompareModelFilesByName(const TSharedPtr<FModelFile>& A, const TSharedPtr<FModelFile>& B)
	{
		return FGenericPlatformStricmp::Stricmp(*A->FileName, *B->FileName) < 0;
	}
}
