#pragma once

#include "CoreMinimal.h"
#include "Misc/DateTime.h"
#include "Templates/SharedPointer.h"

namespace Velquorin
{
	/** One model file found by the library scan. Filled once by the scan, never changed after. */
	struct FModelFile
	{
		/** The path as the engine's recursive file search returned it. */
		FString FilePath;

		/** File name with extension, without folders. */
		FString FileName;

		/** Lower case, without the dot. */
		FString Extension;

		/** As the file manager reported it, in bytes. */
		int64 FileSizeBytes = 0;

		/** Time of the last modification. */
		FDateTime ModifiedTime;
	};

	/** Whether a model file of this extension (lower case, without the dot) is listed. */
	bool IsSupportedModelExtension(const FString& Extension);

	/** The order of the list: A goes before B when its file name is less, ignoring case. */
	bool CompareModelFilesByName(const TSharedPtr<FModelFile>& A, const TSharedPtr<FModelFile>& B);

	/** The size text of the details panel: bytes, or KB with one decimal, MB and GB with two. Never digit-grouped. */
	FString FormatFileSize(int64 Bytes);
}
